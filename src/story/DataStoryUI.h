#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "story/StoryChapter.h"

#include <vector>

namespace velmora {

class StoryElement;

/// The story tab's list of chapters: done ones, the current one, and those still locked.
class DataStoryUI : public Component {
public:
    /// In chapter order.
    std::vector<Ref<StoryElement>> storyElements;
    /// Where the cards go, and how one is made.
    Ref<SceneObject> content;
    std::function<Ref<StoryElement>(SceneObject& parent, const StoryChapter& chapter)> elementTemplate;

    /// Makes a card for each of the chapters.
    void Build(const std::vector<StoryChapter>& chapters);
    /// Shows each chapter as done, current or locked.
    void Refresh();
    /// Opens the current chapter.
    static void OpenCurrentChapter();
    /// Where the list stands for the newest unlocked chapter, a record id or a chapter number.
    static float ListOffset(int levelUnlockStory, float cellHeight);

protected:
    void OnEnable() override { Refresh(); }
};

} // namespace velmora
