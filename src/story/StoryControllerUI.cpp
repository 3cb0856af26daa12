#include "story/StoryControllerUI.h"

#include "core/profile/UseProfile.h"
#include "core/root/GameController.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundations/constants/SceneName.h"
#include "story/DataChapterSave.h"
#include "story/StoryElementUI.h"

namespace velmora {
namespace {

/// The order in which the chapters are played: the root's table, or the chapter table's own order without one.
std::vector<int> StoryOrder()
{
    if (GameController::Instance && !GameController::Instance->storyIndex.empty()) {
        return GameController::Instance->storyIndex;
    }
    std::vector<int> order;
    for (const auto& element : ShippedDataStory().storyElements) {
        order.push_back(element.showID);
    }
    return order;
}

} // namespace

void StoryControllerUI::InitStory()
{
    content->DestroyChildrenNow();
    listUIStory.clear();
    const auto& elements = ShippedDataStory().storyElements;
    for (const int chapter : StoryOrder()) {
        if (chapter < 1 || chapter > std::ssize(elements)) {
            continue;
        }
        const auto cell = Instantiate(elementUI, *content);
        cell->InitStory(elements[chapter - 1]);
        listUIStory.push_back(cell);
    }
    if (txtJigsaw) {
        txtJigsaw->SetText("x" + std::to_string(DataChapterSave::TotalJigsaw()));
    }
    if (listUIStory.empty() || !scrollView) {
        return;
    }
    Layout::RebuildNow(scrollView->Object());
    const float cellHeight = listUIStory.front()->Object().Size().y;
    // The view clamps what lies beyond either end, so the first chapter simply shows the list's top.
    scrollView->SetOffset({scrollView->Offset().x, ListOffset(UseProfile::LevelUnlockStory(), cellHeight)});
}

float StoryControllerUI::ListOffset(int levelUnlockStory, float cellHeight)
{
    // 5001, not 5000: the stored default of 5001 stands for the first chapter and puts the list a cell above it.
    constexpr int Modulus = 5001;
    constexpr float Margin = 10;
    return cellHeight * static_cast<float>(levelUnlockStory % Modulus - 1) + Margin;
}

void StoryControllerUI::OpenCurrentChapter()
{
    if (GameController::Instance) {
        GameController::Instance->isNoelStory = false;
        const auto& order = GameController::Instance->storyIndex;
        const int at = UseProfile::CurrentChapter();
        if (at >= 0 && at < static_cast<int>(order.size())) {
            UseProfile::SetCurrentNewGamePlayLevel(order[at]);
        }
    }
    GameController::LoadScene(SceneName::NEW_GAMEPLAY);
}

} // namespace velmora
