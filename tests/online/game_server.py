"""A small game server for the client's tests, on Socket.IO over loopback.

Prints the port it listens on, then serves until it is killed. Its first argument says how it answers a login:
"normal", "ban" or "multi". With a certificate and a key after that, it speaks TLS.
"""

import asyncio
import json
import ssl
import sys

import socketio
from aiohttp import web

mode = sys.argv[1] if len(sys.argv) > 1 else "normal"
sio = socketio.AsyncServer(async_mode="aiohttp", logger=False, engineio_logger=False)
logins = 0


def reply(status, body=None, error=None):
    return json.dumps({"Status": status, "Body": body, "Error": error})


@sio.on("msg")
async def message(sid, envelope):
    global logins
    name = envelope.get("Name")
    body = envelope.get("Body") or {}
    if name == "MOBILE_LOGIN_REQUEST":
        logins += 1
        if mode == "ban":
            return reply(0, error={"Error": 1002, "ErrorMessage": "This account is closed.", "ClearData": True})
        if mode == "multi":
            return reply(0, error={"Error": 1003, "ErrorMessage": "Online elsewhere"})
        return reply(1, {"VId": "v-7", "DisplayName": "Fox", "Title": logins, "AppVersion": body.get("AppVersion"),
                         "Unknown": [1, 2]})
    if name == "SET_NAME":
        await sio.emit("msgAsync", {"Name": "ON_USER_LOGIN", "Body": {"FirstLoginToDay": True}}, to=sid)
        await sio.emit("msgAsync", {"Name": "PING", "Body": {}}, to=sid)
        # A push may also come as JSON text, and then as text that holds nothing.
        await sio.emit("msgAsync", json.dumps({"Name": "ON_USER_LOGIN", "Body": {"FirstLoginToDay": False}}), to=sid)
        await sio.emit("msgAsync", "{not a message", to=sid)
        return reply(1, {"DisplayName": body.get("DisplayName"), "Route": envelope.get("Route")})
    if name == "LOG_DONG_BO" and body.get("Reason") == "drop":
        # The transport itself goes, as when a network drops, and not the namespace.
        transport = sio.manager.eio_sid_from_sid(sid, "/")
        asyncio.get_running_loop().call_later(0.05, lambda: asyncio.ensure_future(sio.eio.disconnect(transport)))
        return reply(1, {})
    if name == "LOG_DONG_BO":
        return reply(0, error={"Error": 1008, "ErrorMessage": "Update"})
    return reply(2, {"echo": name})


@sio.on("logins")
async def count(sid):
    return logins


async def main():
    app = web.Application()
    sio.attach(app)
    runner = web.AppRunner(app)
    await runner.setup()
    context = None
    if len(sys.argv) > 3:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
    site = web.TCPSite(runner, "127.0.0.1", 0, ssl_context=context)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    while True:
        await asyncio.sleep(3600)


asyncio.run(main())
