#pragma once

#include "core/boxes/BaseScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

#include <vector>

namespace velmora {

class AnimPointUI;
class Button;
class Image;
class Text;

/// One marker of the progress bar: a dot that shows a tick once its step is done.
class StoryStepUIStatus : public Component {
public:
    Ref<SceneObject> doneImageObj;
};

/// The chapter's progress: a bar that fills as steps are done, with a marker for each.
class StoryProgressController : public Component {
public:
    static constexpr float FillTime = 0.4f;
    static constexpr float FullEnough = 0.95f;

    Ref<Image> fillBarImage;
    std::vector<Ref<StoryStepUIStatus>> statuses;

    void Init(int total);
    /// The fill reaches done / (total - 1), so that the last marker fills the bar a step early.
    void SetProgress(int done, int total);
};

/// The fill the bar moves to after `done` of `total` steps.
float StoryFill(int done, int total);

/// The story scene's screen: the bar, the settings and home buttons, the picture, and the win.
class StoryGameScene : public BaseScene {
public:
    static constexpr float BadgeTime = 0.25f;
    static constexpr double DoneSoundDelay = 0.5;
    static constexpr float PictureShrink = 1.125f;
    static constexpr float PictureShrinkTime = 0.5f;
    static constexpr float WinFadeDelay = 1.3f;
    static constexpr float WinFadeTime = 0.3f;
    static constexpr float NextPulse = 1.25f;
    static constexpr float NextPulseTime = 0.5f;
    static constexpr int ChristmasSteps = 10;
    static constexpr int ChristmasChapter = 99;

    /// Swallows every press while a step is paid for, and after the next button.
    Ref<SceneObject> blockRaycast;
    Ref<Button> nextLv, replayLv, homeBtn;
    Ref<Button> tapToContinue;
    Ref<Button> saveImageBtn;
    Ref<SceneObject> saveImageObj, youSaveSuccessfullyTextObj;
    Ref<Button> settingBtn, backToHomeBtn;
    /// Holds the chapter's picture.
    Ref<SceneObject> levelParentCanvas;
    Ref<SceneObject> doneImage, weldoneImage;
    Ref<Image> circleEndImg;
    Ref<SceneObject> winUI, continueUI;
    Ref<Image> viewPort;
    Ref<SceneObject> chatBox, UIBot;
    Ref<Text> txtHint;
    Ref<SceneObject> iconAdsHint;
    Ref<StoryProgressController> progressController;
    Ref<SceneObject> rectMask, rectMid;
    Ref<Text> txtPoint;
    Ref<AnimPointUI> animPoint;
    Ref<SceneObject> posSpawn;
    std::vector<Template<>> emojiFunTemplates, emojiThinkTemplates;
    std::vector<Ref<SceneObject>> Emotions;
    /// Where flying effects go, above the picture.
    Ref<SceneObject> effectLayer;

    void Init();
    void OnClickSetting();
    void OnClickBackHomeScene();
    void BackToStoryMenu();
    void OnClickNextLevel();
    void OnClickReplay();
    /// Takes a hint, or offers an advert for one. The story has no hint of its own, so its screen shows no button.
    void OnClickCheckHint();
    void SetTextHint();
    /// Saves the finished picture. The story's chapters have none, so its screen shows no button.
    void OnClickSaveImage();
    void SaveFinalImageToGallery();
    void PlayEmoji(int emoji);
    void ClearAllEmotion();
    Routine Win();
    void WinScene();
    Routine OnLevelLose();
    /// The back key does nothing here.
    void OnEscapeWhenStackBoxEmpty() override {}
    void FocusOnHintBtn(bool /*value*/) {}
    /// Whether replay can open a chapter: it must name one that exists, and the win must have moved on to it.
    static bool CanReplay(int chapterShown, int chapters, bool christmas);

private:
    void FadeInWinButton(Button& button, Action<> then);
    void FlyText(const SceneObject& from, const std::string& text);

    bool _isWatchSaveVideoAds = false;
    bool firstCompletion = false;
};

} // namespace velmora
