/*
 * Runs the game's client against a real Socket.IO server in a child process, and checks the
 * message types, the ping and the saved queue without one. A fixture starts the server in a mode
 * such as normal, ban or multi, reads its port and only then builds the game with that address.
 * The server answers in real time while the game's clock is virtual, so tests wait with Await for
 * answers and use RunSeconds for the client's own time-outs. Most checks go through VSocket, whose
 * state is shared by the whole process.
 */
#include "TemporaryFolder.h"
#include "core/boxes/BoxController.h"
#include "core/popups/ConfirmBox.h"
#include "core/root/GameController.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "online/gameserver/JsonMessageEncoder.h"
#include "online/gameserver/PingPanel.h"
#include "online/gameserver/UserDataServices.h"
#include "online/gameserver/VSocket.h"
#include "platform/Log.h"
#include "platform/Ping.h"
#include "platform/Preferences.h"
#include "services/Settings.h"
#include "services/SocketIo.h"
#include "support/Game.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>

namespace velmora {
namespace {

using testing::HasSubstr;

/// A Socket.IO server that nobody here wrote, on loopback, answering as the test asks.
class ServerProcess {
public:
    // Starts the script and reads the port it prints, which also serves as the wait for the server
    // to be up. If the program cannot be run, the pipe closes without a number and the constructor
    // throws.
    explicit ServerProcess(const std::vector<std::string>& arguments)
    {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("no pipe");
        }
        process = fork();
        if (process == 0) {
            dup2(ends[1], STDOUT_FILENO);
            std::vector<std::string> words{"/usr/bin/python3", VELMORA_TESTS_DIR "/online/game_server.py"};
            words.insert(words.end(), arguments.begin(), arguments.end());
            // Built only when words is complete, because growing that vector could move the
            // strings these pointers refer to. The list must end in a null pointer for execv.
            std::vector<char*> argv;
            for (auto& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv has failed. It leaves without running the exit handlers or
            // flushing the buffers that the child copied from the test program.
            _exit(127);
        }
        // While the parent held this end open, reading from a child that had died would never see
        // the end of the output.
        close(ends[1]);
        FILE* output = fdopen(ends[0], "r");
        if (std::fscanf(output, "%d", &port) != 1) {
            throw std::runtime_error("the game server did not start");
        }
        // Closes the descriptor given to fdopen as well, so ends[0] needs no close of its own.
        std::fclose(output);
    }

    // A copy would kill and wait for the same process a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess()
    {
        kill(process, SIGKILL);
        // Collects the exit status, so that no zombie process is left for each test.
        waitpid(process, nullptr, 0);
    }

    std::string Url(const char* scheme = "http") const { return fmt::format("{}://127.0.0.1:{}", scheme, port); }

    int port = 0;

private:
    pid_t process = 0;
};

Options WithServer(const std::string& url)
{
    auto options = Options::ForTests();
    options.settings.gameServer = url;
    return options;
}

// A base class rather than a member, so that the server is running and its port known before the
// Game base, listed after it, is built with the address. Destruction goes the other way, so the
// game is gone before its server.
struct Mode {
    explicit Mode(const char* mode) : server({mode}) {}
    ServerProcess server;
};

/// Runs frames until `condition` holds, for as long in real time: the server answers in real time, while a frame of
/// the virtual clock takes no time at all.
bool Await(FrameTest& test, const std::function<bool()>& condition, double seconds)
{
    // The deadline uses the steady clock and not the game's. The condition is checked after a
    // frame has run, so anything delivered in that frame is seen at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        test.RunFrames(1);
        if (condition()) {
            return true;
        }
        usleep(2000);
    }
    return false;
}

/// The client of one server, in the whole game.
class GameServer : public Mode, public Game {
public:
    explicit GameServer(const char* mode = "normal") : Mode(mode), Game(WithServer(server.Url()))
    {
        // Written before the first step, so that the game's first frame already finds it.
        Prefs().SetInt("First_story", 1);
        Step();
    }

    static VSocket& Client() { return VSocket::Instance(); }

    /// The server's own count, asked over the same connection.
    int LoginsSeen()
    {
        std::optional<int> count;
        // The count comes back as -1 when the server answers with no value, and also when it does
        // not answer in time; the latter fails the test as well.
        VSocket::socket->Emit("logins", {}, {Stage(), [&](const std::vector<Json>& answer) {
                                                 count = answer.empty() ? -1 : answer.front().AsInt();
                                             }});
        EXPECT_TRUE(Await(*this, [&] { return count.has_value(); }, 10));
        return count.value_or(-1);
    }
};

// Collects what a stream delivers: how many values, whether it completed and the error it ended
// with. The callbacks hold a pointer to this object, so it must outlive the subscription.
struct Outcome {
    int values = 0;
    bool completed = false;
    std::optional<VError> error;

    void Watch(const Stream<Unit>& stream, const Owner& owner)
    {
        stream.Subscribe({owner, [this](const Unit&) { ++values; }},
                         {owner,
                          [this](const std::exception_ptr& failure) {
                              // The failure arrives as an exception pointer and must be thrown
                              // again to learn its type. A VException yields the error it carries;
                              // anything else is recorded as Unknown.
                              try {
                                  std::rethrow_exception(failure);
                              } catch (const VException& exception) {
                                  error = exception.Error();
                              } catch (...) {
                                  error = VError{.Error = VErrorCode::Unknown};
                              }
                          }},
                         {owner, [this] { completed = true; }});
    }
};

TEST_F(GameServer, OneLoginServesEveryoneWhoAskedAndRequestsAndPushesArrive)
{
    const Owner owner;
    Outcome first;
    Outcome second;
    Client().Init();
    first.Watch(Client().SendLoginRequest(false), owner);
    // Asked before the first request has an answer. Both streams complete, yet the server has
    // counted a single login.
    second.Watch(Client().SendLoginRequest(false), owner);
    ASSERT_TRUE(Await(*this, [&] { return first.completed && second.completed; }, 20));
    EXPECT_TRUE(VSocket::IsLogined());
    EXPECT_EQ(Context::CurrentUserTallixProfile().VId, "v-7");
    EXPECT_EQ(Context::CurrentUserTallixProfile().Title, 1);
    EXPECT_EQ(LoginsSeen(), 1);

    std::vector<bool> pushes;
    VObservable::OnUserLogin.AsStream().Subscribe(
        {owner, [&](const OnUserLogin& push) { pushes.push_back(push.FirstLoginToDay); }});
    SetNameRequest rename;
    // The name contains markup, to check that it travels there and back unchanged.
    rename.DisplayName = "Otter <b>";
    std::optional<std::string> named;
    // Describes only the field the test reads from the reply's body.
    struct Named {
        std::string DisplayName;
        static Named FromJson(const Json& json) { return {json["DisplayName"].AsString()}; }
    };
    Client().SendMessageP<Named>(rename, 10, false).Subscribe({owner, [&](const Named& body) {
                                                                   named = body.DisplayName;
                                                               }});
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    // Waits for the reply, both pushes and the warning together, since they may arrive in any
    // order. The listener is removed right after, because it refers to a local list.
    ASSERT_TRUE(Await(*this, [&] { return named && pushes.size() == 2 && !warnings.empty(); }, 10));
    Log::SetListener({});
    EXPECT_EQ(*named, "Otter <b>");
    EXPECT_THAT(pushes, testing::ElementsAre(true, false));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("a push that is no message is dropped")));

    std::optional<VError> refused;
    LogDongbo log;
    // The server refuses this request, and the code of the refusal must reach the error callback.
    Client().SendMessage(log, {}, [&](const VError& error) { refused = error; }, 5, {});
    ASSERT_TRUE(Await(*this, [&] { return refused.has_value(); }, 10));
    EXPECT_EQ(refused->Error, VErrorCode::UpdateRequire);

    // A time-out is told only when it comes before the answer; the server answers nothing on "energy".
    int timeouts = 0;
    refused.reset();
    Outcome answered;
    answered.Watch(
        Client().SendMessageT(log, {}, [&](const VError& error) { refused = error; }, 1, [&] { ++timeouts; }), owner);
    ASSERT_TRUE(Await(*this, [&] { return refused.has_value(); }, 10));
    // Runs past the 1 s limit of a request that has already been refused, to show that its
    // time-out no longer fires.
    RunSeconds(2);
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(answered.error->Error, VErrorCode::UpdateRequire);
    Outcome unanswered;
    // The energy request gets no answer, so after 1.5 s the 1 s limit has passed: the time-out is
    // told once and the stream ends with an error.
    unanswered.Watch(Client().SendMessageT(BuyEnergyRequest::CreateBuyByCoinRequest(), {}, {}, 1, [&] { ++timeouts; }),
                     owner);
    RunSeconds(1.5);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(unanswered.error.has_value());
}

TEST_F(GameServer, ADroppedConnectionIsNoticedAndTheClientLogsInAgain)
{
    const Owner owner;
    int disconnections = 0;
    VObservable::Disconnect.AsStream().Subscribe({owner, [&](const Unit&) { ++disconnections; }});
    Client().Init();
    ASSERT_TRUE(Await(*this, [] { return VSocket::IsLogined(); }, 20));

    LogDongbo drop;
    // This reason makes the server cut the connection.
    drop.Reason = "drop";
    Client().SendMessageP(drop, {}, {});
    ASSERT_TRUE(Await(*this, [&] { return disconnections == 1; }, 10));
    // These checks must come right after the wait, in the frame where the loss was noticed, since
    // the client logs in again by itself later.
    EXPECT_FALSE(VSocket::IsLogined());
    EXPECT_EQ(Client().connectState, VSocket::ConnectState::ACTION_DISCONNECTED);
    // The test calls neither Init nor a login here, so a login can only come from the client's own
    // reconnecting. The title is then 2, where a single login gives 1.
    ASSERT_TRUE(Await(*this, [] { return VSocket::IsLogined(); }, 30));
    EXPECT_EQ(Context::CurrentUserTallixProfile().Title, 2);
}

struct BannedPlayer : GameServer {
    BannedPlayer() : GameServer("ban") {}
};

TEST_F(BannedPlayer, ABanClearsTheDataAndIsRepeatedWithoutAskingAgain)
{
    // A sample value whose disappearance shows that the ban has cleared the stored data.
    Prefs().SetInt("coins", 40);
    const Owner owner;
    Outcome login;
    Client().Init();
    login.Watch(Client().SendLoginRequest(false), owner);
    ASSERT_TRUE(Await(*this, [&] { return login.error.has_value(); }, 20));
    EXPECT_EQ(login.error->Error, VErrorCode::AccountBanned);
    EXPECT_EQ(VSocket::LoginState, VSocket::ELoginState::BANNED);
    EXPECT_FALSE(Prefs().HasKey("coins"));

    Outcome again;
    // The refusal comes again with its text while the server still counts one login, so the client
    // answers from the state it kept.
    again.Watch(Client().SendLoginRequest(true), owner);
    ASSERT_TRUE(Await(*this, [&] { return again.error.has_value(); }, 10));
    EXPECT_EQ(again.error->ErrorMessage, "This account is closed.");
    ASSERT_TRUE(Await(*this, [] { return IsShown("ConfirmBox"); }, 5));
    EXPECT_EQ(LoginsSeen(), 1);
}

struct OnlineElsewhere : GameServer {
    OnlineElsewhere() : GameServer("multi") {}
};

// Shows that the popup is tied to the client's state and not to a scene: it returns after a new
// scene is loaded, and the game quits only when its button is tapped.
TEST_F(OnlineElsewhere, TheQuitPopupLocksTheBackKeyAndComesBackAtTheNextScene)
{
    RunUntilScene("HomeScene");
    Client().Init();
    ASSERT_TRUE(Await(*this, [] { return IsShown("ConfirmBox"); }, 20));
    EXPECT_TRUE(Client().multi_device);
    EXPECT_TRUE(BoxController::Instance->isLockEscape);

    GameController::LoadScene(SceneName::HOME_SCENE);
    // The scene being loaded has the same name as the one on screen, so the test first gives the
    // change time to begin; otherwise the wait below could be met by the old scene.
    RunSeconds(1);
    RunUntilScene("HomeScene");
    ASSERT_TRUE(Await(*this, [] { return IsShown("ConfirmBox"); }, 5)) << "shown again in the new scene";
    EXPECT_FALSE(Engine::IsQuitRequested());
    Tap(*Find("ConfirmBox").Find("yesBtn"));
    RunFrames(2);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

using GameServerClient = Game;

TEST_F(GameServerClient, TlsIsVerifiedAndPlainTextStaysOnThisMachine)
{
    const TemporaryFolder folder;
    const auto key = (folder.path / "key.pem").string();
    const auto certificate = (folder.path / "certificate.pem").string();
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                           "subjectAltName=IP:127.0.0.1 -keyout " +
                           key + " -out " + certificate + " 2>/dev/null")
                              .c_str()),
              0);
    const ServerProcess server({"normal", certificate, key});
    std::vector<std::string> heard;
    const Owner owner;
    auto manager = SocketManager::Create(server.Url("https"), {}, std::make_shared<JsonMessageEncoder>());
    for (const char* event : {"connect", "connect_error"}) {
        // Both events go into one list, so looking at its first entry proves that the connection
        // was not accepted before the error came.
        manager->Socket().On(event,
                             {owner, [&heard, event](const std::vector<Json>& arguments) {
                                  heard.push_back(event + (arguments.empty() ? "" : " " + arguments[0].AsString()));
                              }});
    }
    ASSERT_TRUE(Await(*this, [&] { return !heard.empty(); }, 10));
    EXPECT_THAT(heard.front(), HasSubstr("connect_error"));
    EXPECT_THAT(heard.front(), HasSubstr("TLS"));
    EXPECT_FALSE(manager->Socket().IsConnected());

    // Plain http to another host is refused while the manager is being created, before there is a
    // socket to connect.
    EXPECT_THROW(SocketManager::Create("http://example.com", {}, std::make_shared<JsonMessageEncoder>()),
                 std::invalid_argument);
}

TEST_F(GameServerClient, ThePingPanelShowsEachEchoAndLendsItsTimeToTheErrorTexts)
{
    auto settings = Settings::Current();
    settings.pingAddress = "127.0.0.1";
    // Set before the panel wakes, so that its echoes go to this machine.
    Settings::SetCurrent(settings);
    auto& object = Stage().AddChild("PingPanel");
    const auto panel = object.Add<PingPanel>();
    panel->infoText = object.Add<Text>();
    object.Wake();
    RunSeconds(0.6);
    ASSERT_TRUE(Await(*this, [&] { return !panel->infoText->GetText().empty(); }, 5));
    // Without the right to send an echo, the time is -1.
    EXPECT_THAT(panel->infoText->GetText(), testing::MatchesRegex("-?[0-9]+ ms-A\\.2025052001\\.-3"));
    // The last part of the code is the panel's latest time: with 3 ms the text would be "
    // 22&2&1&3", and without an echo it ends in -1.
    EXPECT_EQ(CorvelErrorCodes::GetErrorCode(FunctionCode::VesperIO_OnLoginError, CantConnectCode::VesperIO_NoInternet),
              " 22&2&1&" + std::to_string(PingPanel::PingMs));
    // Root may send echoes, so here -1 would not be acceptable.
    if (geteuid() == 0) {
        EXPECT_GE(PingPanel::PingMs, 0);
    }
}

TEST(GameServerMessages, EnvelopesNamesAndErrorTexts)
{
    // A request that sets nothing itself, to show the defaults: no name, no logging and the route
    // msg.
    struct Unnamed : MessageRequest {};
    const Unnamed unnamed;
    EXPECT_EQ(unnamed.Name, "");
    EXPECT_FALSE(unnamed.Log);
    EXPECT_EQ(unnamed.Route, "msg");

    const SetNameRequest rename;
    const MessageData envelope(rename);
    EXPECT_EQ(envelope.Name, "SET_NAME");
    EXPECT_EQ(envelope.Route, "msg");
    EXPECT_FALSE(envelope.Log);
    // The request's own Log flag travels inside the body, while the envelope keeps a separate one,
    // which stays false here.
    EXPECT_TRUE(envelope.Body["Log"].AsBool());
    EXPECT_EQ(MessageData(BuyEnergyRequest::CreateBuyByVideoRequest()).Route, "energy");
    EXPECT_EQ(MessageData(BuyEnergyRequest::CreateBuyByVideoRequest()).Body["Type"].AsInt(), 1);

    const auto reply = MessageResponse::FromJson(*Json::Parse(R"({"Status":2,"Body":{"x":1}})"));
    EXPECT_FALSE(reply.IsSuccess());

    // A known code is written by its name and an unknown one by its number, so 9999 still appears
    // in the text.
    EXPECT_EQ((VError{.Error = VErrorCode::NotLogin}.ToString()), "VesperError(NotLogin, )");
    EXPECT_EQ((VError{.Error = VErrorCode(9999), .ErrorMessage = "odd"}.ToString()), "VesperError(9999, odd)");
    const VError detailed{.ErrorMessage = "M", .ErrorDetails = {{"a", {"x", "y"}}}};
    // The values under one key are joined by commas here, whereas the report below repeats the key
    // on a line for each value. The error was not set, so it reads as Success.
    EXPECT_EQ(detailed.ToString(), "VesperError(Success, M - Details: a: x, y | )");
    EXPECT_EQ(detailed.GenerateErrorReport(), "M\na: x\na: y");
}

TEST_F(GameServerClient, QueuesCountersTypesAndTheServerChoice)
{
    Step();
    EXPECT_TRUE(UserDataServices::PrivateDataQueueNew().empty());
    UserDataServices::SaveCachedData();
    EXPECT_EQ(Prefs().GetString(UserDataServices::PRIVATE_DATAQUEUE_NEW), "{}");
    // The queue has not changed since the first save, so the second one writes nothing and this
    // text survives.
    Prefs().SetString(UserDataServices::PRIVATE_DATAQUEUE_NEW, "changed elsewhere");
    UserDataServices::SaveCachedData();
    EXPECT_EQ(Prefs().GetString(UserDataServices::PRIVATE_DATAQUEUE_NEW), "changed elsewhere");

    // An optional is classed by the type it holds, so a nullable number counts as a number.
    EXPECT_TRUE(UserDataServices::IsInteger(typeid(std::optional<std::int64_t>)));
    EXPECT_FALSE(UserDataServices::IsInteger(typeid(float)));
    EXPECT_TRUE(UserDataServices::IsNumericFloat(typeid(std::optional<double>)));

    UserDataServices::SetDataChangeCount(4);
    // The login request takes its data version from the change counter that was just set.
    EXPECT_EQ(VSocket::LoginRequest().DataVersion, 4);
    EXPECT_EQ(VSocket::LoginRequest().AppVersion, 2025052001);

    // The client ends up on the server that was not passed in: Publish gives Test, and Test gives
    // Publish.
    VSocket::Instance().ChangeServer(VSocket::Server::Publish);
    EXPECT_EQ(VSocket::CurrentServer(), VSocket::Server::Test);
    VSocket::Instance().ChangeServer(VSocket::Server::Test);
    EXPECT_EQ(VSocket::CurrentServer(), VSocket::Server::Publish);
}

TEST(Ping, LoopbackAnswersWhereTheSystemAllowsAnEcho)
{
    const auto echo = StartPing("127.0.0.1");
    // Waits at most 300 times 10 ms, about 3 s. Done means only that the attempt has ended:
    // without the right to ping there is no time, and the error says why.
    for (int wait = 0; wait < 300 && !echo->IsDone(); ++wait) {
        usleep(10000);
    }
    ASSERT_TRUE(echo->IsDone());
    if (geteuid() == 0) {
        ASSERT_TRUE(echo->Milliseconds().has_value()) << echo->Error();
        EXPECT_GE(*echo->Milliseconds(), 0);
    } else if (!echo->Milliseconds()) {
        EXPECT_THAT(echo->Error(), HasSubstr("allows no ping"));
    }
    const auto nowhere = StartPing("not an address");
    for (int wait = 0; wait < 100 && !nowhere->IsDone(); ++wait) {
        usleep(10000);
    }
    // An address that cannot be used must not yield a time, whether or not the system allows
    // echoes.
    EXPECT_FALSE(nowhere->Milliseconds().has_value());
}

} // namespace
} // namespace velmora
