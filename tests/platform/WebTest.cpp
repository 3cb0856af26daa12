/*
 * Runs the device's web client against a local server whose raw answers each test scripts, so
 * broken, oversized, redirected and stalled replies can be produced at will. A test sends a
 * request first, then has the server accept it and reply, and only then reads the response, once
 * background work has settled. File copies through the same client are checked with the network
 * switched off.
 */
#include "platform/Web.h"

#include "ScriptedServer.h"
#include "platform/BackgroundWork.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

using testing::HasSubstr;

class WebTest : public testing::Test {
protected:
    static HttpResponse Outcome(const std::shared_ptr<WebTransfer>& transfer)
    {
        EXPECT_TRUE(BackgroundWork::Settle(30));
        return transfer->Response();
    }

    // Announces 8 bytes but sends 2, so the transfer is returned still running and cannot finish
    // by itself. Waiting until both bytes are counted makes the progress exact: 2 / 8 = 0.25.
    std::shared_ptr<WebTransfer> StartAndStall()
    {
        auto transfer = web.Send({.url = server.Url()});
        server.Accept();
        server.Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab");
        while (transfer->DownloadedBytes() < 2) {
            std::this_thread::yield();
        }
        return transfer;
    }

    ScriptedServer server;
    std::unique_ptr<Device> device = Device::Create(DeviceOptions::ForTests());
    // Refers into the device, so it must stay declared after it.
    Web& web = device->GetWeb();
};

TEST_F(WebTest, APostReachesAMappedHostWithItsHeadersAndBody)
{
    web.ConnectTo("backend.invalid", "127.0.0.1", server.port);
    const auto transfer = web.Send({.url = "http://backend.invalid/log?who=" + EscapeUrl("a b/&"),
                                    .method = HttpRequest::Method::Post,
                                    .body = "{END}",
                                    .headers = {{"X-Key", "7"}}});
    // The body doubles as the marker passed to Accept: it is the last part of the request, so the
    // headers have arrived before it.
    EXPECT_THAT(server.Accept("{END}"), AllOf(HasSubstr("POST /log?who=a%20b%2F%26 "),
                                              HasSubstr("Host: backend.invalid"), HasSubstr("X-Key: 7")));
    server.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(Outcome(transfer).body, "ok");
}

TEST_F(WebTest, ABadAnswerIsNeverASuccess)
{
    // With maxBytes at 10, an announced length of 11 fails before any body is sent, while the
    // unannounced 32-byte body can only be caught as it arrives. The second case promises 8 bytes
    // and delivers 3.
    const std::pair<const char*, WebResult> cases[] = {
        {"HTTP/1.1 404 Not Found\r\n\r\nno", WebResult::ProtocolError},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\ncut", WebResult::ConnectionError},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n", WebResult::DataProcessingError},
        {"HTTP/1.1 200 OK\r\n\r\nmore than ten bytes, unannounced", WebResult::DataProcessingError},
        {"HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n", WebResult::ConnectionError},
        {"not HTTP", WebResult::ConnectionError},
    };
    for (const auto& [answer, result] : cases) {
        const auto transfer = web.Send({.url = server.Url(), .maxBytes = 10});
        server.Answer(answer);
        EXPECT_EQ(Outcome(transfer).result, result) << answer;
    }
}

TEST_F(WebTest, ARequestThatCannotBeMadeFails)
{
    // The third URL belongs to a temporary server that is gone once this declaration ends, before
    // the loop sends anything. The last request reaches a server that never answers, so its short
    // timeout has to end it.
    const HttpRequest cases[] = {
        {.url = "file:///dev/null"},
        {.url = ""},
        {.url = ScriptedServer().Url()},
        {.url = server.Url(), .headers = {{"X-Name", "a\r\nX-Admin: 1"}}},
        {.url = server.Url(), .timeout = 0.05},
    };
    for (const auto& request : cases) {
        EXPECT_EQ(Outcome(web.Send(request)).result, WebResult::ConnectionError) << request.url;
    }
}

TEST_F(WebTest, RedirectsAreFollowedButNotWithHeadersOfOurOwn)
{
    constexpr char Redirect[] = "HTTP/1.1 302 Found\r\nLocation: /there\r\nConnection: close\r\n\r\n";
    const auto plain = web.Send({.url = server.Url()});
    server.Answer(Redirect);
    server.Answer("HTTP/1.1 200 OK\r\n\r\nmoved");
    EXPECT_EQ(Outcome(plain).body, "moved");

    // The request carries a header of its own, so the 302 itself is the outcome and one scripted
    // answer is enough.
    const auto withSecret = web.Send({.url = server.Url(), .headers = {{"X-Key", "7"}}});
    server.Answer(Redirect);
    EXPECT_EQ(Outcome(withSecret).status, 302);
}

TEST_F(WebTest, AStalledDownloadShowsItsProgressAndCanBeAborted)
{
    const auto transfer = StartAndStall();
    EXPECT_EQ(transfer->Progress(), 0.25f);
    EXPECT_FALSE(BackgroundWork::Settle(0.01));
    transfer->Abort();
    EXPECT_EQ(Outcome(transfer).result, WebResult::Aborted);
    EXPECT_TRUE(server.ClientHangsUp());
}

TEST_F(WebTest, WithoutTheNetworkOnlyLocalFilesArrive)
{
    const auto running = StartAndStall();
    device->Controls().SetNetwork(false);
    EXPECT_FALSE(device->IsNetworkReachable());
    EXPECT_EQ(Outcome(running).result, WebResult::ConnectionError);
    EXPECT_EQ(Outcome(web.Send({.url = server.Url()})).result, WebResult::ConnectionError);

    const auto& folder = device->DataFolder();
    EXPECT_FALSE(web.GetFile(folder / "a", folder / "b").Succeeded());
    ASSERT_TRUE(Files::Write(folder / "a", "bytes"));
    EXPECT_TRUE(web.GetFile(folder / "a", folder / "b").Succeeded());
    EXPECT_EQ(Files::Read(folder / "b"), "bytes");
}

} // namespace
} // namespace velmora
