/*
 * Builds and runs the home screen's jigsaw tab: a recycling list whose rows hold two or three
 * puzzle cards, and a popup for finished puzzles. The controller loads the catalogue and the saved
 * games, then binds them to rows as the list asks for them. A tap on a card either opens the popup
 * or leads through an advert call to the start of the puzzle. The popup is shared by the cards,
 * and its Init has to run before it is first shown.
 */
#include "jigsaw/JigsawScrollController.h"

#include "core/home/HomeScene.h"
#include "core/home/HomeTabPage.h"
#include "engine/animation/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/widgets/Widgets.h"
#include "jigsaw/board/PieceFeedback.h"
#include "jigsaw/generation/PuzzleTools.h"
#include "jigsaw/menus/JigsawSession.h"
#include "jigsaw/services/CategoriesRepository.h"
#include "jigsaw/services/SaveGameService.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

constexpr float BoxTime = 0.5f;
constexpr float CellMargin = 18;
constexpr Vec2 BoxSize{920, 1180};

std::string Pieces(const PuzzleSettings& settings)
{
    return std::to_string(settings.rows * settings.columns);
}

/// A picture that covers its masked frame in its own shape, the frame cropping what overhangs.
Ref<RawImage> CroppedPicture(SceneObject& frame, std::string name)
{
    // The fitter and the image sit on the same object, which lets ShowPicture find the fitter from
    // the image alone.
    auto& picture = frame.AddChild(std::move(name));
    picture.Add<AspectRatioFitter>(AspectRatioFitter::Mode::EnvelopeParent);
    return picture.Add<RawImage>();
}

// The fitter takes width over height, so a 1200 by 800 texture gives 1.5. Without a texture, or
// with one of zero height, the former ratio stays and nothing is divided by zero.
void ShowPicture(RawImage& image, TexturePtr texture)
{
    const auto fitter = image.Object().Get<AspectRatioFitter>();
    if (texture && fitter && texture->Size().y > 0) {
        fitter->SetRatio(float(texture->Size().x) / float(texture->Size().y));
    }
    image.SetTexture(std::move(texture));
}

// The slot fills its share of the row and the card is inset within it, so neighbouring cards stand
// twice CellMargin apart, 36 units. The 100 by 100 sizes are overridden by the stretching, and the
// texts are placeholders until SetData fills them.
Ref<BtnSelectJigsawLevel> BuildCell(SceneObject& row, const std::string& name)
{
    auto& slot = row.AddChild(name);
    auto& card = ui::Card(slot, "Card", {100, 100}).Stretch(Insets::All(CellMargin));
    const auto cell = slot.Add<BtnSelectJigsawLevel>();
    cell->selectLevelButton = ui::PlainButton(card, "selectLevelButton", {100, 100});
    cell->selectLevelButton->Object().Stretch();
    auto& face = *cell->selectLevelButton->face;
    face.Stretch();
    auto& frame = ui::Area(face, "Picture", {24, 96, 24, 24});
    frame.Add<Mask>(theme::ThumbnailRadius);
    cell->image = CroppedPicture(frame, "image");
    cell->levelText = ui::Label(face, "levelText", theme::Heading, "1");
    cell->levelText->Object().AnchorBottom({0, 22});

    auto& progress = ui::Pill(face, "processNode", {170, 70}).AnchorTopLeft({36, -36});
    cell->processNode = progress;
    cell->processText = ui::Label(progress, "processText", theme::Sized(theme::Body, 34), "0/16");
    cell->doneTickNode = ui::DoneBadge(face, "doneTickNode");
    cell->adsIcon = ui::Icon(face, "adsIcon", "video", 110)->Object().AnchorCenter({0, 30});
    auto& resume = ui::Circle(face, "continueNode", 84, theme::Green)->Object().AnchorBottomRight({-36, 100});
    ui::Icon(resume, "Play", "play", 56)->SetColor(theme::White);
    cell->continueNode = resume;
    return cell;
}

Ref<JigsawGridSimulate> BuildRow(SceneObject& parent, int cells)
{
    auto& row = parent.AddChild("Row");
    const auto view = row.Add<JigsawGridSimulate>();
    for (int i = 0; i < cells; ++i) {
        auto cell = BuildCell(row, "Cell " + std::to_string(i));
        // Anchors are fractions of the row's width: with two cells, the first spans 0 to 0.5 and
        // the second 0.5 to 1. The zero size delta below makes each cell exactly that wide,
        // whatever the row measures.
        cell->Object().SetAnchors({float(i) / float(cells), 0}, {float(i + 1) / float(cells), 1});
        cell->Object().SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
        view->rowCellViews.push_back(cell);
    }
    return view;
}

Ref<SelectJigsawLevelBox> BuildBox(SceneObject& parent)
{
    const auto frame = ui::PopupFrame(parent, "SelectJigsawLevelBox",
                                      {.title = "Finished!", .size = BoxSize, .closeButton = "closeBtn"});
    const auto box = frame.root.Add<SelectJigsawLevelBox>();
    box->board = frame.panel;
    box->closeBtn = frame.closeButton;
    auto& picture = ui::Area(frame.body, "Picture", {48, 330, 48, 60});
    picture.Add<Mask>(theme::ThumbnailRadius);
    box->thumbnail = CroppedPicture(picture, "thumbnail");
    box->donePiece = ui::Label(frame.body, "donePiece", theme::Heading, "16/16");
    box->donePiece->Object().AnchorBottom({0, 220});
    auto& buttons = ui::Row(frame.body, "Buttons").AnchorBottom({0, 40});
    box->replayBtn = ui::SecondaryButton(buttons, "replayBtn", "Replay", {380, 144});
    box->watchBtn = ui::PrimaryButton(buttons, "watchBtn", "Play", {380, 144});
    // Stays hidden until SetUI activates it.
    frame.root.SetActive(false);
    return box;
}

} // namespace

// BuildCell assigns the button after it adds this component, so this must run once the cell is
// fully built.
void BtnSelectJigsawLevel::OnCreate()
{
    selectLevelButton->onClick.Add(this, &BtnSelectJigsawLevel::OnSelectLevelButton);
}

// Rebinds a recycled cell, so every node that depends on the puzzle is set again in both
// directions. The puzzle must have at least one option, since the first supplies the piece count
// when there is no saved game.
void BtnSelectJigsawLevel::SetData(std::shared_ptr<PuzzleInfoObject> data, const SavedGames& saved, int level)
{
    levelData = std::move(data);
    levelText->SetText(std::to_string(level + 1));
    ShowPicture(*image, levelData->Thumbnail());
    // `level` counts from 0 and PuzzleNumber from 1: the card at level 4 carries the mark when the
    // number is 5.
    continueNode->SetActive(level + 1 == JigsawSession::PuzzleNumber());
    const PuzzleSettings& first = levelData->options.front().puzzleSettings;
    savedGameData.reset();
    if (const auto found = saved.find(levelData->id); found != saved.end()) {
        savedGameData = found->second;
        const auto* option = levelData->FindSettings(savedGameData->settingsId);
        // A save may name settings that the puzzle does not offer; the first option then stands
        // in. With 4 rows and 4 columns and 7 pieces placed, the label reads 7/16.
        const PuzzleSettings& settings = option ? option->puzzleSettings : first;
        const bool done = PuzzleTools::GetProgress(*savedGameData, settings.columns, settings.rows) >= 100;
        processNode->SetActive(!done);
        doneTickNode->SetActive(done);
        processText->SetText(std::to_string(PuzzleTools::GetPieceDone(*savedGameData)) + "/" + Pieces(settings));
    } else {
        processNode->SetActive(true);
        doneTickNode->SetActive(false);
        processText->SetText("0/" + Pieces(first));
    }
    const bool locked = levelData->isAds && !JigsawSession::IsUnlocked(levelData->id);
    adsIcon->SetActive(locked);
    // The advert icon takes the place of the progress pill, but a finished puzzle keeps its tick.
    if (locked) {
        processNode->SetActive(false);
    }
}

void BtnSelectJigsawLevel::OnSelectLevelButton()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    // The tick is tested before the advert icon, so a finished puzzle opens the box even while it
    // is locked. The nodes SetData switched on or off serve as the state here.
    if (doneTickNode->IsActiveSelf()) {
        if (box) {
            box->SetUI(levelData, savedGameData);
        }
        return;
    }
    // Copied into the callbacks, because scrolling can bind this cell to another puzzle before an
    // advert call gets round to running them.
    const auto puzzle = levelData;
    const bool tryLoad = savedGameData.has_value();
    if (adsIcon->IsActiveSelf()) {
        JigsawSession::RewardedAdvert(JigsawSession::Placement::UnlockJigsawLevel, Object(), this, [puzzle, tryLoad] {
            // Unlocked before the start, so the puzzle is already open when play begins.
            JigsawSession::Unlock(puzzle->id);
            JigsawSession::Start(puzzle, tryLoad, true);
        });
        return;
    }
    JigsawSession::Interstitial("play_click", this, [puzzle, tryLoad] { JigsawSession::Start(puzzle, tryLoad, true); });
}

void JigsawGridSimulate::SetData(const std::vector<std::shared_ptr<PuzzleInfoObject>>& list, const SavedGames& saved,
                                 int startingIndex)
{
    // All cells are hidden first, so that the early return below leaves the unused end of the last
    // row empty. With 10 puzzles and three cells, a row starting at index 9 shows one card.
    for (const auto& cell : rowCellViews) {
        cell->Object().SetActive(false);
    }
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        const std::size_t index = std::size_t(startingIndex) + i;
        if (index >= list.size()) {
            return;
        }
        rowCellViews[i]->Object().SetActive(true);
        rowCellViews[i]->Object().SetName("Jigsaw " + std::to_string(index + 1));
        rowCellViews[i]->SetData(list[index], saved, int(index));
    }
}

// Gathers everything the rows read before the list gets its source, since GetCellView draws on
// both the puzzles and the saved games.
void JigsawScrollController::Init()
{
    data = JigsawSession::Catalogue()->AllPuzzles();
    InitSize();
    resultDictionary.clear();
    for (auto& game : SaveGameService::GetAllSavedGames()) {
        // Copied out first, because the game is moved into the map in the same call that needs its
        // id as the key. If two saves share a puzzle id, the later one wins.
        const std::string id = game.puzzleId;
        resultDictionary.insert_or_assign(id, std::move(game));
    }
    // Drops saves whose puzzle is not in the catalogue.
    std::erase_if(resultDictionary, [this](const auto& entry) {
        return std::ranges::none_of(data, [&](const auto& puzzle) { return puzzle->id == entry.first; });
    });
    scroller->SetSource(this);
}

Ref<RecyclingCell> JigsawScrollController::GetCellView(RecyclingList& list, int dataIndex)
{
    // Taken as a local so that the builder captures the number and not the controller. The name
    // passed with it keeps rows of two apart from rows of three, whose cells are anchored
    // differently.
    const int cells = NumberOfCellsPerRow;
    const auto row = list.GetCell<JigsawGridSimulate>([cells](SceneObject& parent) { return BuildRow(parent, cells); },
                                                      cells == 2 ? "two" : "three");
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    for (const auto& cell : row->rowCellViews) {
        // Set on each binding, because BuildRow has no access to the controller's box.
        cell->box = box;
    }
    // Turns a row number into a puzzle index: row 4 with three cells per row starts at puzzle 12.
    row->SetData(data, resultDictionary, dataIndex * NumberOfCellsPerRow);
    return row;
}

// Shrinks the board to nothing, ready for SetUI to pop it in, and connects the three buttons.
void SelectJigsawLevelBox::Init()
{
    board->SetScale(0);
    closeBtn->onClick.Add(this, &SelectJigsawLevelBox::OnClose);
    replayBtn->onClick.Add(this, &SelectJigsawLevelBox::OnClickReplay);
    watchBtn->onClick.Add(this, &SelectJigsawLevelBox::OnClickPlay);
}

// The box is opened from finished cards, so the label shows the same number on both sides of the
// slash, such as 16/16.
void SelectJigsawLevelBox::SetUI(std::shared_ptr<PuzzleInfoObject> data, std::optional<SavedGameData> saved)
{
    Object().SetActive(true);
    levelData = std::move(data);
    savedGameData = std::move(saved);
    ShowPicture(*thumbnail, levelData->Thumbnail());
    ui::PopIn(*board, BoxTime);
    const std::string pieces = Pieces(levelData->options.front().puzzleSettings);
    donePiece->SetText(pieces + "/" + pieces);
}

void SelectJigsawLevelBox::OnClickPlay()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    TweenScale(*board, 0, BoxTime).Eased(Ease::InBack);
    // Local copies keep the callback independent of the box, whose puzzle changes with the next
    // SetUI.
    const auto puzzle = levelData;
    const bool tryLoad = savedGameData.has_value();
    JigsawSession::Interstitial("play_click", this,
                                [puzzle, tryLoad] { JigsawSession::Start(puzzle, tryLoad, false); });
}

void SelectJigsawLevelBox::OnClickReplay()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    TweenScale(*board, 0, BoxTime).Eased(Ease::InBack);
    const PuzzleSettings& first = levelData->options.front().puzzleSettings;
    // Saves are keyed by settings id and puzzle id together. The delete happens at once, ahead of
    // the callback that starts the game.
    SaveGameService::DeleteSavedGameData(PuzzleTools::CombineSettingsWithId(first.id, levelData->id));
    const auto puzzle = levelData;
    const bool tryLoad = savedGameData.has_value();
    JigsawSession::Interstitial("replay_click", this,
                                [puzzle, tryLoad] { JigsawSession::Start(puzzle, tryLoad, true); });
}

void SelectJigsawLevelBox::OnClose()
{
    PieceFeedback::Haptic();
    PieceFeedback::Click();
    // The object is switched off when the shrinking ends; doing it at once would hide the box
    // before the animation could be seen.
    TweenScale(*board, 0, BoxTime).OnComplete(this, [this] { Object().SetActive(false); });
}

Ref<JigsawScrollController> BuildJigsawList(SceneObject& page)
{
    const auto list = ui::Recycler(page, "jigsawScrollController");
    list->padding = {theme::Margin, theme::Margin, theme::Margin, theme::AwningDrop + theme::Margin};
    const auto controller = list->Object().Add<JigsawScrollController>();
    controller->scroller = list;
    // Over the whole screen, tab bar and all.
    controller->box = BuildBox(SceneObject::Stage());
    return controller;
}

namespace {

/// The jigsaw tab of the home screen.
class JigsawPage : public HomeTabPage {
public:
    Ref<JigsawScrollController> list;

    // Gives the home scene its references to the list and the popup, both of which BuildJigsawList
    // has already created.
    void Attach(HomeScene& home) override
    {
        home.jigsawScrollController = list;
        home.selectJigsawLevelBox = list->box;
    }

    void InitPage(HomeScene& /*home*/) override
    {
        // The popup comes first, so its buttons are connected before the list can show a card that
        // opens it.
        list->box->Init();
        list->Init();
    }
};

Ref<JigsawPage> BuildJigsawPage(SceneObject& parent)
{
    auto& root = ui::Area(parent, "JigsawContent");
    const auto page = root.Add<JigsawPage>();
    page->list = BuildJigsawList(root);
    return page;
}

} // namespace

// Registers the builder under the jigsaw tab's template name, the key by which the page is found.
void RegisterJigsawPage()
{
    Templates::Register(HomeTabPage::TemplateName(HomeScene::JigsawTab), BuildJigsawPage);
}

} // namespace velmora
