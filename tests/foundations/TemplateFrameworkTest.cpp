/*
 * Checks the saved game values, object pools, pushed and popped screens, the event dispatcher,
 * objects kept across scenes, the scene loader and the animated switch. Pools and screens are made
 * from recipes, small functions that build an object under a given parent, stored in a table by
 * name. Those tables are filled before the first Step, and later calls look the names up. Several
 * tests compare the returned references to tell a reused object from a new one.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundations/events/EventDispatcher.h"
#include "foundations/pools/PoolingManager.h"
#include "foundations/saves/GameData.h"
#include "foundations/scenes/DontDestroy.h"
#include "foundations/scenes/LoadSceneManager.h"
#include "foundations/screens/CanvasManager.h"
#include "foundations/screens/CanvasPrefManager.h"
#include "foundations/screens/ToggleChanger.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/EngineTest.h"

namespace velmora::GameTool {
namespace {

using TemplateFrameworkTest = EngineTest;

TEST_F(TemplateFrameworkTest, ADamagedValueFileIsSetAsideAndSparesTheOthers)
{
    using Codec = SaveUtility<int>;
    const auto gold = device->DataFolder() / (Codec::ByteString(Codec::ToByte("Gold")) + ".dat");
    const auto data = Stage().AddChild("data").Add<GameData>();
    Step();
    data->SetGold(25);
    data->SetVibration(false);
    EXPECT_EQ(Codec::ByteToString(Files::Read(gold).value()), R"({"value":25})");

    ASSERT_TRUE(Files::Write(gold, "damaged"));
    // Clearing the values in memory means that the loaded ones can only come from the files. The
    // damaged gold falls back to 0, while the vibration setting is read from a file of its own.
    data->Data = {};
    std::string warned;
    Log::SetListener([&warned](Log::Level, std::string_view line) { warned += line; });
    GameData::LoadAllData();
    // The listener writes to a local string, so it is taken off again before that string goes out
    // of scope.
    Log::SetListener({});
    EXPECT_NE(warned.find(gold.filename().string() + ".damaged"), std::string::npos) << warned;
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_FALSE(data->Vibration());

    SaveGameManager::DeleteAllSave();
    EXPECT_FALSE(Files::Exists(gold));
    // Deleting the saves spares the copy that was set aside, with its content unchanged.
    EXPECT_EQ(Files::Read(gold.string() + ".damaged"), "damaged");
}

TEST_F(TemplateFrameworkTest, APoolNeverHandsOutAHiddenObject)
{
    const auto manager = Stage().AddChild("pools").Add<PoolingManager>();
    // The rotation of 30 shows that the pool keeps what the recipe set when it places the object
    // under its own parent.
    const auto recipe = [](SceneObject& parent) { return parent.AddChild("step").SetRotation(30).Add<BasePooling>(); };
    manager->Serializers.Serializers = {{"StoryLevelButton", {{recipe}}}, {"BlinkEffect", {}}};
    Step();
    const auto first = manager->GetObject(NameTemplatePool::StoryLevelButton);
    EXPECT_EQ(first->Object().Parent()->Name(), "StoryLevelButtonParent");
    EXPECT_EQ(first->Object().Scale().x, 1);
    EXPECT_EQ(first->Object().Rotation(), 30);
    first->Disable(0.1f);
    RunSeconds(0.2);
    // The first object is hidden by now. The pool hands out an active one while the first stays
    // inactive, so the two must be different objects.
    EXPECT_TRUE(manager->GetObject(NameTemplatePool::StoryLevelButton)->Object().IsActive());
    EXPECT_FALSE(first->Object().IsActive());
    // A name whose entry has no recipe gives an empty reference, not an exception.
    EXPECT_FALSE(manager->GetObject(NameTemplatePool::BlinkEffect));
}

TEST_F(TemplateFrameworkTest, APoppedScreenServesOneLaterPush)
{
    const auto recipe = [](SceneObject& parent) {
        const auto ui = parent.AddChild("popup").Add<BaseUI>();
        ui->uiType = eUIType::Popup;
        return ui;
    };
    auto& root = Stage().AddChild("screens");
    root.Add<CanvasPrefManager>()->Serializers.Serializers = {{"NotEnoughPiecesPopup", {eUIType::Popup, recipe}}};
    const auto manager = root.Add<CanvasManager>();
    Step();
    const auto first = manager->Push(eUIName::NotEnoughPiecesPopup);
    EXPECT_TRUE(manager->IsHavePopupShowing());
    manager->Pop(eUIName::NotEnoughPiecesPopup);
    EXPECT_FALSE(manager->IsHavePopupShowing());
    // The screen was popped already. A second pop must not make it available twice: the next push
    // gets it, and the push after that has to build a new one, which leaves two screens under
    // Popup.
    first->Pop();
    EXPECT_TRUE(manager->Push(eUIName::NotEnoughPiecesPopup) == first);
    EXPECT_TRUE(manager->Push(eUIName::NotEnoughPiecesPopup) != first);
    EXPECT_EQ(Find("Popup").ChildCount(), 2);
}

TEST_F(TemplateFrameworkTest, AListenerAddedTwiceAndRemovedOnceHearsOnce)
{
    int calls = 0;
    const Action<const EventDispatcher::Arguments&> count{Stage(), [&](const auto&) { ++calls; }};
    EventDispatcher::AddListener(eEventType::SceneLoaded, count);
    // The inner call runs first: it adds the same action a second time and returns the
    // registration to remove. Only that one goes, so the first still hears the event. Posting None
    // reaches neither.
    EventDispatcher::RemoveListener(eEventType::SceneLoaded,
                                    EventDispatcher::AddListener(eEventType::SceneLoaded, count));
    EventDispatcher::PostEvent(eEventType::None);
    EventDispatcher::PostEvent(eEventType::SceneLoaded);
    EXPECT_EQ(calls, 1);
}

TEST_F(TemplateFrameworkTest, OnlyTheFirstKeptObjectSurvives)
{
    Scenes::Register("Story", [](SceneObject& stage) { stage.AddChild("kept").Add<DontDestroy>(); });
    Scenes::Load("Story");
    RunFrames(2);
    const auto first = DontDestroy::Instance();
    Scenes::Load("Story");
    RunFrames(2);
    EXPECT_TRUE(first);
    // The second load built another kept object, and only the one from the first load is left.
    EXPECT_EQ(Stage().ChildCount(), 1);
}

TEST_F(TemplateFrameworkTest, TheLoaderDimsLoadsAndLiftsTheDimAndComesBackFromAMissingScene)
{
    int posts = 0;
    // Listening starts before the loader exists, because its start already posts the event once.
    EventDispatcher::AddListener(eEventType::SceneLoaded, {Stage(), [&](const auto&) { ++posts; }});
    Scenes::Register("Home", [](SceneObject&) {});
    auto& kept = Stage().AddChild("loader");
    // The loader has to outlive the scene it replaces, as it still lifts the dim afterwards.
    kept.KeepAcrossScenes();
    BuildSceneLoader(kept);
    Step();
    const auto loader = LoadSceneManager::Instance();
    const auto dim = TransistionFX::Instance()->dim;
    EXPECT_EQ(posts, 1);

    loader->LoadScene("Home");
    // The checks fall at 0.55, 1.45 and 1.8 seconds after the request: fully dark, still not
    // loaded, then loaded with the dim lifted.
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(dim->Alpha(), 1);
    RunSeconds(0.9);
    EXPECT_NE(Scenes::ActiveName(), "Home") << "the dark screen holds for a second before the load";
    EXPECT_EQ(posts, 1);
    RunSeconds(0.35);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_EQ(posts, 2);
    EXPECT_FLOAT_EQ(dim->Alpha(), 0);

    loader->LoadScene("Nowhere");
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    // A missing scene leaves Home active but still posts the event and lifts the dim, so the game
    // does not stay behind a dark screen.
    EXPECT_EQ(posts, 3);
    EXPECT_FLOAT_EQ(dim->Alpha(), 0);
}

TEST_F(TemplateFrameworkTest, ASwitchJumpsBeforeItStartsAndSlidesAfter)
{
    auto& root = Stage().AddChild("switch");
    const auto toggle = root.Add<Toggle>();
    const auto skin = root.Add<ToggleChanger>();
    // The loop goes over the addresses of the four references, so that each gets an image of its
    // own.
    for (auto* image : {&skin->bgOffImage, &skin->bgOnImage, &skin->handle, &skin->handleOn}) {
        *image = root.AddChild("image").Add<Image>();
    }
    skin->offPos = {-40, 0};
    // This first call puts the handle at offPos at once. The call after SetOn only begins a slide,
    // so the handle still stands at -40 until frames run; 0.4 seconds later it is at 0 and the off
    // background is transparent.
    skin->OnValueChanged();
    toggle->SetOn(true);
    skin->OnValueChanged();
    EXPECT_EQ(skin->handle->Object().AnchoredPosition().x, -40);
    RunSeconds(0.4);
    EXPECT_EQ(skin->handle->Object().AnchoredPosition().x, 0);
    EXPECT_EQ(skin->bgOffImage->Alpha(), 0);
}

} // namespace
} // namespace velmora::GameTool
