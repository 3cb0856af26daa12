#pragma once

#include "core/home/HomeTabPage.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingList.h"
#include "online/LeaderboardController.h"

#include <array>
#include <vector>

namespace velmora {

class Button;
class Image;
class LeaderboardElementUI;
class Text;

/// The rows below the podium, in a recycling list.
class ScrollRankController : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> scroller;
    Template<LeaderboardElementUI> cellViewTemplate;
    Vec2 cellSize{0, 0};
    int NumberOfCellsPerRow = 1;

    /// Makes this the list's source.
    void Init();
    void AddData(const std::vector<LeaderboardElement>& list);
    /// Shows the data anew, from the top.
    void Reload();
    int Count() const { return static_cast<int>(_data.size()); }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    std::vector<LeaderboardElement> _data;
};

/// The home screen's leaderboard tab: the first three players on a podium, the others in a list, and the player's
/// own row with the way to a new name. It redraws whenever the leaderboard has new rows.
class LeaderBoardUI : public HomeTabPage {
public:
    static inline Ref<LeaderBoardUI> instance;

    Ref<LeaderboardElementUI> myLeaderboard;
    std::array<Ref<LeaderboardElementUI>, 3> topLeaderboard;
    Ref<Text> txtMyname;
    Ref<Image> avatar;
    Ref<Button> onArea;
    Ref<Button> onWorld;
    Ref<Button> renameBtn;
    Ref<ScrollRankController> rankController;
    /// Says that the player may still choose a name.
    Ref<SceneObject> notiRename;
    /// Shown while the list below the podium is empty.
    Ref<SceneObject> emptyList;

    void InitLeaderBoard();
    void OnIqLeaderboardChange();
    Routine GetAvatar(std::string avatarUrl);
    void OnArea();
    void OnWorld() {}
    void OnClickSetting();
    void OpenRename();

    void OnTabShown() override;
    bool Fetch(Action<> onSuccess, Action<> onFail) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static IqLeaderboard* Board();

    bool initialised = false;
};

/// Registers the page with the home screen, and the rename popup.
void RegisterLeaderboardPage();

} // namespace velmora
