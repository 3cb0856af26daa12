#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The story's progress: the pieces the player holds, the chapters completed and whether the story was ever opened.
class DataChapterSave : public Component {
public:
    /// Called once the catalogue is ready; the story needs nothing then.
    void Init() {}

    /// True until the story is first opened. Stored inverted under "First_story": 0 or absent is true.
    static bool IsFirstStory();
    static void SetIsFirstStory(bool value);
    /// The story pieces the player holds.
    static int TotalJigsaw();
    static void SetTotalJigsaw(int value);
    /// Pieces won but not yet handed over by the reward animation.
    static inline int CurrentJigsaw = 0;
    static bool IsLevelStoryComplete(int level);
};

} // namespace velmora
