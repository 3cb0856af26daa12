#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Templates.h"
#include "jigsaw/menus/MenuController.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "jigsaw/services/SettingsService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The jigsaw mode's own main menu: a home, a categories and a settings tab that slide into each other, a screen for
/// one category, and a prompt. The game starts its puzzles from the home screen's list instead, so nothing leads here
/// but `--scene JigsawMainMenu`, and the tiles that would start a puzzle do nothing.
namespace velmora {

class AspectRatioFitter;
class Button;
class PositionTween;
class RawImage;
class Text;
class ValueTween;

/// The menu's controller, which also holds the catalogue that its screens show.
class MainMenuController : public MenuController {
public:
    static constexpr int HomeTabRandomPuzzleCount = 6;

    std::shared_ptr<CategoriesRepository> categoriesRepository;
};

/// One of the tabs. The tabs must be the controller's first overlays, in their order.
class TabOverlay : public MenuOverlay {
public:
    int tabIndex = 0;
    std::vector<Ref<TabOverlay>> tabs;
    Ref<PositionTween> positionTween;
    Event<bool> OnStateChanged;

    void Open() override;
    void Close(bool animate) override;
    /// The back key does nothing on a tab.
    void OnBack() override {}

    /// Only from the current tab: slides the other way from where `targetTabIndex` lies.
    void OpenTabIndex(int targetTabIndex);
    void OpenRight(int index);
    void OpenLeft(int index);
    /// The tab's slide runs from one side of its width to its place.
    void AdjustPositionFrom(bool left);

protected:
    void OnCreate() override;
    void Start() override;
};

class HomeTab : public TabOverlay {};
class SettingsTab : public TabOverlay {};

class CategoryWidget;
class PuzzleItemWidget;
class PuzzleSettingWidget;

class CategoriesTab : public TabOverlay {
public:
    Template<CategoryWidget> categoryTemplate;
    Ref<SceneObject> categoriesParent;

    void LoadCategories();

protected:
    void Start() override;
};

/// The puzzles of one category, each with a button for each of its sizes.
class CategoryOverlay : public MenuOverlay {
public:
    Ref<Text> categoryName;
    Template<PuzzleItemWidget> puzzleWidgetTemplate;
    Ref<SceneObject> puzzlesParent;
    const CategoryObject* categoryObject = nullptr;
    std::vector<Ref<PuzzleItemWidget>> puzzleWidgets;

    void OpenCategory(const CategoryObject& category);
    void LoadCategory();
};

/// A question with up to two answers.
class PromptOverlay : public MenuOverlay {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> accept;
    Ref<Text> reject;
    Ref<Button> acceptButton;
    Ref<Button> rejectButton;
    bool closeOnAccept = false;
    bool closeOnReject = false;
    std::function<void()> OnAccept;
    std::function<void()> OnReject;

    /// An empty text hides its part; empty answers keep their labels but hide their buttons.
    void SetPromptData(const std::string& titleText, const std::string& descriptionText, const std::string& acceptText,
                       const std::string& rejectText, std::function<void()> onAccept, std::function<void()> onReject);
    void SetButtonsEvents(std::function<void()> onAccept, std::function<void()> onReject);
    void CloseOnAccept() { closeOnAccept = true; }
    void CloseOnReject() { closeOnReject = true; }
    void Accept();
    void Reject();
    void OnBack() override { Reject(); }

protected:
    void OnCreate() override;
};

/// A tab's button, which grows while its tab is open.
class OpenTabButton : public Component {
public:
    Ref<MenuController> menuController;
    int tabIndex = 0;
    Ref<Button> button;
    Ref<TabOverlay> targetTab;
    Ref<TweenBase> stateTween;
    Event<OpenTabButton&, bool> OnStateChanged;

    float TweenDuration() const;
    void OnClick();

protected:
    void OnCreate() override;

private:
    void OnTabStateChanged(bool state);
};

/// The highlight behind the tab buttons: its leading edge reaches the new button first, the other follows.
class TabButtonBg : public Component {
public:
    Ref<ValueTween> leftValueTween;
    Ref<ValueTween> rightValueTween;
    float trailingSideSlowerBy = 0.2f;
    Ref<SceneObject> rectTransform;
    std::vector<Ref<OpenTabButton>> openTabButtons;
    Ref<OpenTabButton> currentButton;
    int lastButtonIndex = -1;

protected:
    void OnCreate() override;

private:
    void OnButtonStateChanged(OpenTabButton& button, bool state);
    Routine Follow();
    /// The button's edges in the highlight's parent.
    std::pair<float, float> Targets() const;
    void SetLeft(float value);
    void SetRight(float value);

    float left = 0;
    float right = 0;
};

class CategoryWidget : public MenuWidget {
public:
    Ref<Text> nameLabel;
    Ref<Text> progressLabel;
    Ref<RawImage> icon;
    Ref<AspectRatioFitter> iconAspectRatioFitter;
    Ref<Button> button;
    const CategoryObject* category = nullptr;
    std::shared_ptr<PuzzleInfoObject> puzzleInfoObject;

    void SetCategoryData(const CategoryObject& value);
    void UpdateWidget() override;
    void OnClick();

protected:
    void OnCreate() override;
};

class PuzzleItemWidget : public Component {
public:
    Ref<RawImage> icon;
    Template<PuzzleSettingWidget> puzzleSettingsTemplate;
    Ref<SceneObject> settingsParent;
    Ref<Button> button;
    Ref<AspectRatioFitter> iconAspectRatioFitter;
    std::vector<Ref<PuzzleSettingWidget>> puzzleSettingsWidgets;

    const std::shared_ptr<PuzzleInfoObject>& PuzzleInfo() const { return puzzleInfo; }
    void SetPuzzleInfo(std::shared_ptr<PuzzleInfoObject> info);
    void LoadPuzzleSettings(const PuzzleInfoObject& info);
    int PuzzleSeed() const { return puzzleInfo ? puzzleInfo->seed : 0; }
    std::string PuzzleId() const { return puzzleInfo ? puzzleInfo->id : std::string(); }
    void OnButtonClick();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<PuzzleInfoObject> puzzleInfo;
};

class PuzzleSettingWidget : public Component {
public:
    Ref<Text> label;
    Ref<Button> button;
    Ref<PuzzleItemWidget> puzzleItemWidget;
    Ref<MenuController> menuController;
    PuzzleSettingsObject puzzleSettingsObject;

    void SetPuzzleSettings(const PuzzleSettingsObject& settings);
    /// Asks whether to load a saved game of this size; without one it does nothing.
    void OpenPuzzle();
    void LoadPuzzle(bool /*tryLoad*/) {}

protected:
    void OnCreate() override;
};

/// A tile that would start a puzzle at a size.
class PlayRadomWidget : public Component {
public:
    Ref<RawImage> icon;
    Ref<Text> puzzleSettingLabel;
    Ref<AspectRatioFitter> iconAspectRatioFitter;
    Ref<SceneObject> rectTransform;
    Ref<Button> button;
    std::shared_ptr<PuzzleInfoObject> puzzleInfoObject;
    PuzzleSettings puzzleSetting;

    virtual bool LoadSavedGame() const { return false; }
    virtual void UpdateData(std::shared_ptr<PuzzleInfoObject> info, const PuzzleSettings& settings);
    /// Covers the tile with the picture, keeping its shape.
    void UpdateIconSize();
    void OnClick() {}

protected:
    void OnCreate() override;
};

class ContinuePlayingWidget : public PlayRadomWidget {
public:
    Ref<Text> progressLabel;

    bool LoadSavedGame() const override { return true; }
    using PlayRadomWidget::UpdateData;
    void UpdateData(std::shared_ptr<PuzzleInfoObject> info, const PuzzleSettings& settings, int progress);
};

class PuzzleProgressWidget : public Component {
public:
    Ref<Text> label;

    void SetValue(int value);
};

/// The saved games, each with how far it got. Saves that name a puzzle or size that is gone are deleted.
class ContinuePlayingSection : public MenuWidget {
public:
    Template<ContinuePlayingWidget> continueWidgetTemplate;
    Ref<SceneObject> widgetsParent;
    std::vector<Ref<ContinuePlayingWidget>> widgets;

    void UpdateWidget() override;
};

/// Up to six puzzles and sizes that have not been started, at random.
class PickRandomSection : public MenuWidget {
public:
    Template<PlayRadomWidget> playRandomTemplate;
    Ref<SceneObject> widgetsParent;
    std::vector<Ref<PlayRadomWidget>> widgets;

    void UpdateWidget() override;
};

/// An option's switch, with its explanation behind the info button.
class SettingsOptionWidget : public MenuWidget {
public:
    SettingsOptions setting = SettingsOptions::FreeSnap;
    Ref<TweenBase> toggleTween;
    Ref<Button> infoButton;
    Ref<Button> button;

    void UpdateWidget() override;
    void OnClick();
    void OnInfoClick();
    std::string GetTitleForSetting() const;
    std::string GetDescriptionForSetting() const;

protected:
    void OnCreate() override;

private:
    void OnSettingChanged(SettingsOptions option, bool value);
};

/// The catalogue that the menu's screens show.
const CategoriesRepository& MenuCatalogue(const SceneObject& inside);

void RegisterJigsawMainMenu();

} // namespace velmora
