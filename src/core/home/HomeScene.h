#pragma once

#include "core/boxes/BaseScene.h"
#include "engine/scene/Templates.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

class BtnSelectCollections;
class Button;
class Button2State;
struct DataStoryUI;
class HelpStory;
class HomeTabPage;
class JigsawGiftRecive;
class JigsawScrollController;
class ScrollController;
class ScrollSpeedDetector;
class SelectJigsawLevelBox;
class SelectLevelBox;
class Text;

/// The home screen: four tabs (story, pictures, leaderboard, jigsaw) under a top bar with the settings and the story
/// pieces. Each tab's page is built from the template that its subsystem registers (see `HomeTabPage`).
class HomeScene : public BaseScene {
public:
    static constexpr int StoryTab = 0;
    static constexpr int PicturesTab = 1;
    static constexpr int LeaderboardTab = 2;
    static constexpr int JigsawTab = 3;
    static constexpr int TabCount = 4;
    /// The tab shown when the player comes back from nowhere in particular.
    static constexpr int OpeningTab = PicturesTab;
    static constexpr double SpeedDetectDelay = 2.5;

    Ref<Button> settingBtn;
    /// A second way to the settings, for a layout that has one; may be null.
    Ref<Button> settingBtn2;
    /// What the screen makes at run time goes below it.
    Ref<SceneObject> homeCanvas;

    // Filled by the pages of the pictures and jigsaw tabs, for those who reach them through the home screen.
    Ref<SelectLevelBox> selectLevelBox;
    Ref<SelectJigsawLevelBox> selectJigsawLevelBox;
    Ref<ScrollController> scrollController;
    Ref<ScrollController> scrollControllerEditorChoice;
    Ref<JigsawScrollController> jigsawScrollController;
    std::vector<Ref<BtnSelectCollections>> collections;

    /// The tabs' pages, and what fills each one.
    std::array<Ref<SceneObject>, TabCount> objTab;
    std::array<Ref<HomeTabPage>, TabCount> pages;
    std::array<Ref<Button2State>, TabCount> btnTab;
    /// The chapter table.
    const DataStoryUI* dataStory = nullptr;
    bool isNeedToFetchLeaderboard = true;
    Template<JigsawGiftRecive> jigsawGiftTemplates;
    Ref<HelpStory> helpStory;
    Ref<ScrollSpeedDetector> speedDetector;
    Ref<Text> curTime;
    Ref<Text> curTime1;

    /// The start of the screen; its controller calls it once.
    void Init();
    /// Switches to tab `index`, with a click.
    void SelectTable(int index);
    /// Takes the player to tab `index` of the home screen from wherever they are: on the home screen the popups over
    /// it close, and from any other screen the home screen loads with that tab.
    static void GoToTab(int index);
    /// Points the story pieces at the current chapter.
    void InitHelpStoryIcon();
    /// Hands over the story pieces won meanwhile.
    void ShowGiftJigsaw();
    void OnSelectStory();
    void OnSelectNormal();
    void OnSelectLeaderboard();
    void OnJigsawButtonClick();
    void OnClickSetting();
    Routine IE_EnableSpeedDetect();
    /// Logs the pig bank's coins.
    void SetUpPigBank();
    /// The shown tab, or -1 before one is.
    int SelectedTab() const { return selectedTab; }

    /// Today as the home screen shows it: "Thursday, March 5".
    static std::string DateText(int weekday, int month, int day);

    void OnEscapeWhenStackBoxEmpty() override {}

private:
    void ShowTab(int index);
    void RestoreTab();
    void ShowStoryPieces();

    int selectedTab = -1;
    /// What `GoToTab` asked of the next home screen, or -1.
    static inline int tabOfNextLoad = -1;
};

} // namespace velmora
