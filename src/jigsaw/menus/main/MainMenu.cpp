/*
 * Drives a tabbed menu whose screens build their tiles at run time from a shared catalogue and
 * from the saved games. A tab click goes from the button to the current tab, which sets both
 * slides, closes itself and opens the target; the tabs' state events then come back to resize the
 * buttons and move the highlight. Lists are rebuilt by destroying their old widgets, while the
 * sections of saved and random puzzles keep their tiles and hide the surplus. Questions go through
 * one prompt overlay, which has to be filled before it is opened. Settings changes travel through
 * the settings service, whose event moves the switches.
 */
#include "jigsaw/menus/main/MainMenu.h"

#include "engine/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/menus/TweenBase.h"
#include "jigsaw/services/AudioService.h"
#include "jigsaw/services/SaveGameService.h"
#include "platform/Log.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr float ClickVolume = 0.4f;

// Without an audio service the click is silent and the caller carries on.
void MenuClick()
{
    if (const auto audio = AudioService::Instance()) {
        audio->PlaySfx("menu-click", ClickVolume, -1);
    }
}

// Columns come first: 6 columns and 4 rows give "6*4".
std::string SizeLabel(const PuzzleSettings& settings)
{
    return std::to_string(settings.columns) + "*" + std::to_string(settings.rows);
}

// A puzzle without a picture still has its null texture passed on, so the icon drops what it
// showed before, but the fitter keeps its last ratio.
void ShowPicture(RawImage& icon, AspectRatioFitter* fitter, const PuzzleInfoObject& puzzle)
{
    const auto picture = puzzle.Thumbnail();
    icon.SetTexture(picture);
    // The height check guards the division, and the casts keep the fraction: 400 by 300 gives
    // about 1.33, where whole numbers would give 1.
    if (fitter && picture && picture->Size().y > 0) {
        fitter->SetRatio(float(picture->Size().x) / float(picture->Size().y));
    }
}

Ref<PromptOverlay> PromptOf(MenuController& controller)
{
    return controller.GetOverlay<PromptOverlay>();
}

// Tolerates entries that are already empty, and clears the list so that no reference to a
// destroyed widget stays behind for the next rebuild.
template <class T>
void DestroyAll(std::vector<Ref<T>>& items)
{
    for (const auto& item : items) {
        if (item) {
            item->Object().Destroy();
        }
    }
    items.clear();
}

} // namespace

// Looks upward from `inside`, so it works only for objects placed under the main menu's
// controller. A missing controller or catalogue throws instead of giving an empty result. The
// reference points into the repository that the controller holds, so it must not outlive that.
const CategoriesRepository& MenuCatalogue(const SceneObject& inside)
{
    const auto controller = inside.GetInParents<MainMenuController>();
    if (!controller || !controller->categoriesRepository) {
        throw std::logic_error("a menu screen outside a main menu with a catalogue");
    }
    return *controller->categoriesRepository;
}

// Tabs.

void TabOverlay::OnCreate()
{
    MenuOverlay::OnCreate();
    positionTween = Object().Get<PositionTween>();
}

void TabOverlay::Start()
{
    MenuOverlay::Start();
    // A default tab reports itself as open here, so its button and the highlight take up their
    // state without a call to `Open`.
    if (isDefault) {
        OnStateChanged(true);
    }
    if (Controller()) {
        tabs = Controller()->GetOverlays<TabOverlay>();
        // The tab finds its own place among the controller's tabs, and this index is what decides
        // the direction of a slide. A tab missing from the list would get the list's size as its
        // index.
        const auto self = std::ranges::find_if(tabs, [this](const auto& tab) { return tab.Get() == this; });
        tabIndex = int(self - tabs.begin());
    }
}

// The event is raised before the base class opens the tab and is skipped when it is open already,
// so listeners hear of changes and not of repeats. `Close` mirrors this.
void TabOverlay::Open()
{
    if (!IsOpened()) {
        OnStateChanged(true);
    }
    MenuOverlay::Open();
}

void TabOverlay::Close(bool animate)
{
    if (IsOpened()) {
        OnStateChanged(false);
    }
    MenuOverlay::Close(animate);
}

// Higher indices lie to the right. From tab 0 to tab 2 this calls `OpenRight`, from 2 to 1
// `OpenLeft`. A tab that is not the current one ignores the request, as does a request for the tab
// itself.
void TabOverlay::OpenTabIndex(int targetTabIndex)
{
    if (!IsCurrent() || targetTabIndex == tabIndex) {
        return;
    }
    if (targetTabIndex > tabIndex) {
        OpenRight(targetTabIndex);
    } else {
        OpenLeft(targetTabIndex);
    }
}

// Both slides are set before either overlay changes, since closing and opening may start the
// tweens. This tab's outer end is put on the left and the target's on the right, so the two move
// the same way. One `index` serves both `tabs` and the controller's overlays, which holds only
// while the tabs are the controller's first overlays.
void TabOverlay::OpenRight(int index)
{
    AdjustPositionFrom(true);
    tabs.at(std::size_t(index))->AdjustPositionFrom(false);
    CloseSelf(true);
    Controller()->OpenOverlay(index);
}

void TabOverlay::OpenLeft(int index)
{
    AdjustPositionFrom(false);
    tabs.at(std::size_t(index))->AdjustPositionFrom(true);
    CloseSelf(true);
    Controller()->OpenOverlay(index);
}

// `from` is the place off screen and `to` the resting place. A tab 800 wide gets -800 for the left
// side and 800 for the right. The width is read at each call, so a resized tab slides its full
// present width.
void TabOverlay::AdjustPositionFrom(bool left)
{
    if (positionTween) {
        const float width = Object().Size().x;
        positionTween->from = {left ? -width : width, 0};
        positionTween->to = {0, 0};
    }
}

void CategoriesTab::Start()
{
    TabOverlay::Start();
    LoadCategories();
}

// Safe to call again, as the old widgets go first. Each widget keeps a pointer to its category, so
// the catalogue's categories must stay where they are while the widgets exist.
void CategoriesTab::LoadCategories()
{
    DestroyAll(Widgets());
    for (const auto& category : MenuCatalogue(Object()).categories) {
        const auto widget = Instantiate(categoryTemplate, *categoriesParent);
        widget->SetCategoryData(category);
        Widgets().push_back(widget);
    }
}

// Keeps the address of `category`, not a copy, so the category must outlive its use here. The
// tiles are built before the overlay opens, so it does not appear with the last category's
// puzzles.
void CategoryOverlay::OpenCategory(const CategoryObject& category)
{
    categoryObject = &category;
    LoadCategory();
    Controller()->OpenOverlay(*this);
}

void CategoryOverlay::LoadCategory()
{
    // Nothing has been chosen before the first `OpenCategory`, and then there is nothing to build.
    if (!categoryObject) {
        return;
    }
    categoryName->SetText(categoryObject->Name());
    DestroyAll(puzzleWidgets);
    for (const auto& puzzle : categoryObject->categoryObject.puzzles) {
        const auto tile = Instantiate(puzzleWidgetTemplate, *puzzlesParent);
        tile->SetPuzzleInfo(puzzle);
        puzzleWidgets.push_back(tile);
    }
}

// The prompt.

void PromptOverlay::OnCreate()
{
    MenuOverlay::OnCreate();
    if (acceptButton) {
        acceptButton->onClick.Add(this, &PromptOverlay::Accept);
    }
    if (rejectButton) {
        rejectButton->onClick.Add(this, &PromptOverlay::Reject);
    }
}

// Both buttons and all four labels must be set, though `OnCreate` accepts missing buttons. Each
// call replaces both answers' callbacks, so none from an earlier question can run. The close flags
// are not touched here; callers set them separately.
void PromptOverlay::SetPromptData(const std::string& titleText, const std::string& descriptionText,
                                  const std::string& acceptText, const std::string& rejectText,
                                  std::function<void()> onAccept, std::function<void()> onReject)
{
    title->SetText(titleText);
    description->Object().SetActive(!descriptionText.empty());
    if (!descriptionText.empty()) {
        description->SetText(descriptionText);
    }
    if (!rejectText.empty()) {
        reject->SetText(rejectText);
    }
    if (!acceptText.empty()) {
        accept->SetText(acceptText);
    }
    SetButtonsEvents(std::move(onAccept), std::move(onReject));
    rejectButton->Object().SetActive(!rejectText.empty());
    acceptButton->Object().SetActive(!acceptText.empty());
}

void PromptOverlay::SetButtonsEvents(std::function<void()> onAccept, std::function<void()> onReject)
{
    OnAccept = std::move(onAccept);
    OnReject = std::move(onReject);
}

// An answer with no callback closes the prompt by itself. With a callback, the prompt stays open
// unless `closeOnAccept` was set, which lets the callback decide what comes next. The flag is good
// for one answer, as it is cleared at the end.
void PromptOverlay::Accept()
{
    MenuClick();
    if (OnAccept) {
        OnAccept();
        if (closeOnAccept) {
            CloseSelf(true);
        }
    } else {
        CloseSelf(true);
    }
    closeOnAccept = false;
}

// Follows the same rules as `Accept`, with its own callback and flag. The back key comes through
// here too, so it counts as a rejection even when the reject button is hidden.
void PromptOverlay::Reject()
{
    MenuClick();
    if (OnReject) {
        OnReject();
        if (closeOnReject) {
            CloseSelf(true);
        }
    } else {
        CloseSelf(true);
    }
    closeOnReject = false;
}

// Tab buttons and their highlight.

void OpenTabButton::OnCreate()
{
    button = Object().Get<Button>();
    // A tween that was assigned beforehand wins; otherwise the first one found on the button
    // itself is used.
    if (!stateTween) {
        stateTween = Object().Get<TweenBase>();
    }
    // The index counts only the tab buttons among the earlier siblings, so a highlight or a spacer
    // in the same row does not shift it. With a highlight, then buttons A and B, B gets 1.
    if (const auto* parent = Object().Parent()) {
        tabIndex = 0;
        for (const auto& sibling : parent->Children()) {
            if (sibling.get() == &Object()) {
                break;
            }
            tabIndex += sibling->Get<OpenTabButton>() ? 1 : 0;
        }
    }
    menuController = Object().GetInParents<MenuController>();
    button->onClick.Add(this, &OpenTabButton::OnClick);
    const auto tabs = menuController->GetOverlays<TabOverlay>();
    // Buttons and tabs are matched by order alone. `at` throws when there are more buttons than
    // tabs.
    targetTab = tabs.at(std::size_t(tabIndex));
    targetTab->OnStateChanged.Add(this, &OpenTabButton::OnTabStateChanged);
}

// The highlight takes its own timing from this, so it keeps pace with the button's growth; without
// a tween it is 0.
float OpenTabButton::TweenDuration() const
{
    return stateTween ? stateTween->playbackTime : 0;
}

// The button's tween starts before the event goes on, and the event carries the button itself,
// which lets one listener serve a whole row.
void OpenTabButton::OnTabStateChanged(bool state)
{
    if (stateTween) {
        if (state) {
            stateTween->PlayForward(false);
        } else {
            stateTween->PlayBackward(false);
        }
    }
    OnStateChanged(*this, state);
}

// The request goes to the tab that is open now, not to the target, because the open one has to
// slide out. While some other kind of overlay is current, the click does nothing and makes no
// sound.
void OpenTabButton::OnClick()
{
    const auto current = menuController->CurrentOverlay();
    auto* tab = current ? dynamic_cast<TabOverlay*>(current.Get()) : nullptr;
    if (!tab) {
        return;
    }
    MenuClick();
    tab->OpenTabIndex(tabIndex);
}

void TabButtonBg::OnCreate()
{
    if (!rectTransform) {
        rectTransform = &Object();
    }
    // The highlight must share its parent with the buttons. They are collected in sibling order,
    // so comparing two indices later tells which way the highlight moves.
    if (const auto* parent = Object().Parent()) {
        for (const auto& sibling : parent->Children()) {
            if (const auto tabButton = sibling->Get<OpenTabButton>()) {
                openTabButtons.push_back(tabButton);
                tabButton->OnStateChanged.Add(this, &TabButtonBg::OnButtonStateChanged);
            }
        }
    }
    leftValueTween->onValue.Add(this, &TabButtonBg::SetLeft);
    rightValueTween->onValue.Add(this, &TabButtonBg::SetRight);
}

// Only the opening button matters; the closing one's event is ignored, so one change of tab starts
// one move.
void TabButtonBg::OnButtonStateChanged(OpenTabButton& button, bool state)
{
    if (!state) {
        return;
    }
    currentButton = &button;
    const int index = int(std::ranges::find_if(openTabButtons, [&](const auto& b) { return b.Get() == &button; }) -
                          openTabButtons.begin());
    const float duration = button.TweenDuration();
    if (lastButtonIndex >= 0) {
        // The edge facing the new button takes the button's own duration and the other takes
        // longer, so the highlight stretches and then shrinks. With 0.3 and the default 0.2, a
        // move to the right gives the right edge 0.3 and the left 0.5.
        const bool movingRight = index > lastButtonIndex;
        rightValueTween->playbackTime = movingRight ? duration : duration + trailingSideSlowerBy;
        leftValueTween->playbackTime = movingRight ? duration + trailingSideSlowerBy : duration;
    } else {
        // The first button: straight there.
        const auto [leftTarget, rightTarget] = Targets();
        SetLeft(leftTarget);
        SetRight(rightTarget);
        // `Follow` begins from the previous targets, so the first move needs them set by hand; it
        // then starts and ends at the same button.
        leftValueTween->to = leftTarget;
        rightValueTween->to = rightTarget;
    }
    lastButtonIndex = index;
    // An earlier `Follow` would go on writing the same tweens' targets, so it is stopped before a
    // new one starts.
    StopAllRoutines();
    StartRoutine(Follow());
}

// A button's local position is relative to the parent it shares with the highlight. A rectangle
// centred at 100 and 80 wide gives the edges 60 and 140.
std::pair<float, float> TabButtonBg::Targets() const
{
    const auto& target = currentButton->Object();
    const float centre = target.LocalPosition().x + target.LocalRect().Center().x;
    const float extent = target.Size().x / 2;
    return {centre - extent, centre + extent};
}

Routine TabButtonBg::Follow()
{
    // The old targets become the starting points, which has to happen before `Targets` overwrites
    // them.
    leftValueTween->from = leftValueTween->to;
    rightValueTween->from = rightValueTween->to;
    std::tie(leftValueTween->to, rightValueTween->to) = Targets();
    leftValueTween->PlayForward(true);
    rightValueTween->PlayForward(true);
    // The buttons change size during the move, so the targets are measured again every frame.
    // `TypedTween::Apply` reads `to` at every step, so a running tween takes up the new value
    // without a restart.
    while (leftValueTween->IsPlaying() || rightValueTween->IsPlaying()) {
        co_await NextFrame();
        if (currentButton) {
            std::tie(leftValueTween->to, rightValueTween->to) = Targets();
        }
    }
}

// Position and width are written together, because moving the left edge alone would carry the
// right one along.
void TabButtonBg::SetLeft(float value)
{
    left = value;
    // Only the edges move; the height stays as built.
    rectTransform->SetAnchoredPosition({left, rectTransform->AnchoredPosition().y});
    // The edges run on separate tweens and may cross for a while. With left at 120 and right at
    // 100 the width is held at 0 instead of going to -20.
    rectTransform->SetSizeDelta({std::max(0.0f, right - left), rectTransform->SizeDelta().y});
}

// The highlight is placed by its left edge, so a new right edge changes just the width, which
// `SetLeft` works out.
void TabButtonBg::SetRight(float value)
{
    right = value;
    SetLeft(left);
}

// Categories and puzzles.

void CategoryWidget::OnCreate()
{
    MenuWidget::OnCreate();
    button->onClick.Add(this, &CategoryWidget::OnClick);
    if (icon) {
        iconAspectRatioFitter = icon->Object().Get<AspectRatioFitter>();
    }
}

// The category is kept by address, so it must outlive the widget. Its first puzzle lends the
// picture.
void CategoryWidget::SetCategoryData(const CategoryObject& value)
{
    category = &value;
    const auto& puzzles = value.categoryObject.puzzles;
    puzzleInfoObject = puzzles.empty() ? nullptr : puzzles.front();
    // A category without puzzles shows its name over an empty frame.
    icon->Object().SetActive(puzzleInfoObject != nullptr);
    if (puzzleInfoObject) {
        ShowPicture(*icon, iconAspectRatioFitter.Get(), *puzzleInfoObject);
    }
    UpdateWidget();
}

void CategoryWidget::UpdateWidget()
{
    // `UpdateWidget` can run before any category is given, and the label then stays as it is.
    if (category) {
        nameLabel->SetText(category->Name());
    }
}

// The category screen is reached through the controller of the overlay this widget sits in; a
// widget without an overlay or a category only clicks.
void CategoryWidget::OnClick()
{
    MenuClick();
    if (const auto overlay = Overlay(); overlay && category) {
        overlay->Controller()->GetOverlay<CategoryOverlay>()->OpenCategory(*category);
    }
}

void PuzzleItemWidget::OnCreate()
{
    if (icon) {
        iconAspectRatioFitter = icon->Object().Get<AspectRatioFitter>();
    }
    button->onClick.Add(this, &PuzzleItemWidget::OnButtonClick);
}

// `info` must not be null, as it is dereferenced at once for the picture and the sizes.
void PuzzleItemWidget::SetPuzzleInfo(std::shared_ptr<PuzzleInfoObject> info)
{
    puzzleInfo = std::move(info);
    ShowPicture(*icon, iconAspectRatioFitter.Get(), *puzzleInfo);
    LoadPuzzleSettings(*puzzleInfo);
}

void PuzzleItemWidget::LoadPuzzleSettings(const PuzzleInfoObject& info)
{
    DestroyAll(puzzleSettingsWidgets);
    for (const auto& option : info.options) {
        const auto sizeButton = Instantiate(puzzleSettingsTemplate, *settingsParent);
        sizeButton->SetPuzzleSettings(option);
        puzzleSettingsWidgets.push_back(sizeButton);
    }
}

// A click on the tile itself stands for its first size, and does nothing for a puzzle without
// sizes.
void PuzzleItemWidget::OnButtonClick()
{
    if (!puzzleSettingsWidgets.empty()) {
        puzzleSettingsWidgets.front()->OpenPuzzle();
    }
}

void PuzzleSettingWidget::OnCreate()
{
    button->onClick.Add(this, &PuzzleSettingWidget::OpenPuzzle);
    // The puzzle is found through the parents, so a size button must be created below its tile.
    puzzleItemWidget = Object().GetInParents<PuzzleItemWidget>();
    menuController = Object().GetInParents<MenuController>();
}

void PuzzleSettingWidget::SetPuzzleSettings(const PuzzleSettingsObject& settings)
{
    puzzleSettingsObject = settings;
    label->SetText(SizeLabel(settings.puzzleSettings));
}

void PuzzleSettingWidget::OpenPuzzle()
{
    MenuClick();
    if (!puzzleItemWidget || !menuController) {
        return;
    }
    // The save's key joins the size's id and the puzzle's id, in that order. The puzzle's id is
    // read at the click, so it matches what the tile shows then.
    const auto id =
        PuzzleTools::CombineSettingsWithId(puzzleSettingsObject.puzzleSettings.id, puzzleItemWidget->PuzzleId());
    if (!SaveGameService::HaveSaveFile(id)) {
        return;
    }
    const auto prompt = PromptOf(*menuController);
    // The empty lambdas still count as callbacks, so `Accept` and `Reject` would leave the prompt
    // open without the two close flags set next. The empty description hides that line.
    prompt->SetPromptData("Load Game?", "", "Yes", "No", [] {}, [] {});
    prompt->CloseOnAccept();
    prompt->CloseOnReject();
    menuController->OpenOverlay(*prompt);
}

// The home tab's tiles.

void PlayRadomWidget::OnCreate()
{
    button = Object().Get<Button>();
    if (button) {
        button->onClick.Add(this, &PlayRadomWidget::OnClick);
    }
    rectTransform = &Object();
    if (icon) {
        iconAspectRatioFitter = icon->Object().Get<AspectRatioFitter>();
    }
}

// The picture must be set before `UpdateIconSize`, which reads the icon's texture to find its
// shape.
void PlayRadomWidget::UpdateData(std::shared_ptr<PuzzleInfoObject> info, const PuzzleSettings& settings)
{
    puzzleInfoObject = std::move(info);
    puzzleSetting = settings;
    ShowPicture(*icon, iconAspectRatioFitter.Get(), *puzzleInfoObject);
    puzzleSettingLabel->SetText(SizeLabel(settings));
    UpdateIconSize();
}

void PlayRadomWidget::UpdateIconSize()
{
    const auto picture = icon->GetTexture();
    if (!picture || picture->Size().y == 0) {
        return;
    }
    const float aspect = float(picture->Size().x) / float(picture->Size().y);
    const Vec2 tile = rectTransform->Size();
    // Scales by the side that leaves no gap. A tile of 200 by 100 with a square picture has 2 > 1,
    // so the icon becomes 200 by 200 and runs over in height. With a picture of aspect 3 it
    // becomes 300 by 100 and runs over in width.
    const Vec2 size = tile.x / tile.y > aspect ? Vec2{tile.x, tile.x / aspect} : Vec2{tile.y * aspect, tile.y};
    icon->Object().SetSize(size);
}

// An overload beside the inherited virtual one, not an override, so a call through the base type
// with two arguments leaves the percentage unchanged.
void ContinuePlayingWidget::UpdateData(std::shared_ptr<PuzzleInfoObject> info, const PuzzleSettings& settings,
                                       int progress)
{
    progressLabel->SetText(std::to_string(progress) + "%");
    PlayRadomWidget::UpdateData(std::move(info), settings);
}

void PuzzleProgressWidget::SetValue(int value)
{
    label->SetText(std::to_string(value) + "%");
}

void ContinuePlayingSection::UpdateWidget()
{
    const auto& catalogue = MenuCatalogue(Object());
    // `option` points into the puzzle's own list of sizes; the shared pointer beside it keeps that
    // puzzle alive for as long as the entry exists.
    struct Found {
        std::shared_ptr<PuzzleInfoObject> puzzle;
        const PuzzleSettingsObject* option;
        int progress;
    };
    std::vector<Found> saves;
    for (const auto& saved : SaveGameService::GetAllSavedGames()) {
        const auto puzzle = catalogue.FindPuzzleInfoById(saved.puzzleId);
        // A null option covers both a puzzle that is gone and a size it no longer has, so one
        // check handles the two.
        const auto* option = puzzle ? puzzle->FindSettings(saved.settingsId) : nullptr;
        if (!option) {
            Log::Warning("Save file points to settings option that is not present on any puzzle. Removing corrupt "
                         "save file");
            SaveGameService::DeleteSavedGameData(PuzzleTools::CombineSettingsWithId(saved.settingsId, saved.puzzleId));
            continue;
        }
        saves.push_back({puzzle, option,
                         PuzzleTools::GetProgress(saved, option->puzzleSettings.columns, option->puzzleSettings.rows)});
    }
    Object().SetActive(!saves.empty());
    if (saves.empty()) {
        return;
    }
    // The pool only grows. With 5 tiles and 3 saves, the first three are filled and the last two
    // hidden, ready for a later update.
    while (widgets.size() < saves.size()) {
        widgets.push_back(Instantiate(continueWidgetTemplate, *widgetsParent));
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        widgets[i]->Object().SetActive(i < saves.size());
        if (i < saves.size()) {
            widgets[i]->UpdateData(saves[i].puzzle, saves[i].option->puzzleSettings, saves[i].progress);
        }
    }
}

void PickRandomSection::UpdateWidget()
{
    struct Candidate {
        std::shared_ptr<PuzzleInfoObject> puzzle;
        std::vector<PuzzleSettingsObject> options;
    };
    std::vector<Candidate> candidates;
    for (const auto& puzzle : MenuCatalogue(Object()).AllPuzzles()) {
        // A puzzle may be listed more than once in the catalogue; comparing the pointers keeps it
        // from getting extra chances in the draw. Its sizes are copied, so the erasing below
        // leaves the catalogue alone.
        const bool seen = std::ranges::any_of(candidates, [&](const auto& c) { return c.puzzle == puzzle; });
        if (!seen) {
            candidates.push_back({puzzle, puzzle->options});
        }
    }
    for (const auto& saved : SaveGameService::GetAllSavedGames()) {
        // Removes just the size that was started, so a puzzle with saves can still be offered at
        // its other sizes.
        for (auto& candidate : candidates) {
            if (candidate.puzzle->id == saved.puzzleId) {
                std::erase_if(candidate.options,
                              [&](const auto& option) { return option.puzzleSettings.id == saved.settingsId; });
            }
        }
        std::erase_if(candidates, [](const auto& candidate) { return candidate.options.empty(); });
    }
    // All tiles are hidden first and shown again one by one, which leaves the surplus hidden when
    // fewer candidates remain than last time.
    for (const auto& widget : widgets) {
        widget->Object().SetActive(false);
    }
    Object().SetActive(!candidates.empty());
    for (int pick = 0; pick < MainMenuController::HomeTabRandomPuzzleCount && !candidates.empty(); ++pick) {
        std::vector<float> keys;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            keys.push_back(Random::Shared().Value());
        }
        // Each candidate draws a key and the smallest wins, which gives them equal chances. Keys
        // of 0.7, 0.2 and 0.9 choose index 1.
        const auto chosen = std::size_t(std::ranges::min_element(keys) - keys.begin());
        // One pass adds at most one tile, so a new one always lands at index `pick`. It is added
        // before `tile` refers into the vector, since growing the vector could move its elements.
        if (std::size_t(pick) >= widgets.size()) {
            widgets.push_back(Instantiate(playRandomTemplate, *widgetsParent));
        }
        const auto& tile = widgets[std::size_t(pick)];
        tile->Object().SetActive(true);
        auto& candidate = candidates[chosen];
        // Only the puzzle is random; the size is the first one left in its list. The tile gets its
        // data before the erasing below, which ends the life of that option and perhaps of the
        // candidate.
        tile->UpdateData(candidate.puzzle, candidate.options.front().puzzleSettings);
        // Taking out the used size means no puzzle and size appear twice in one round, though the
        // same puzzle can return at its next size.
        candidate.options.erase(candidate.options.begin());
        if (candidate.options.empty()) {
            candidates.erase(candidates.begin() + std::ptrdiff_t(chosen));
        }
    }
}

// Options.

void SettingsOptionWidget::OnCreate()
{
    MenuWidget::OnCreate();
    button->onClick.Add(this, &SettingsOptionWidget::OnClick);
    SettingsService::OnSettingsChanged.Add(this, &SettingsOptionWidget::OnSettingChanged);
    if (infoButton) {
        infoButton->onClick.Add(this, &SettingsOptionWidget::OnInfoClick);
    }
}

void SettingsOptionWidget::UpdateWidget()
{
    // The switch's tween runs from on to off, so progress 0 shows an enabled option and 1 a
    // disabled one. This places it directly instead of playing the move.
    toggleTween->Progress(SettingsService::GetSettingValue(setting) ? 0 : 1, PlaybackDirection::FORWARD);
}

// Changes only the stored setting. The switch itself moves when the service's event reaches
// `OnSettingChanged`.
void SettingsOptionWidget::OnClick()
{
    MenuClick();
    SettingsService::SetSettingValue(setting, !SettingsService::GetSettingValue(setting));
}

void SettingsOptionWidget::OnSettingChanged(SettingsOptions option, bool value)
{
    // Every option widget hears every change, so others' options are filtered out. Off the current
    // screen no animation is played.
    if (option != setting || !Overlay() || !Overlay()->IsCurrent()) {
        return;
    }
    // On lies at the tween's start, so turning an option on plays backward, in line with
    // `UpdateWidget`.
    if (value) {
        toggleTween->PlayBackward(false);
    } else {
        toggleTween->PlayForward(false);
    }
}

void SettingsOptionWidget::OnInfoClick()
{
    const auto controller = Overlay() ? Overlay()->Controller() : nullptr;
    if (!controller) {
        return;
    }
    const auto prompt = PromptOf(*controller);
    // The empty reject text hides that button. With no callbacks given, accepting closes the
    // prompt without a close flag.
    prompt->SetPromptData(GetTitleForSetting(), GetDescriptionForSetting(), "Close", "", {}, {});
    controller->OpenOverlay(*prompt);
}

std::string SettingsOptionWidget::GetTitleForSetting() const
{
    switch (setting) {
    case SettingsOptions::FreeSnap:
        return "Sticky Puzzle";
    case SettingsOptions::Rotation:
        return "Rotate Puzzle";
    default:
        return "title";
    }
}

std::string SettingsOptionWidget::GetDescriptionForSetting() const
{
    switch (setting) {
    case SettingsOptions::FreeSnap:
        return "When the puzzle piece is placed in the correct location, it won't need a neighbor to snap to the "
               "board.";
    case SettingsOptions::Rotation:
        return "Rotates puzzle pieces when you click on them.";
    default:
        return "title";
    }
}

} // namespace velmora
