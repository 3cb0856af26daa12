#pragma once

#include "core/boxes/BaseBox.h"
#include "engine/animation/SkeletonData.h"

#include <vector>

namespace velmora {

class AnimController;
class Button;
class SkeletonView;

/// Celebrates a finished chapter with that chapter's family scene. Closing it marks the chapter as won and shown, and
/// brings the chapter list up to date.
class PopupCompleteStory : public BaseBox {
public:
    static inline Ref<PopupCompleteStory> instance;
    /// Runs when Continue is pressed outside the home screen.
    Action<> OnClosePopup;
    Ref<SkeletonView> skeletonView;
    /// One scene per chapter position.
    std::vector<SkeletonDataPtr> skeletonDatas;
    Ref<Button> continueBtn;

    static Ref<PopupCompleteStory> Setup();
    void InitPopup();

protected:
    void OnCreate() override;
    void OnDisable() override;
};

/// Invites the player into the story, with a short scene and a button that plays the intro.
class PopupSuggestStory : public BaseBox {
public:
    static inline Ref<PopupSuggestStory> instance;
    /// The template the help button plays.
    std::string introTemplates;
    Ref<AnimController> animController;
    Ref<Button> helpBtn;

    static Ref<PopupSuggestStory> Setup();

protected:
    void OnCreate() override;
    void Update() override;
};

/// Registers both popups' templates.
void RegisterStoryPopups();

} // namespace velmora
