/*
 * Checks how the player's consent is asked for and what analytics and attribution then record. The
 * three services are reached through global holders, so several tests install a scripted or
 * recording service with Use, call the game's code, inspect what arrived and put null back at the
 * end. Other tests follow events down to the lines on disk. Those lines are written by a separate
 * thread in real time, so running frames is not enough and the tests poll or sleep.
 */
#include "TemporaryFolder.h"
#include "content/levels/LevelData.h"
#include "engine/ui/Text.h"
#include "online/AnalyticsController.h"
#include "online/RecordingAnalytics.h"
#include "online/TracelinVondu.h"
#include "online/VonduKaveo.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "services/AttributionService.h"
#include "services/ConsentPlatform.h"
#include "services/JsonLinesFile.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

namespace velmora {
namespace {

// Answers each request inside the call with the text the test has set, where an empty text means
// no error. Nothing is deferred, so the outcome can be checked without running a frame.
class ScriptedConsent final : public ConsentPlatform {
public:
    void UpdateInfo(bool underAge, Action<std::string> done) override
    {
        asked = true;
        askedUnderAge = underAge;
        done(infoError);
    }
    Status GetStatus() const override { return status; }
    void LoadForm(Action<std::string> done) override { done(loadError); }
    void ShowForm(Action<std::string> dismissed) override { dismissed(formError); }
    void ShowPrivacyOptionsForm(Action<std::string> dismissed) override { dismissed(formError); }
    bool IsPrivacyOptionsRequired() const override { return true; }
    bool MayRecord() const override { return false; }

    Status status = Status::Required;
    std::string infoError;
    std::string loadError;
    std::string formError;
    bool asked = false;
    // Starts as true so that a false afterwards proves the flow passed false itself. Offline the
    // platform is not called and the value stays true, which is why the test expects !c.online.
    bool askedUnderAge = true;
};

using ConsentFlow = EngineTest;

TEST_F(ConsentFlow, AnswersOnceAndRemembersOnlyAFormThatWasAnswered)
{
    struct Case {
        const char* what;
        bool online;
        ConsentPlatform::Status status;
        std::string infoError;
        std::string loadError;
        bool answer;
        bool remembered;
    };
    // The game may go on with true when offline or when no form is required, but neither is
    // remembered, so the question can come up again later. An error in either step answers false.
    // The answered row must stay last, because the part after the loop relies on the answer it
    // leaves behind.
    const Case cases[] = {
        {"offline", false, ConsentPlatform::Status::Required, "", "", true, false},
        {"not required", true, ConsentPlatform::Status::NotRequired, "", "", true, false},
        {"update error", true, ConsentPlatform::Status::Required, "no answer", "", false, false},
        {"load error", true, ConsentPlatform::Status::Required, "", "no form", false, false},
        {"answered", true, ConsentPlatform::Status::Required, "", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A remembered answer would end the flow before it reached the platform, so each case
        // starts without one.
        Prefs().DeleteKey(VonduKaveo::IS_CHOOSE_CMP);
        auto platform = std::make_unique<ScriptedConsent>();
        // Taken before the move, because Consent owns the platform afterwards; the reference is
        // for use until the next Consent::Use.
        auto& scripted = *platform;
        scripted.status = c.status;
        scripted.infoError = c.infoError;
        scripted.loadError = c.loadError;
        Consent::Use(std::move(platform));
        Device::Current().Controls().SetNetwork(c.online);

        // A list instead of a flag, so a callback that runs twice or not at all fails the
        // comparison.
        std::vector<bool> answers;
        VonduKaveo::ShowConsentForm({&Stage(), [&answers](bool answer) { answers.push_back(answer); }});
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_EQ(VonduKaveo::IsChooseCMP(), c.remembered);
        EXPECT_EQ(scripted.asked, c.online);
        EXPECT_EQ(scripted.askedUnderAge, !c.online) << "asked as under the age of consent";
    }
    // Once answered, the platform is not asked again.
    auto platform = std::make_unique<ScriptedConsent>();
    // The key is not deleted here: the answer from the last case is what keeps this platform from
    // being asked.
    const auto& scripted = *platform;
    Consent::Use(std::move(platform));
    bool answered = false;
    VonduKaveo::ShowConsentForm({&Stage(), [&answered](bool answer) { answered = answer; }});
    EXPECT_TRUE(answered);
    EXPECT_FALSE(scripted.asked);
    Consent::Use(nullptr);
}

/// Waits for the writing thread, which the frames do not.
std::optional<std::string> ReadSoon(const std::filesystem::path& path, std::string_view containing = {})
{
    // Tries for about 2 s, 200 times 10 ms. An empty search text is found in any file, so then it
    // is enough that the file can be read. After the last try the result may still lack the text
    // or be empty, so callers must check it.
    for (int i = 0; i < 200; ++i) {
        if (auto text = Files::Read(path); text && text->find(containing) != std::string::npos) {
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Files::Read(path);
}

using Records = EngineTest;

TEST_F(Records, DeclineKeepsNothingAndAcceptKeepsEachEventWithItsParameters)
{
    AnalyticsController::SetQuentaInitialized(true);
    const auto file = Device::Current().DataFolder() / "analytics" / "events.jsonl";

    VonduKaveo::ShowConsentForm(nullptr);
    RunFrames(1);
    Tap(Find("Decline"));
    RunFrames(2);
    AnalyticsController::LogInterShow("next_level", 4);
    TracelinVondu::LogRevenue("banner", "nimbra", "banner", "banner", 0, "USD");
    // Nothing signals a write that does not happen, so the test gives the writing thread a fixed
    // time before it looks. It then checks the folder, since even an empty one would be a trace.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));

    // The privacy form can replace an earlier answer, so the same event that was dropped after
    // Decline is kept after Accept.
    VonduKaveo::ShowPrivacyOptionsForm(nullptr);
    RunFrames(1);
    Tap(Find("Accept"));
    RunFrames(2);
    AnalyticsController::LogInterShow("next_level", 4);
    std::vector<std::string> lines;
    // The listener holds a reference to lines, so it is removed right after the one call it is
    // meant to hear.
    Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    AnalyticsController::LogAdsRevenue("ad_impression", "nimbra", "unit", "banner", 0.5, "USD");
    Log::SetListener({});
    // Pairs are joined with nothing between them, so the value nimbra runs straight into the next
    // name, ad_unit_name.
    EXPECT_THAT(lines,
                testing::Contains("ad_source| nimbraad_unit_name| unitad_format| bannervalue| 0.5currency| USD"));
    const auto text = ReadSoon(file, "ad_impression");
    ASSERT_TRUE(text);
    // Compared as text, so the order of the parameters and their types count: has_internet is the
    // string True, while level is the number 4.
    EXPECT_NE(text->find(R"("name":"ad_inter_show","parameters":{"actionWatch":"next_level","has_internet":"True",)"
                         R"("level":4})"),
              std::string::npos)
        << *text;
    EXPECT_NE(text->find(R"("ad_format":"banner","value":0.5,"currency":"USD")"), std::string::npos) << *text;
    TracelinVondu::LogRevenue("banner", "nimbra", "banner", "banner", 0, "USD");
    const auto attribution = ReadSoon(file.parent_path() / "attribution.jsonl", "revenue");
    ASSERT_TRUE(attribution);
    EXPECT_NE(attribution->find(R"("network":"nimbra","mediation":1)"), std::string::npos) << *attribution;
}

TEST_F(Records, PrivacyOptionsSayTheAnswerGivenAndCloseWithoutANewOne)
{
    // Opens the form and leaves it open, so the test must tap a button that closes it before
    // calling this again.
    const auto answerShown = [this] {
        VonduKaveo::ShowPrivacyOptionsForm(nullptr);
        RunFrames(1);
        return Find("Answer").Get<Text>()->GetText();
    };
    EXPECT_EQ(answerShown(), "You have not answered yet.");
    Tap(Find("Decline"));
    RunFrames(2);
    EXPECT_EQ(answerShown(), "Your answer now: Decline");
    Tap(Find("Close"));
    RunFrames(2);
    // The default of -1 tells a key that is absent from a stored 0, which stands for Decline.
    EXPECT_EQ(Prefs().GetInt("consent_records", -1), 0) << "closing keeps the answer";
    EXPECT_EQ(answerShown(), "Your answer now: Decline");
    Tap(Find("Accept"));
    RunFrames(2);
    EXPECT_EQ(answerShown(), "Your answer now: Accept");
}

TEST_F(Records, AFileStaysBoundedAndShrugsOffADiskThatRefuses)
{
    const TemporaryFolder folder;
    const auto path = folder.path / "events.jsonl";
    // Twelve lines of 34 bytes with their line ends make 408, so the limit of 100 is passed more
    // than once. The bound of 140 checked below leaves room for one line beyond the limit: 100 +
    // 34 = 134.
    JsonLinesFile file(path, 100);
    for (int i = 0; i < 12; ++i) {
        file.Append(R"({"event":"a line of some thirty"})");
    }
    ASSERT_TRUE(ReadSoon(path.string() + ".old"));
    // The old file appears at the first changeover, while later lines may still be waiting to be
    // written.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(std::filesystem::file_size(path), 140u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".old"), 140u);

    // Its folder is a file, so nothing can be written; the caller hears nothing of it.
    ASSERT_TRUE(Files::Write(folder.path / "taken", "x"));
    JsonLinesFile refused(folder.path / "taken" / "events.jsonl");
    refused.Append("{}");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "taken" / "events.jsonl"));
}

TEST_F(Records, ALineCutShortIsDroppedAndAFileOfNoiseSetAsideBeforeTheFirstNewLine)
{
    const TemporaryFolder folder;
    const auto path = folder.path / "events.jsonl";
    const std::string earlier = R"({"event":"earlier"})"
                                "\n";
    struct Case {
        std::string found;
        std::string kept;
        std::optional<std::string> aside;
    };
    // The first case ends in the nine bytes {"event": with no line end, and only that tail is
    // dropped. The second begins with noise, so the whole file is set aside, including the good
    // line after the noise. An intact file and an empty one are simply continued.
    for (const auto& [found, kept, aside] :
         {Case{earlier + earlier.substr(0, 9), earlier, std::nullopt},
          Case{"\x93\x07\xfe noise\n" + earlier, "", "\x93\x07\xfe noise\n" + earlier},
          Case{earlier, earlier, std::nullopt}, Case{"", "", std::nullopt}}) {
        SCOPED_TRACE(found);
        // The noise case leaves this file behind, and the cases after it expect none.
        std::filesystem::remove_all(folder.path / "events.jsonl.damaged");
        ASSERT_TRUE(Files::Write(path, found));
        // The object lives only for this statement, so the line has to reach the disk even though
        // the caller lets go of the file at once.
        JsonLinesFile(path).Append(R"({"event":"now"})");
        ASSERT_TRUE(ReadSoon(path, "now"));
        EXPECT_EQ(Files::Read(path), kept + R"({"event":"now"})" + "\n");
        EXPECT_EQ(Files::Read(folder.path / "events.jsonl.damaged"), aside);
    }
}

TEST_F(Records, ALevelStartIsReportedOncePerLevelAndOnlyOnceTheServiceIsReady)
{
    auto& analytics = RecordingAnalytics::Install();
    AnalyticsController::SetQuentaInitialized(false);
    // A start logged before the service is ready is neither sent nor marked as reported. The
    // single event found below carries the mode Ads, which shows that this Free start was not kept
    // for later.
    AnalyticsController::LogStartLevel(3, UnlockCondition::Free);
    EXPECT_FALSE(Prefs().HasKey("level_start_3"));

    AnalyticsController::SetQuentaInitialized(true);
    AnalyticsController::LogStartLevel(3, UnlockCondition::Ads);
    AnalyticsController::LogStartLevel(3, UnlockCondition::Ads);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "level_start");
    EXPECT_EQ(analytics.events[0].parameters,
              (AnalyticsParameters{{"level", std::string("3")}, {"level_mode", std::string("Ads")}}));

    AnalyticsController::SetQuentaInitialized(false);
    // Unlike the level start above, an event logged this way while the service is not ready is
    // held, and it is delivered once the service is.
    AnalyticsController::LogEventQuenta("held", {{"n", std::int64_t{1}}});
    AnalyticsController::SetQuentaInitialized(true);
    EXPECT_EQ(analytics.events.back().name, "held");
    Analytics::Use(nullptr);
}

// Keeps the network, the mediation and the extras of each report in order of arrival; revenue and
// currency are ignored, so no test here can check them.
class RecordingAttribution final : public AttributionService {
public:
    void Start(const std::string& /*key*/, const std::string& /*appId*/) override {}
    void LogRevenue(const std::string& network, Mediation mediation, double /*revenue*/,
                    const std::string& /*currency*/,
                    const std::vector<std::pair<std::string, std::string>>& extras) override
    {
        reports.push_back({network, mediation, extras});
    }
    void Note(const std::string& /*what*/, const std::string& /*data*/) override {}

    struct Report {
        std::string network;
        Mediation mediation;
        std::vector<std::pair<std::string, std::string>> extras;
    };
    std::vector<Report> reports;
};

TEST(Attribution, ARevenueReportNamesTheMediationNetworkByItsWord)
{
    auto service = std::make_unique<RecordingAttribution>();
    const auto& recorded = *service;
    Attribution::Use(std::move(service));
    using Mediation = AttributionService::Mediation;
    // The word is found in any letter case and inside a longer name. Another name that is not
    // empty, such as House, counts as the mediation network, and an empty one as Custom.
    const std::pair<const char*, Mediation> cases[] = {
        {"Nimbra", Mediation::SecondNetwork},
        {"house and NIMBRA", Mediation::SecondNetwork},
        {"House", Mediation::MediationNetwork},
        {"", Mediation::Custom},
    };
    for (const auto& [network, mediation] : cases) {
        TracelinVondu::LogRevenue("in_game", network, "unit", "INTER", 0, "USD");
        EXPECT_EQ(recorded.reports.back().network, network);
        EXPECT_EQ(recorded.reports.back().mediation, mediation) << network;
    }
    // The comparison includes the order of the extras, not just their contents.
    EXPECT_EQ(recorded.reports.back().extras,
              (std::vector<std::pair<std::string, std::string>>{
                  {"ad_unit", "unit"}, {"ad_type", "INTER"}, {"placement", "in_game"}}));
    Attribution::Use(nullptr);
}

} // namespace
} // namespace velmora
