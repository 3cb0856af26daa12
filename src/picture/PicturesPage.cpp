/*
 * Hands the page's lists, tabs and level panel over to the home scene, initialises them, and then
 * opens the tab that matches the kind of the selected level.
 */
#include "picture/PicturesPage.h"

#include "core/home/HomeScene.h"
#include "core/profile/UseProfile.h"
#include "picture/BtnSelectCollections.h"
#include "picture/ScrollController.h"
#include "picture/SelectLevelBox.h"

namespace velmora {

void PicturesPage::InitPage(HomeScene& home)
{
    home.scrollController = scrollController;
    home.scrollControllerEditorChoice = scrollControllerEditorChoice;
    home.collections = collections;
    home.selectLevelBox = selectLevelBox;
    selectLevelBox->Init();
    scrollController->Init();
    scrollControllerEditorChoice->Init();
    for (const auto& tab : collections) {
        tab->Init();
    }
    const bool editorsChoice =
        UseProfile::levelSelected && UseProfile::levelSelected->levelType == LevelType::EditorChoice;
    // With no level selected the tab at 0 opens. An editor's choice level needs a second tab, as
    // `at` throws when the index is out of range.
    collections.at(editorsChoice ? 1 : 0)->ChangeCollection();
}

} // namespace velmora
