#pragma once

#include "engine/events/Stream.h"
#include "foundations/singletons/SingletonClass.h"
#include "online/gameserver/Messages.h"
#include "online/gameserver/ProfileModel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace velmora {

class SocketManager;
class SocketIoSocket;

/// A value that says only that something happened.
using Unit = std::monostate;

/// The client of the game server, over Socket.IO. Nothing in the game starts it: with an address in the settings and
/// `Init` called once at start-up, it connects, logs the device in at every connection, sends requests and hears the
/// server's pushes. Main thread only.
class VSocket : public SingletonClass<VSocket>, public IService, public Owner {
public:
    static constexpr const char* TAG = "VSocket";
    static constexpr const char* REMOTECONFIG_RESPONSE = "REMOTECONFIG_RESPONSE";
    static constexpr const char* DATA_CHANGED_RESPONSE = "DATA_CHANGED_RESPONSE";
    static constexpr const char* ON_USER_LOGIN = "ON_USER_LOGIN";
    /// Holds a saved login record; nothing in the game writes it.
    static constexpr const char* SavedLoginKey = "5d41402abc4b2a76b9719d911017c592";
    static constexpr double ConnectWaitSeconds = 10;
    static constexpr double LoginWaitSeconds = 30;
    static constexpr double ConnectionTimeoutSeconds = 60;
    static constexpr const char* PackageName = "com.vondu.velmora.jigsaw.story";

    enum class ConnectState {
        INITIAL = 0,
        ACTION_CONNECTED = 1,
        ACTION_DISCONNECTED = 2,
        ACTION_RECONNECTED = 3,
        ACTION_RESCONNECTING = 4
    };
    enum class ELoginState { LOGINED = 0, LOGOUT = 1, BANNED = 2 };
    enum class Server { Publish = 0, Test = 1 };

    VSocket();
    ~VSocket() override;

    static std::unique_ptr<SocketManager> socketManager;
    static SocketIoSocket* socket;
    /// Gets the socket once, when the first manager is made, and completes.
    static inline Subject<SocketIoSocket*> SocketSubject{1};
    static inline ELoginState LoginState = ELoginState::LOGOUT;
    static inline Subject<Unit> _ConnectSubject;
    static inline Subject<Unit> OnLoginSuccess;

    ConnectState connectState = ConnectState::INITIAL;
    /// From the settings: the publish and test servers.
    std::map<Server, std::string> ServerList;
    bool Logining = false;
    std::optional<VError> last_vesperException;
    bool multi_device = false;

    /// The stored choice of server, saved at once.
    static Server CurrentServer();
    static void SetCurrentServer(Server server);

    void Init() override;
    void Connect(const std::string& serverUri);
    void ReconnectServer();
    /// Picks the other server for the next connection.
    void ChangeServer(Server sv);
    /// Closes the connection for good, if there is one.
    static void Close();

    /// One value and the end when connected; otherwise the next connection.
    Stream<Unit> Connected() const;
    static bool IsLogined() { return LoginState == ELoginState::LOGINED; }
    static bool IntenetAvaiable();
    static bool IsPlaying();

    /// Logs in, unless that is done; callers during a login share its outcome. Fails with a `VException`.
    Stream<Unit> SendLoginRequest(bool showLoading);
    static MobileLoginRequest LoginRequest();

    using SuccessCallback = std::function<void(const MessageResponse&)>;
    using ErrorCallback = std::function<void(const VError&)>;

    void SendMessage(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError, double timeout,
                     std::function<void()> onTimeout);
    void SendMessageP(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError);
    void SendMsg(const MessageData& messageData, SuccessCallback onSuccess, ErrorCallback onError);
    Stream<Unit> SendMessageT(const MessageRequest& request, SuccessCallback onSuccess, ErrorCallback onError,
                              double timeout, std::function<void()> onTimeout);
    void SendMessageAsync(const MessageRequest& request);

    /// `T::FromJson(const Json&)` reads the reply's body.
    template <class T>
    void SendMessageP(const MessageRequest& request, std::function<void(const T&)> onSuccess, ErrorCallback onError)
    {
        EmitWithReply(Outgoing::Envelope(request), [onSuccess, onError](const Reply& reply) {
            Answer(reply, onError, [&] { onSuccess(T::FromJson(reply.Body)); });
        });
    }

    /// The bare request, and `T::FromJson` reads the whole reply.
    template <class T>
    void SendMessageC(const MessageRequest& request, std::function<void(const T&)> onSuccess, ErrorCallback onError)
    {
        EmitWithReply(Outgoing::Bare(request), [onSuccess, onError](const Reply& reply) {
            Answer(reply, onError, [&] { onSuccess(T::FromJson(reply.Raw)); });
        });
    }

    template <class T>
    Stream<T> SendMessageP(const MessageRequest& request, double timeout, bool showLoading)
    {
        return Typed<T>(request, timeout, showLoading, false);
    }

    template <class T>
    Stream<T> SendMessageC(const MessageRequest& request, double timeout, bool showLoading)
    {
        return Typed<T>(request, timeout, showLoading, true);
    }

    /// Logs in first, waiting at most 30 s for that.
    template <class T>
    Stream<T> SendMessage(const MessageRequest& request, double timeout, bool showLoading)
    {
        return AfterLogin<T>(request, timeout, showLoading, false);
    }

    template <class T>
    Stream<T> SendMessageChat(const MessageRequest& request, double timeout, bool showLoading)
    {
        return AfterLogin<T>(request, timeout, showLoading, true);
    }

    void OnLoginSucess(const MessageResponse& e);
    void OnLogin(const ProfileModel& profile);
    void OnLoginError(const std::optional<VError>& error, bool showLoading);
    void OnMultipleDevice();
    void DoLoginAction(const ProfileModel& /*profile*/) {}

    /// A reply as the client reads it: the record, and the whole text for the bare form.
    struct Reply : MessageResponse {
        Json Raw;
    };

private:
    void OnConnect();
    void OnDisconnect();
    void OnReconnecting();
    void OnReconnect() {}
    static void OnMessageAsyn(const std::vector<Json>& arguments);
    static void OnServerData(const std::vector<Json>& arguments);
    void OnSceneLoaded();
    void ShowWarning(const std::string& message, std::function<void()> onYes = {});
    void HideWaiting(bool showLoading);

    /// A message as it goes out, copied so that a stream can send it later.
    struct Outgoing {
        std::string route;
        std::string name;
        Json json;

        static Outgoing Envelope(const MessageBase& request);
        static Outgoing Bare(const MessageBase& request);
    };

    void EmitWithReply(const Outgoing& message, std::function<void(const Reply&)> onReply);
    void ShowWaitingFor(double seconds);
    static void Answer(const MessageResponse& reply, const ErrorCallback& onError, const std::function<void()>& onOk);

    template <class T>
    Stream<T> Typed(const MessageRequest& request, double timeout, bool showLoading, bool bare);
    template <class T>
    Stream<T> AfterLogin(const MessageRequest& request, double timeout, bool showLoading, bool bare);

    /// Carries a login's outcome to everyone who asked during it.
    std::shared_ptr<Subject<Unit>> _loginAsyncSubject = std::make_shared<Subject<Unit>>();
};

template <class T>
Stream<T> VSocket::Typed(const MessageRequest& request, double timeout, bool showLoading, bool bare)
{
    const Outgoing outgoing = bare ? Outgoing::Bare(request) : Outgoing::Envelope(request);
    return Stream<T>([this, outgoing, timeout, showLoading, bare](const Observer<T>& out) {
               if (showLoading) {
                   ShowWaitingFor(timeout);
               }
               EmitWithReply(outgoing, [this, out, showLoading, bare](const Reply& reply) {
                   HideWaiting(showLoading);
                   if (reply.IsSuccess()) {
                       out.Next(T::FromJson(bare ? reply.Raw : reply.Body));
                       out.End();
                   } else {
                       out.End(std::make_exception_ptr(VException(reply.Error)));
                   }
               });
           })
        .Timeout(timeout);
}

template <class T>
Stream<T> VSocket::AfterLogin(const MessageRequest& request, double timeout, bool showLoading, bool bare)
{
    const Stream<T> send = Typed<T>(request, timeout, showLoading, bare);
    return Stream<T>([this, send, showLoading](const Observer<T>& out) {
        const OwnerRef owner = out.subscription.get();
        SendLoginRequest(showLoading)
            .Timeout(LoginWaitSeconds)
            .Subscribe({owner, [](const Unit&) {}}, {owner, [out](const std::exception_ptr& error) { out.End(error); }},
                       {owner, [send, out, owner] {
                            send.Subscribe({owner, [out](const T& value) { out.Next(value); }},
                                           {owner, [out](const std::exception_ptr& error) { out.End(error); }},
                                           {owner, [out] { out.End(); }});
                        }});
    });
}

/// The login sequence and the account's links.
class VServices {
public:
    static bool IsFBLinked();
    static bool IsGoogleLinked();
    static bool IsGameCenterLinked();
    static bool IsAppleLinked();
    static bool IsVerified();
    static Stream<Unit> LoginSequence(bool showLoading);
};

/// Streams that other code may wait on.
class VObservable {
public:
    static inline Subject<ProfileModel> VLoginObservable;
    static inline Subject<Unit> VConfigReload{1};
    static inline Subject<Unit> Disconnect;
    static inline Subject<std::vector<Json>> ServerData;
    static inline bool LoginSuccess = false;
    static inline Subject<OnUserLogin> OnUserLogin;

    static Stream<Unit> LoginSubject();
    static Stream<Unit> LoginAndDataSuccessSubject();
};

/// The account of the game server, once logged in.
class Context {
public:
    static inline std::optional<ProfileModel> profile;

    static ProfileModel CurrentUserTallixProfile() { return profile.value_or(ProfileModel()); }
    static void SetCurrentUserTallixProfile(ProfileModel value) { profile = std::move(value); }
    static int MAX_LEVEL();
    static void ExitGame();
    /// The device's system version, as the review rule reads it; 0 on a desktop.
    static int GetSDKLevel() { return 0; }
};

/// The suffix of a connection error's text: " function&code&network&ping".
struct CorvelErrorCodes {
    static std::string GetErrorCode(FunctionCode function, CantConnectCode cantConnectCode);
};

} // namespace velmora
