/*
 * Builds and runs two popups: one celebrates a finished chapter, the other invites the player to
 * watch the intro. RegisterStoryPopups has to run before either Setup, which creates its popup
 * from the registered template on first use and shows the same instance again afterwards. The
 * completion popup also carries state through UseProfile: InitPopup raises the open flag and
 * records the chapter just won, and OnDisable clears both and refreshes the chapter list.
 */
#include "story/StoryPopups.h"

#include "core/home/HomeController.h"
#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "engine/animation/SkeletonView.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/widgets/Widgets.h"
#include "foundations/constants/PathTemplates.h"
#include "story/DataChapterSave.h"
#include "story/IntroController.h"
#include "story/NewAnimController.h"
#include "story/StoryControllerUI.h"

namespace velmora {
namespace {

/// The home screen's place in the scene order.
constexpr int HomeSceneIndex = 1;
/// Chapter records count from here; what is below it is a chapter number.
constexpr int StoryRecordBase = 5001;

/// The family's scene, in a rounded window at the top of the popup.
SceneObject& SceneWindow(SceneObject& body)
{
    // The mask sits on the window and the skeleton goes on the returned child, so the drawing is
    // clipped to the rounded corners.
    auto& window = body.AddChild("Scene").SetSize({440, 560}).AnchorTop({0, -16});
    window.Add<Mask>(theme::ThumbnailRadius);
    return window.AddChild("skeletonView").Stretch();
}

Ref<PopupCompleteStory> BuildCompleteStory(SceneObject& parent)
{
    const auto frame =
        ui::PopupFrame(parent, "PopupCompleteStory", {.title = "Chapter complete!", .size = {920, 1120}});
    const auto box = frame.root.Add<PopupCompleteStory>();
    box->mainPanel = &frame.panel;
    box->skeletonView = SceneWindow(frame.body).Add<SkeletonView>();
    // The family's arrival closes each chapter so far; a chapter with a scene of its own slots in here.
    box->skeletonDatas = {Skeletons::Load("intro-end"), Skeletons::Load("intro-end"), Skeletons::Load("intro-end"),
                          Skeletons::Load("intro-end")};
    ui::Label(frame.body, "Message", theme::Body, "The family are one step closer to home.", {720, 100})
        ->Object()
        .AnchorBottom({0, 196});
    box->continueBtn = ui::PrimaryButton(frame.body, "continueBtn", "Continue", {380, 144});
    box->continueBtn->Object().AnchorBottom({0, 36});
    return box;
}

Ref<PopupSuggestStory> BuildSuggestStory(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "PopupSuggestStory",
                                      {.title = "Your story awaits", .size = {920, 1120}, .closeButton = "closeBtn"});
    const auto box = frame.root.Add<PopupSuggestStory>();
    box->mainPanel = &frame.panel;
    // Only the template's name is kept; the intro itself is created when the help button is
    // pressed.
    box->introTemplates = IntroController::TemplateName;
    auto& scene = SceneWindow(frame.body);
    box->animController = scene.Add<AnimController>();
    box->animController->skeletonView = scene.Add<SkeletonView>();
    // The skeleton data has to be in place before PopupSuggestStory::Setup calls Init on the
    // controller.
    box->animController->skeletonView->SetData(Skeletons::Load("intro-start"));
    box->animController->startAnimName = "action1";
    ui::Label(frame.body, "Message", theme::Body,
              "Win pieces in pictures and jigsaws to help a family rebuild Velmora.", {720, 120})
        ->Object()
        .AnchorBottom({0, 196});
    box->helpBtn = ui::PrimaryButton(frame.body, "helpBtn", "Watch the story", {440, 144});
    box->helpBtn->Object().AnchorBottom({0, 36});
    if (frame.closeButton) {
        frame.closeButton->onClick.Add(box.Get(), [box = box.Get()] { box->Close(); });
    }
    return box;
}

} // namespace

Ref<PopupCompleteStory> PopupCompleteStory::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<PopupCompleteStory>(PathTemplates::POPUP_COMPLETE_STORY);
    } else {
        instance->Show();
    }
    // Runs for a new and a reused popup alike, because the stored chapter may have changed since
    // the last showing.
    instance->InitPopup();
    return instance;
}

void PopupCompleteStory::OnCreate()
{
    BaseBox::OnCreate();
    continueBtn->onClick.Add(this, [this] {
        // The callback runs before Close, so it still finds the popup open. On the home screen, or
        // with no callback set, the button only closes.
        if (Scenes::ActiveIndex() != HomeSceneIndex && OnClosePopup) {
            OnClosePopup();
        }
        Close();
    });
}

void PopupCompleteStory::InitPopup()
{
    // The stored default is the base itself, which reads as position 0.
    const int position = UseProfile::LevelUnlockStory() % StoryRecordBase;
    // A stored 5003 leaves remainder 2 and picks the third scene; 5005 leaves 4, past the four
    // built in, and the skeleton is left as it was. The lower bound matters because a negative
    // number keeps its sign under the remainder.
    if (position >= 0 && position < static_cast<int>(skeletonDatas.size()) && skeletonDatas[position]) {
        skeletonView->SetData(skeletonDatas[position]);
        const auto& animations = skeletonDatas[position]->animations;
        // Scenes need not share animation names, so the first one in the data is looped.
        if (!animations.empty()) {
            skeletonView->State().SetAnimation(0, animations.front().name, true);
        }
    }
    UseProfile::IsCompleteStoryPopupOpen = true;
    // A value of -1 means that no win is waiting to be recorded; 0 and above is the chapter. The
    // record is written as the popup opens, so it does not depend on Continue being pressed.
    if (const int chapter = UseProfile::FirstWinStoryLevel; chapter >= 0) {
        DataChapterSave::SetLevelStoryComplete(chapter, 1);
        DataChapterSave::SetLevelStoryAnimComplete(chapter, 0);
    }
}

// The flag and the waiting chapter are reset before InitStory, so that the list is rebuilt with
// the popup already counted as closed. The list may not exist in the current scene, hence the
// test.
void PopupCompleteStory::OnDisable()
{
    BaseBox::OnDisable();
    UseProfile::IsCompleteStoryPopupOpen = false;
    UseProfile::FirstWinStoryLevel = -1;
    if (StoryControllerUI::Instance) {
        StoryControllerUI::Instance->InitStory();
    }
}

Ref<PopupSuggestStory> PopupSuggestStory::Setup()
{
    if (!instance) {
        instance = Templates::Instantiate<PopupSuggestStory>(PathTemplates::POPUP_SUGGEST_STORY);
    } else {
        instance->Show();
    }
    // Restarts the scene on each showing, including the first.
    instance->animController->Init();
    return instance;
}

void PopupSuggestStory::OnCreate()
{
    BaseBox::OnCreate();
    // Starting the intro leaves this popup open. A name without a registered template does
    // nothing.
    helpBtn->onClick.Add(this, [this] {
        if (Templates::Exists(introTemplates)) {
            Templates::InstantiateObject(introTemplates);
        }
    });
}

void PopupSuggestStory::Update()
{
    animController->RandomBreakAnimActive();
}

void RegisterStoryPopups()
{
    // Each path must stay paired with the builder of the type that its Setup instantiates.
    Templates::Register(PathTemplates::POPUP_COMPLETE_STORY, BuildCompleteStory);
    Templates::Register(PathTemplates::POPUP_SUGGEST_STORY, BuildSuggestStory);
}

} // namespace velmora
