#pragma once

#include "core/boxes/BaseScene.h"
#include "engine/Maths.h"
#include "engine/scene/Templates.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

class AnimPointUI;
class Button;
class HScrollController;
class Image;
class Piece;
class Text;

enum class EmojiGame { Fun = 0, Sad = 1, Think = 2 };

/// The screen of a picture level: the bar with the region's progress, the hint and shuffle buttons, and the win
/// screen with next, replay and save-picture.
class GameScene : public BaseScene {
public:
    static constexpr float ProgressTime = 0.4f;
    static constexpr float FullProgress = 0.95f;
    static constexpr float WinButtonsDelay = 1.3f;
    static constexpr float WinButtonsFade = 0.3f;

    Ref<SceneObject> contentInScrollView;
    std::function<Ref<Piece>(SceneObject& parent)> templatePiece;
    Ref<HScrollController> controller;
    Ref<SceneObject> blockRaycast;
    Ref<SceneObject> maskLevel;
    Ref<SceneObject> canvasGame;
    /// The strip's panel, which fades away at the win.
    Ref<Image> stripPanel;

    Ref<Button> hintBtn;
    Ref<Button> shuffeBtn;
    Ref<Button> settingBtn;
    Ref<Button> homeBtn;
    Ref<Button> nextLv;
    Ref<Button> replayLv;
    Ref<Button> saveImageBtn;
    Ref<SceneObject> saveImageObj;
    Ref<SceneObject> youSaveSuccessfullyTextObj;
    /// Says where the saved picture went.
    Ref<SceneObject> savedWhereObj;
    Ref<Text> savedWhereText;
    Ref<SceneObject> pieceCountObj;
    Ref<Text> numberPiece;
    Ref<Text> titleText;
    Ref<SceneObject> winUI;
    Ref<Text> txtHint;
    Ref<SceneObject> iconAdsHint;
    Ref<Text> txtShuffe;
    Ref<SceneObject> iconAdsShuffe;
    Ref<SceneObject> fillProgressObj;
    /// A gift milestone's marker, made under `fillProgressObj`.
    Template<> giftTemplate;
    Ref<Image> fillProgress;
    Ref<Text> txtPoint;
    Ref<AnimPointUI> animPoint;
    Ref<SceneObject> posSpawn;
    std::vector<Ref<SceneObject>> emoji1Objs;
    std::vector<Ref<SceneObject>> emoji2Objs;
    bool isStoryMode = false;

    void Init();
    void InitEmoji();
    void SetTextHint();
    void SetTextShuffe();
    void SetFillProgress(float progress);
    /// Pulses the hint button until it is called again with false.
    void FocusOnHintBtn(bool value);
    /// A marker at `indx` of `count` along the bar; null without a template.
    Ref<SceneObject> CreateGift(int count, int indx);
    void PlayEmoji(EmojiGame emoji);

    void OnClickCheckHint();
    void OnClickCheckShuffe();
    void OnClickSetting();
    void OnClickNextLevel();
    void OnClickReplay();
    void OnClickBackHomeScene();
    void OnClickSaveImage();
    void SaveFinalImageToGallery();

    /// The win's hand-over: the points, then `finishScaleAction`.
    void ScaleLevelWin(std::function<void()> finishScaleAction, int point);
    void SetPointLevel(int point);
    void WinScene();
    /// A message that rises from `from` and fades.
    void FlyText(const SceneObject& from, const std::string& text, Color color);

    /// The back key leaves a level only through its buttons.
    void OnEscapeWhenStackBoxEmpty() override {}

protected:
    void OnQuit() override;

private:
    void FadeInWinButton(Button& button, std::function<void()> then);
    void ShowWhereSaved();

    bool _isWatchSaveVideoAds = false;
    bool enableHintFocus = true;
    /// The win buttons' labels hide until the win, and then come back in their own colours.
    std::vector<std::pair<Ref<Text>, Color>> labelColours;
};

} // namespace velmora
