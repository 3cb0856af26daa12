/*
 * Runs the game's connection to its server: connecting, logging in, sending requests and routing
 * pushes. Init opens the socket at the stored server's address, and a connect event triggers a
 * login, whose result sets LoginState and the current profile. Requests pass down a chain, from
 * SendMessage or SendMessageT, which demand a login, to SendMessageP, which demands a network, to
 * SendMsg and EmitWithReply, where the reply is decoded and split into success or error. Failures
 * become a VError, handed to a callback or wrapped in a VException for a stream.
 */
#include "online/gameserver/VSocket.h"

#include "core/boxes/BoxController.h"
#include "core/config/Config.h"
#include "core/popups/ConfirmBox.h"
#include "core/popups/WaitingBox.h"
#include "core/remote/VRemoteConfig.h"
#include "engine/Engine.h"
#include "engine/events/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "foundations/constants/SceneName.h"
#include "foundations/localisation/Localization.h"
#include "online/gameserver/JsonMessageEncoder.h"
#include "online/gameserver/PingPanel.h"
#include "online/gameserver/UserDataServices.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/Settings.h"
#include "services/SocketIo.h"

namespace velmora {
namespace {

constexpr char ServerIndexKey[] = "SERVER_INDEX";
constexpr char RequestEvent[] = "msgAsync";

Stream<Unit> Just()
{
    return Stream<Unit>([](const Observer<Unit>& out) {
        out.Next({});
        out.End();
    });
}

/// The first argument of a reply or a push: the record as JSON text, or the record itself. Null when it holds none.
Json ReplyOf(const std::vector<Json>& arguments)
{
    const Json first = arguments.empty() ? Json() : arguments.front();
    return first.IsString() ? Json::Parse(first.AsString()).value_or(Json()) : first;
}

std::exception_ptr Failure(VError error)
{
    return std::make_exception_ptr(VException(std::move(error)));
}

VError CheckInternet(std::string suffix = {})
{
    return {.Error = VErrorCode::CheckInternet, .ErrorMessage = Localization::Get("lb_check_internet_v2") + suffix};
}

} // namespace

// The manager owns the socket and the pointer below only borrows it, so it must be set to null
// whenever the manager is destroyed.
std::unique_ptr<SocketManager> VSocket::socketManager;
SocketIoSocket* VSocket::socket = nullptr;

VSocket::VSocket()
{
    ServerList = {{Server::Publish, Settings::Current().gameServer},
                  {Server::Test, Settings::Current().gameServerTest}};
}

VSocket::~VSocket() = default;

VSocket::Server VSocket::CurrentServer()
{
    // Only a stored 1 selects Test; a missing or other number gives Publish.
    return Prefs().GetInt(ServerIndexKey, 0) == 1 ? Server::Test : Server::Publish;
}

void VSocket::SetCurrentServer(Server server)
{
    Prefs().SetInt(ServerIndexKey, static_cast<int>(server));
    Prefs().Save();
}

bool VSocket::IntenetAvaiable()
{
    return Device::Current().IsNetworkReachable();
}

bool VSocket::IsPlaying()
{
    return Scenes::ActiveName() == SceneName::GAME_PLAY;
}

void VSocket::Init()
{
    LoginState = ELoginState::LOGOUT;
    Connect(ServerList[CurrentServer()]);
    Scenes::OnLoaded().Add(this, [this](const std::string&) { OnSceneLoaded(); });
    MessageBus::AddHandler<ReloadTallixConfig>(
        {this, [this](const ReloadTallixConfig&) {
             // A config reload makes a new connection only when the remote switch is on and a
             // saved login exists; ReconnectServer drops the profile and the login state.
             if (VRemoteConfig::TallixBoolConfig("reload_data_savedKey", false) &&
                 !Prefs().GetString(SavedLoginKey, "").empty()) {
                 ReconnectServer();
             }
         }});
}

void VSocket::Connect(const std::string& serverUri)
{
    // serverUri counts only while no manager exists. With one in place this call just opens it
    // again, so moving to another address takes ReconnectServer, which destroys the manager first.
    if (!socketManager || !socket->IsConnected()) {
        if (!socketManager) {
            try {
                socketManager = SocketManager::Create(
                    serverUri, {.autoConnect = true, .reconnection = true, .timeoutSeconds = ConnectionTimeoutSeconds},
                    std::make_shared<JsonMessageEncoder>());
            } catch (const std::invalid_argument& error) {
                Log::Error("{}: {}", TAG, error.what());
                return;
            }
            socket = &socketManager->Socket();
            SocketSubject.OnNext(socket);
            SocketSubject.OnCompleted();
            socket->On("connect", {this, [this](const auto&) { OnConnect(); }});
            socket->On("disconnect", {this, [this](const auto&) { OnDisconnect(); }});
            socket->On("reconnecting", {this, [this](const auto&) { OnReconnecting(); }});
            socket->On("reconnect", {this, [this](const auto&) { OnReconnect(); }});
            socket->On(RequestEvent, {this, [](const auto& arguments) { OnMessageAsyn(arguments); }});
            socket->On("connect_error", {this, [](const auto&) { Log::Error("connect_error"); }});
            socket->On("connect_timeout", {this, [](const auto&) { Log::Error("connect_timeout"); }});
        }
    }
    if (socketManager) {
        socketManager->Open();
    }
}

void VSocket::Close()
{
    if (socketManager) {
        socketManager->Close();
    }
}

void VSocket::ReconnectServer()
{
    Context::profile.reset();
    // Resetting the state also drops BANNED, so the next login asks the server again.
    LoginState = ELoginState::LOGOUT;
    if (socketManager) {
        socketManager->Close();
        socketManager.reset();
        // The socket went with its manager; null lets EmitWithReply and SendMessageAsync notice
        // that there is nothing to send on.
        socket = nullptr;
    }
    Connect(ServerList[CurrentServer()]);
}

void VSocket::ChangeServer(Server sv)
{
    // sv is the server to leave: Publish stores Test, and Test stores Publish. Only the preference
    // changes; the open connection stays where it is until ReconnectServer reads the choice.
    SetCurrentServer(sv == Server::Publish ? Server::Test : Server::Publish);
}

Stream<Unit> VSocket::Connected() const
{
    // _ConnectSubject fires on every connect and is not ended there, so a caller who wants a
    // single notice takes the first.
    return connectState == ConnectState::ACTION_CONNECTED ? Just() : _ConnectSubject.AsStream();
}

void VSocket::OnConnect()
{
    // The state is set first because SendLoginRequest asks Connected(), which then answers at
    // once. If a login is already waiting for the connection, SendLoginRequest only returns that
    // login's stream, and the notice to _ConnectSubject at the end is what lets it send.
    connectState = ConnectState::ACTION_CONNECTED;
    SendLoginRequest(false).Subscribe({this, [](const Unit&) {}}, {this, [](const std::exception_ptr&) {}});
    _ConnectSubject.OnNext({});
}

void VSocket::OnDisconnect()
{
    connectState = ConnectState::ACTION_DISCONNECTED;
    LoginState = ELoginState::LOGOUT;
    // The reply to a login under way will not come over the lost connection, so its stream is
    // failed here. With the network reachable and a last echo of 35 ms, the suffix reads "
    // 61&2&1&35".
    _loginAsyncSubject->OnError(Failure(CheckInternet(CorvelErrorCodes::GetErrorCode(
        FunctionCode::ButtonTeamFunctionInMainHome, CantConnectCode::VesperIO_NoInternet))));
    Logining = false;
    VObservable::Disconnect.OnNext({});
}

void VSocket::OnReconnecting()
{
    connectState = ConnectState::ACTION_RESCONNECTING;
}

MobileLoginRequest VSocket::LoginRequest()
{
    MobileLoginRequest request;
    request.OS = Device::SystemDescription();
    request.Platform = 0;
    request.AppVersion = Config::versionCode;
    request.PackageName = PackageName;
    request.DataVersion = UserDataServices::DataChangeCount();
    return request;
}

Stream<Unit> VSocket::SendLoginRequest(bool showLoading)
{
    if (IsLogined()) {
        return Just();
    }
    if (showLoading) {
        WaitingBox::Setup()->ShowWaiting(true, "", false, false);
    }
    // One login runs at a time: a call made meanwhile skips this block and gets the running
    // attempt's stream.
    if (!Logining) {
        _loginAsyncSubject = std::make_shared<Subject<Unit>>();
        Logining = true;
        // The callbacks hold this attempt's subject, not the member, so a late reply cannot end
        // the stream of a newer attempt.
        const auto subject = _loginAsyncSubject;
        const auto fail = [this, subject, showLoading](const VError& error) {
            OnLoginError(error, showLoading);
            // Cleared before the stream fails, so a subscriber that tries again from its error
            // handler starts a new attempt.
            Logining = false;
            subject->OnError(Failure(error));
        };
        if (!IntenetAvaiable()) {
            fail(CheckInternet());
        } else {
            Connected()
                .First([](const Unit&) { return true; })
                .Timeout(ConnectWaitSeconds)
                .Subscribe({this,
                            [this, subject, showLoading](const Unit&) {
                                // A ban known from an earlier attempt is answered from the stored
                                // error, with no request sent. It holds until LoginState changes,
                                // as it does on a disconnect.
                                if (LoginState == ELoginState::BANNED && last_vesperException) {
                                    subject->OnError(Failure(*last_vesperException));
                                    OnLoginError(last_vesperException, showLoading);
                                    Logining = false;
                                    return;
                                }
                                // SendMessageP and not SendMessage, which refuses whatever is sent
                                // before a login.
                                SendMessageP(
                                    LoginRequest(),
                                    [this, subject, showLoading](const MessageResponse& reply) {
                                        OnLoginSucess(reply);
                                        HideWaiting(showLoading);
                                        subject->OnNext({});
                                        subject->OnCompleted();
                                        Logining = false;
                                    },
                                    [this, subject, showLoading](const VError& error) {
                                        subject->OnError(Failure(error));
                                        OnLoginError(error, showLoading);
                                        Logining = false;
                                    });
                            }},
                           {this, [fail](const std::exception_ptr&) {
                                // A time-out and a failed wait both end here and are reported as
                                // ServerDown, whatever the exception said.
                                fail({.Error = VErrorCode::ServerDown, .ErrorMessage = "ServerDown"});
                            }});
        }
    }
    return _loginAsyncSubject->AsStream();
}

void VSocket::OnLoginSucess(const MessageResponse& e)
{
    OnLogin(ProfileModel::FromJson(e.Body));
    OnLoginSuccess.OnNext({});
}

void VSocket::OnLogin(const ProfileModel& profile)
{
    // LOGINED and the stored profile come before the notices, so a handler that calls IsLogined or
    // reads Context finds the new login; Publish itself sends the stored profile.
    LoginState = ELoginState::LOGINED;
    Context::SetCurrentUserTallixProfile(profile);
    MessageBus::Publish(Context::CurrentUserTallixProfile());
    VObservable::VLoginObservable.OnNext(profile);
}

void VSocket::HideWaiting(bool showLoading)
{
    // A silent login must not close a waiting box that somebody else opened.
    if (showLoading && WaitingBox::instance) {
        WaitingBox::instance->HideWaiting(false);
    }
}

void VSocket::ShowWarning(const std::string& message, std::function<void()> onYes)
{
    const auto box = ConfirmBox::Setup();
    box->AddMessageYes(Localization::Get("tit_warning"), message,
                       onYes ? Action<>(this, std::move(onYes)) : Action<>());
    if (WaitingBox::instance) {
        WaitingBox::instance->HideWaiting(false);
    }
}

void VSocket::OnLoginError(const std::optional<VError>& error, bool showLoading)
{
    // Every failure resets the state first; only AccountBanned below changes that to BANNED.
    LoginState = ELoginState::LOGOUT;
    if (!error) {
        HideWaiting(showLoading);
        return;
    }
    std::string message;
    switch (error->Error) {
    case VErrorCode::AccountBanned:
        LoginState = ELoginState::BANNED;
        if (error->ClearData) {
            // This wipes the server choice, the cached queues and the counters too, so
            // CurrentServer falls back to Publish.
            Prefs().DeleteAll();
        }
        last_vesperException = error;
        message = error->ErrorMessage;
        break;
    case VErrorCode::MultiDeviceOnline:
        // During play the notice waits: the flag makes OnSceneLoaded show it when another scene is
        // active.
        multi_device = true;
        if (!IsPlaying()) {
            OnMultipleDevice();
        }
        HideWaiting(showLoading);
        return;
    case VErrorCode::CheckInternet:
        // The text is built anew, so a suffix in the error's own message is not shown. Offline
        // with no ping it ends in " 22&2&0&-1".
        message =
            Localization::Get("lb_check_internet_v2") +
            CorvelErrorCodes::GetErrorCode(FunctionCode::VesperIO_OnLoginError, CantConnectCode::VesperIO_NoInternet);
        break;
    case VErrorCode::UpdateRequire:
        message = Localization::Get("errorNeedUpdateNewerVersion");
        break;
    case VErrorCode::ServerDown:
        message = Localization::Get("lb_feature_maintenance");
        break;
    default:
        message = error->ErrorMessage;
        if (message.empty()) {
            HideWaiting(showLoading);
            return;
        }
        break;
    }
    if (showLoading) {
        ShowWarning(message);
    }
}

void VSocket::OnMultipleDevice()
{
    if (BoxController::Instance) {
        BoxController::Instance->isLockEscape = true;
    }
    const auto box = ConfirmBox::Setup();
    box->AddMessageYes(Localization::Get("tit_warning"), Localization::Get("lb_cant_play_multiple_device"),
                       {this, [] { Context::ExitGame(); }});
}

void VSocket::OnSceneLoaded()
{
    // The flag is not cleared here, so the notice comes back with each later scene that is not the
    // game itself.
    if (!IsPlaying() && multi_device) {
        OnMultipleDevice();
    }
}

void VSocket::OnMessageAsyn(const std::vector<Json>& arguments)
{
    // The catch keeps a malformed body from throwing into the socket's dispatch.
    try {
        const auto whole = ReplyOf(arguments);
        if (!whole.IsObject()) {
            Log::Warning("{}: a push that is no message is dropped", TAG);
            return;
        }
        const auto push = MessageResponse::FromJson(whole);
        // Pushes are told apart by Name, and an unknown name is passed over without a log line.
        if (push.Name == REMOTECONFIG_RESPONSE) {
            VRemoteConfig::OnLoadConfig(RemoteConfigResponse::FromJson(push.Body).Data);
        } else if (push.Name == DATA_CHANGED_RESPONSE) {
            const auto changed = DataChangedResponse::FromJson(push.Body);
            UserDataServices::HandleDataChanged(changed.Message, changed.Data, changed.ListKey, changed.DataVersion,
                                                "DataChange From Server");
        } else if (push.Name == ON_USER_LOGIN) {
            VObservable::OnUserLogin.OnNext(OnUserLogin::FromJson(push.Body));
        }
    } catch (const std::exception& error) {
        Log::Error("{}: a push could not be handled: {}", TAG, error.what());
    }
}

void VSocket::OnServerData(const std::vector<Json>& arguments)
{
    VObservable::ServerData.OnNext(arguments);
}

VSocket::Outgoing VSocket::Outgoing::Envelope(const MessageBase& request)
{
    // Puts the request inside a MessageData and sends that one's JSON; Bare below sends the
    // request's own JSON without it.
    const MessageData envelope(request);
    return {envelope.Route, envelope.Name, envelope.ToJson()};
}

VSocket::Outgoing VSocket::Outgoing::Bare(const MessageBase& request)
{
    return {request.Route, request.Name, request.ToJson()};
}

void VSocket::ShowWaitingFor(double seconds)
{
    WaitingBox::Setup()->ShowWaiting(seconds);
}

void VSocket::EmitWithReply(const Outgoing& message, std::function<void(const Reply&)> onReply)
{
    // On this path and in the catch below onReply is not called; the failure only goes to the log.
    if (!socket) {
        Log::Error("{}: there is no connection to send {} on", TAG, message.name);
        return;
    }
    try {
        socket->Emit(message.route, {message.json}, {this, [onReply](const std::vector<Json>& answer) {
                                                         const Json whole = ReplyOf(answer);
                                                         Reply reply;
                                                         // Only the base part of the Reply is assigned here;
                                                         // Raw then keeps the whole record next to it.
                                                         static_cast<MessageResponse&>(reply) =
                                                             MessageResponse::FromJson(whole);
                                                         reply.Raw = whole;
                                                         onReply(reply);
                                                     }});
    } catch (const std::exception& error) {
        Log::Error("{}: {} could not be sent: {}", TAG, message.name, error.what());
    }
}

void VSocket::Answer(const MessageResponse& reply, const ErrorCallback& onError, const std::function<void()>& onOk)
{
    if (reply.IsSuccess()) {
        onOk();
    } else if (onError) {
        onError(reply.Error);
    }
}

void VSocket::SendMsg(const MessageData& messageData, SuccessCallback onSuccess, ErrorCallback onError)
{
    EmitWithReply({messageData.Route, messageData.Name, messageData.ToJson()},
                  [onSuccess, onError](const Reply& reply) {
                      Answer(reply, onError, [&] {
                          if (onSuccess) {
                              onSuccess(reply);
                          }
                      });
                  });
}

void VSocket::SendMessageP(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError)
{
    // The error goes to the callback before this method returns, so callers must be ready for it
    // by then. No login is needed, which lets the login request itself pass.
    if (!IntenetAvaiable()) {
        if (onError) {
            onError(CheckInternet());
        }
        return;
    }
    SendMsg(MessageData(request), std::move(onSuccess), std::move(onError));
}

void VSocket::SendMessage(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                          double /*timeout*/, std::function<void()> /*onTimeout*/)
{
    if (!IsLogined()) {
        if (onError) {
            onError({.Error = VErrorCode::NotLogin});
        }
        return;
    }
    SendMessageP(request, std::move(onSuccess), std::move(onError));
}

Stream<Unit> VSocket::SendMessageT(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                                   double timeout, std::function<void()> onTimeout)
{
    const auto outcome = std::make_shared<Subject<Unit>>();
    if (!IsLogined()) {
        const VError error{.Error = VErrorCode::NotLogin};
        if (onError) {
            onError(error);
        }
        outcome->OnError(Failure(error));
        return outcome->AsStream();
    }
    // Shared by the two reply callbacks and the timer, which may run after this method has
    // returned.
    const auto answered = std::make_shared<bool>(false);
    SendMessageP(
        request,
        [onSuccess, outcome, answered](const MessageResponse& reply) {
            *answered = true;
            if (onSuccess) {
                onSuccess(reply);
            }
            outcome->OnNext({});
            outcome->OnCompleted();
        },
        [onError, outcome, answered](const VError& error) {
            *answered = true;
            if (onError) {
                onError(error);
            }
            outcome->OnError(Failure(error));
        });
    // A late reply still reaches the callbacks above; the time-out only ends the stream, and is told only when it
    // comes first.
    After(timeout, {this, [outcome, onTimeout, answered] {
                        // With a time-out of 5 seconds, a reply at 3 makes this do nothing at 5.
                        // With a reply at 7, onTimeout runs and the stream fails at 5, and
                        // onSuccess still runs at 7. A request refused for lack of a network has
                        // set the flag before the timer starts.
                        if (*answered) {
                            return;
                        }
                        if (onTimeout) {
                            onTimeout();
                        }
                        outcome->OnError(std::make_exception_ptr(TimeoutError()));
                    }});
    return outcome->AsStream();
}

void VSocket::SendMessageAsync(const MessageRequest& request)
{
    if (!IsLogined() || !socket) {
        return;
    }
    try {
        // Goes out on the event that also brings pushes, not on the request's Route, and with no
        // reply handler.
        socket->Emit(RequestEvent, {MessageData(request).ToJson()});
    } catch (const std::exception& error) {
        Log::Error("{}: {} could not be sent: {}", TAG, request.Name, error.what());
    }
}

bool VServices::IsFBLinked()
{
    // The profile is absent until a login succeeds and after ReconnectServer, and then no link
    // counts. A mere disconnect leaves it in place.
    return Context::profile && !Context::profile->FacebookId.empty();
}

bool VServices::IsGoogleLinked()
{
    return Context::profile && !Context::profile->GoogleId.empty();
}

bool VServices::IsGameCenterLinked()
{
    return Context::profile && !Context::profile->GameCenterId.empty();
}

bool VServices::IsAppleLinked()
{
    return Context::profile && !Context::profile->AppleId.empty();
}

bool VServices::IsVerified()
{
    // Any one link is enough; the profile's Verified member plays no part.
    return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked() || IsAppleLinked();
}

Stream<Unit> VServices::LoginSequence(bool showLoading)
{
    return VSocket::Instance().SendLoginRequest(showLoading);
}

Stream<Unit> VObservable::LoginSubject()
{
    if (VSocket::IsLogined()) {
        return Just();
    }
    return Stream<Unit>([](const Observer<Unit>& out) {
        VLoginObservable.AsStream().Subscribe({out.subscription.get(), [out](const ProfileModel&) { out.Next({}); }});
    });
}

Stream<Unit> VObservable::LoginAndDataSuccessSubject()
{
    // Nothing ever sets the flag, so only a completed wait comes back at once.
    if (LoginSuccess) {
        return Stream<Unit>([](const Observer<Unit>& out) { out.End(); });
    }
    return Stream<Unit>([](const Observer<Unit>&) {});
}

int Context::MAX_LEVEL()
{
    return VRemoteConfig::GetBoolConfig("test_level_cage_boom", true) ? 2500 : 1700;
}

void Context::ExitGame()
{
    Engine::RequestQuit();
}

std::string CorvelErrorCodes::GetErrorCode(FunctionCode function, CantConnectCode cantConnectCode)
{
    // Function, connection code, network as 1 or 0, and the last ping, with a leading space so
    // that it can follow a message: VesperIO_OnLoginError and FacebookError online at 35 ms give "
    // 22&5&1&35". PingMs is -1 while an echo is under way, so that value does not prove a lost
    // network.
    return " " + std::to_string(static_cast<int>(function)) + "&" + std::to_string(static_cast<int>(cantConnectCode)) +
           "&" + (VSocket::IntenetAvaiable() ? "1" : "0") + "&" + std::to_string(PingPanel::PingMs);
}

} // namespace velmora
