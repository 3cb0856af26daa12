#pragma once

#include "foundations/pools/BasePooling.h"

namespace velmora {

class Button;
class Image;
class SkeletonView;
class Text;

/// A step's button: its picture, its price in pieces, and a glow that invites a press.
class BtnSelectStep : public GameTool::BasePooling {
public:
    static constexpr float Size = 170;
    /// The looping glow that invites a press.
    static constexpr char AuraAnimation[] = "aura";
    static constexpr double VanishDelay = 2.5;
    static constexpr float SwellScale = 1.1f;
    static constexpr float SwellTime = 0.2f;
    static constexpr float VanishTime = 0.5f;

    Ref<Button> chooseBtn;
    bool playerHasToPlay = false;
    Ref<Image> icon;
    /// Where paid pieces land; its size is theirs when they do.
    Ref<SceneObject> jigsawIcon;
    /// Pieces still to pay; 0 once a mini step is paid.
    int jigsawNeed = 0;
    Ref<Text> jigsawText;
    int id = 0;
    int specialId = 0;
    int wayIn = 1;
    /// The price; hidden once the step is paid.
    Ref<SceneObject> jigsawGroup;
    Ref<SkeletonView> skeleton;

    void SetStepData(bool haveToPlay, int jigsawNumber);
    void SettingStepBtn(bool haveToPlay, int jigsawNumber) { SetStepData(haveToPlay, jigsawNumber); }
    /// Pays for the step when the player holds enough pieces, and otherwise says how to get more.
    void SelectStep();
    /// A moment after its pieces have gone in, the button swells and vanishes.
    void OnJigsawAnimComplete();

protected:
    void OnCreate() override;
};

} // namespace velmora
