/*
 * Assembles the first scene in two steps: the GameController object with its controllers, then the
 * loading screen that reports on them. The root comes first because the screen's builders store
 * the StartLoading component and the winter skin in it. Story chapters and the icon are read from
 * the assets folder, each with a fallback, so a missing file does not stop the scene from being
 * built. Nothing here starts the loading itself; that happens in StartLoading::Init.
 */
#include "core/loading/LoadingScene.h"

#include "content/levels/ConfigController.h"
#include "content/levels/QuentaConfigController.h"
#include "core/christmas/ChangeNoelUIControl.h"
#include "core/effects/MoneyEffectController.h"
#include "core/gifts/GiftDatabase.h"
#include "core/loading/StartLoading.h"
#include "core/profile/UseProfile.h"
#include "core/quests/DailyQuest.h"
#include "core/root/GameController.h"
#include "core/saves/SaveController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RawImage.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/SceneName.h"
#include "online/AnalyticsController.h"
#include "online/ForceUpdateController.h"
#include "online/LeaderboardController.h"
#include "online/NativeAdsManager.h"
#include "online/NimbraAds.h"
#include "online/SyncController.h"
#include "online/TracelinVondu.h"
#include "picture/DataLevelSave.h"
#include "platform/Bitmap.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "story/DataChapterSave.h"

#include <array>

namespace velmora {
namespace {

constexpr Vec2 BarSize{760, 64};
constexpr float EmblemSize = 400;
/// Where the winter touch scatters its flakes around the emblem, and how large each is.
struct Snowflake {
    Vec2 at;
    float size;
};
constexpr std::array Snowflakes{Snowflake{{-330, 170}, 70}, Snowflake{{-250, -90}, 44}, Snowflake{{-380, -10}, 36},
                                Snowflake{{320, 130}, 60},  Snowflake{{390, -60}, 40},  Snowflake{{250, -150}, 50}};

/// The chapter numbers in the order the story tab lists them; a new player's story opens the first.
std::vector<int> ReadStoryIndex()
{
    const auto path = Device::Current().AssetsFolder() / "story" / "chapters.json";
    const auto text = Files::Read(path);
    const auto json = text ? Json::Parse(*text) : std::nullopt;
    std::vector<int> chapters;
    // An unreadable file and invalid JSON both end up as an empty array here, so they share the
    // fallback below with a file that lists no chapters.
    for (const auto& chapter : json ? (*json)["chapters"].Items() : Json::Array()) {
        // An entry without a usable showID reads as 0 and is skipped: 3, a missing one and 7 give
        // {3, 7}.
        if (const int number = chapter["showID"].AsInt(0); number > 0) {
            chapters.push_back(number);
        }
    }
    if (chapters.empty()) {
        Log::Warning("No chapters in {}; the story opens at chapter 1", path.string());
        // The list is never returned empty, and StartLoading::ChooseScene relies on that when it
        // falls back to the first entry.
        chapters.push_back(1);
    }
    return chapters;
}

/// The game's own icon, which the loading screen shows large.
TexturePtr GameIcon()
{
    const auto bytes = Files::Read(Device::Current().AssetsFolder() / "icon.png");
    auto bitmap = bytes ? DecodeImage(*bytes) : std::nullopt;
    // Null when the file cannot be read or decoded; BuildScreen then draws a disc with a puzzle
    // piece instead.
    return bitmap ? Texture::FromBitmap(std::move(*bitmap)) : nullptr;
}

Ref<GameController> BuildRoot(SceneObject& stage)
{
    auto& object = stage.AddChild("GameController");
    // The controllers are components of this same object, so they share its lifetime. A new one
    // must be added here and, if other code reaches it through the root, assigned to its field as
    // well.
    auto root = object.Add<GameController>();
    root->useProfile = object.Add<UseProfile>();
    root->AnalyticsController = object.Add<AnalyticsController>();
    root->nimbraAds = object.Add<NimbraAds>();
    root->dataLevelSave = object.Add<DataLevelSave>();
    root->dataChapterSave = object.Add<DataChapterSave>();
    root->quentaConfigController = object.Add<QuentaConfigController>();
    root->configController = object.Add<ConfigController>();
    root->syncController = object.Add<SyncController>();
    root->leaderboardController = object.Add<LeaderboardController>();
    root->dailyQuest = object.Add<DailyQuest>();
    root->saveController = object.Add<SaveController>();
    root->forceUpdateController = object.Add<ForceUpdateController>();
    object.Add<TracelinVondu>();
    object.Add<NativeAdsManager>();
    root->levelHolder = object.AddChild("levelHolder");
    // These three are made for the whole run by start-up hooks.
    root->musicManager = MusicManager::Instance;
    root->moneyEffectController = MoneyEffectController::Instance;
    root->dataContain = DataContain::Instance;
    root->storyIndex = ReadStoryIndex();
    return root;
}

/// Snowflakes around the emblem and holly on it, which the root shows at its creation while Christmas is on.
void BuildWinterTouch(SceneObject& canvas, SceneObject& emblem, GameController& root)
{
    const auto skin = canvas.Add<ChangeNoelUIControl>();
    auto& holly = ui::Picture(emblem, "Holly", "holly", {180, 136})->Object().AnchorTopLeft({10, 10});
    // What belongs to the winter look must be listed in enableUIs: the loop below hides what is
    // listed, and an object left out would show all year.
    skin->enableUIs.emplace_back(&holly);
    // One parent for the flakes, so a single entry in the list switches them together.
    auto& flakes = ui::Area(emblem, "Snowflakes");
    for (const auto& flake : Snowflakes) {
        // Offsets count from the emblem's middle. The emblem reaches 200 to each side, so a flake
        // at x = -330 sits well outside the icon.
        ui::Picture(flakes, "Snowflake", "snowflake", {flake.size, flake.size})->Object().AnchorCenter(flake.at);
    }
    skin->enableUIs.emplace_back(&flakes);
    for (const auto& object : skin->enableUIs) {
        object->SetActive(false);
    }
    root.changeNoel = skin;
}

void BuildScreen(SceneObject& stage, GameController& root)
{
    auto& canvas = ui::ScreenCanvas(stage, "LoadingCanvas");
    ui::Background(canvas, "Background", ui::Backdrop::Teal);
    auto loading = canvas.Add<StartLoading>();
    // The root and the screen hold each other's parts: the root gets the loader here, and the
    // loader gets its widgets in the lines that follow.
    root.startLoading = loading;

    auto& emblem = ui::Area(canvas, "Emblem").AnchorCenter({0, 260});
    emblem.SetSize({EmblemSize, EmblemSize});
    // Still until loading begins: the consent form, when it comes first, covers the emblem whole.
    loading->emblemTurn = ui::Rays(emblem, "Rays", EmblemSize * 1.7f, theme::Gold.WithAlpha(0.5f)).Get<Animator>();
    // StartLoading::Init turns the animator on again.
    loading->emblemTurn->SetEnabled(false);
    if (auto icon = GameIcon()) {
        emblem.AddChild("Icon").SetSize({EmblemSize, EmblemSize}).Add<RawImage>(std::move(icon));
    } else {
        ui::Circle(emblem, "Disc", EmblemSize, theme::Paper);
        ui::Icon(emblem, "Piece", "piece", EmblemSize * 0.62f);
    }

    ui::Label(canvas, "Title", theme::Outlined(theme::Sized(theme::Title, 132), theme::DarkTeal), "Velmora")
        ->Object()
        .AnchorCenter({0, -60});
    ui::Label(canvas, "Subtitle", theme::LightHeading, "Jigsaw Story")->Object().AnchorCenter({0, -150});

    BuildWinterTouch(canvas, emblem, root);

    auto bar = ui::ProgressBar(canvas, "progressBar", "Fill", BarSize);
    bar.root.AnchorBottom({0, 300});
    // The loader gets the fill and not the bar's root, because it shows progress by changing the
    // fill amount.
    loading->progressBar = bar.fill;
    loading->txtLoading = ui::Label(canvas, "txtLoading", theme::LightBody, "LOADING .");
    loading->txtLoading->Object().AnchorBottom({0, 210});
    loading->problemText = ui::Label(canvas, "problemText", theme::LightBody, {}, {860, 260});
    // Hidden until StartLoading::ChangeScene finds a problem with the configuration to report.
    loading->problemText->Object().AnchorBottom({0, 420}).SetActive(false);
}

} // namespace

void BuildLoadingScene(SceneObject& stage)
{
    // The root must be complete before BuildScreen, which writes startLoading and changeNoel into
    // it.
    const auto root = BuildRoot(stage);
    BuildScreen(stage, *root);
}

void RegisterLoadingScene()
{
    Scenes::Register(SceneName::LOADING_SCENE, BuildLoadingScene, 0);
}

} // namespace velmora
