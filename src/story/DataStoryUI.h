#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One chapter as the chapter list and the story help show it. The sprites are in the chapter's atlas.
struct StoryElement {
    /// `realID` mod 5000 is the chapter's number.
    int realID = 0;
    /// The chapter's number; it keys the chapter's stored progress.
    int showID = 0;
    std::string title;
    /// The chapter's description.
    std::string content;
    /// Its steps.
    int pieceCount = 0;
    /// The help's threshold once the chapter becomes current: its cheapest first step.
    int defaultJigsawNeed = 0;
    /// What fills the help's bar: its dearest step.
    int jigsawNeed = 0;
    int totalPrice = 0;
    std::string demo;
    std::string demoDone;
    std::string doneCircle;
    std::string icon;
};

/// The chapter table: entry k - 1 describes chapter k.
struct DataStoryUI {
    std::vector<StoryElement> storyElements;
    std::optional<StoryElement> christmas;
};

/// Reads story/chapters.json. A chapter that lacks its number, title or pictures is left out, and logged.
DataStoryUI ReadDataStory(std::string_view text);
/// The shipped chapters, read once.
const DataStoryUI& ShippedDataStory();

} // namespace velmora
