#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingGrid.h"
#include "jigsaw/services/SavedGameData.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Button;
class PuzzleInfoObject;
class RawImage;
class SelectJigsawLevelBox;
class Text;

using SavedGames = std::map<std::string, SavedGameData, std::less<>>;

/// One puzzle of the jigsaw tab: its number and picture, how far its board got, and whether an advert unlocks it.
class BtnSelectJigsawLevel : public Component {
public:
    Ref<Button> selectLevelButton;
    Ref<RawImage> image;
    Ref<Text> levelText;
    Ref<SceneObject> continueNode;
    Ref<SceneObject> doneTickNode;
    Ref<SceneObject> processNode;
    Ref<Text> processText;
    Ref<SceneObject> adsIcon;
    Ref<SelectJigsawLevelBox> box;

    /// `level` is the puzzle's place in the list, from 0.
    void SetData(std::shared_ptr<PuzzleInfoObject> data, const SavedGames& saved, int level);
    void OnSelectLevelButton();

protected:
    void OnCreate() override;

private:
    std::shared_ptr<PuzzleInfoObject> levelData;
    std::optional<SavedGameData> savedGameData;
};

/// A row of two or three puzzles.
class JigsawGridSimulate : public RecyclingCell {
public:
    std::vector<Ref<BtnSelectJigsawLevel>> rowCellViews;

    void SetData(const std::vector<std::shared_ptr<PuzzleInfoObject>>& list, const SavedGames& saved,
                 int startingIndex);
};

/// The jigsaw tab's list of every puzzle in the catalogue, two or three to a row.
class JigsawScrollController : public RecyclingGrid {
public:
    Ref<SelectJigsawLevelBox> box;

    /// Reads the catalogue and the saved boards again, and refills the list.
    void Init();

    Ref<RecyclingCell> GetCellView(RecyclingList& list, int dataIndex) override;

protected:
    std::size_t EntryCount() const override { return data.size(); }

private:
    std::vector<std::shared_ptr<PuzzleInfoObject>> data;
    SavedGames resultDictionary;
};

/// The box of a finished puzzle: look at it again, or start it afresh.
class SelectJigsawLevelBox : public Component {
public:
    Ref<SceneObject> board;
    Ref<Button> closeBtn;
    Ref<Button> replayBtn;
    Ref<Button> watchBtn;
    Ref<RawImage> thumbnail;
    Ref<Text> donePiece;

    void Init();
    void SetUI(std::shared_ptr<PuzzleInfoObject> data, std::optional<SavedGameData> savedGameData);
    void OnClickPlay();
    void OnClickReplay();
    void OnClose();

private:
    std::shared_ptr<PuzzleInfoObject> levelData;
    std::optional<SavedGameData> savedGameData;
};

/// The list on the jigsaw tab's page, with its box.
Ref<JigsawScrollController> BuildJigsawList(SceneObject& page);
/// Gives the home screen its jigsaw tab.
void RegisterJigsawPage();

} // namespace velmora
