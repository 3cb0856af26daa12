#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "story/DataStoryUI.h"

namespace velmora {

class Button;
class Image;
class Text;

/// A chapter's cell in the story tab's list: done, current or locked, the current one with its progress.
class StoryElementUI : public Component {
public:
    static constexpr char DefaultDep[] = "Complete the previous level to unlock level";
    /// The progress bar's full width and its height.
    static constexpr float ProcessWidth = 445;
    static constexpr float ProcessHeight = 16;
    static constexpr double BadgeDelay = 0.5;
    static constexpr float BadgeTime = 0.5f;

    enum class State { Locked, Current, Done };

    Ref<Button> btnSelectStoryLevel;
    Ref<Image> chapterImage;
    /// Marks the chapter being played.
    Ref<SceneObject> help;
    Ref<SceneObject> isLock;
    /// The chapter's description, or what it takes to unlock it.
    Ref<Text> depObj;
    StoryElement storyElement;
    int idStory = 0;
    /// The done badge.
    Ref<SceneObject> passImage;
    Ref<SceneObject> process;
    Ref<SceneObject> processBar;
    Ref<Text> processText;
    Ref<Image> bgBannerImage;
    Sprite openBanner, closeBanner;
    /// The chapter's number and name.
    Ref<Text> captionText;
    Ref<Text> titleText;

    /// Shows the chapter as done, current or locked.
    void InitStory(const StoryElement& element);
    /// Leaves a finished chapter to be played afresh, then opens the story, or the intro the first time.
    void OnClickSelectLevel();
    /// Brings the progress up to date, showing the finished picture once every step is done.
    void ChangeUIProcess();
    /// Pops the done badge in, and remembers that the chapter's badge was shown.
    Routine AnimUnlockNewChapter();
    State Shown() const { return shown; }

private:
    void SizeBar(int done);

    State shown = State::Locked;
};

/// "Chapter 1".
std::string ChapterCaption(int showID);

} // namespace velmora
