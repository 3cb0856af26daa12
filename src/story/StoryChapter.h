#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One chapter as the chapter list shows it. The sprites are in the chapter's atlas.
struct StoryChapter {
    int realID = 0;
    int showID = 0;
    std::string title;
    std::string content;
    int pieceCount = 0;
    /// The cheapest step open at the start, and the dearest step.
    int defaultJigsawNeed = 0;
    int jigsawNeed = 0;
    int totalPrice = 0;
    std::string demo;
    std::string demoDone;
    std::string doneCircle;
    std::string icon;
};

struct StoryChapters {
    std::vector<StoryChapter> chapters;
    std::optional<StoryChapter> christmas;
};

/// Reads story/chapters.json. A chapter that lacks its number, title or pictures is left out, and logged.
StoryChapters ReadStoryChapters(std::string_view text);
/// The shipped chapters, read once.
const StoryChapters& ShippedStoryChapters();

} // namespace velmora
