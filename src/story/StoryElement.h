#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "story/StoryChapter.h"

namespace velmora {

class Button;
class Image;
class Text;

/// A chapter's card in the story tab's list.
class StoryElement : public Component {
public:
    enum class State { Locked, Current, Done };

    int showID = 0;
    /// The chapter's small picture.
    Sprite icon;
    /// The pieces that the chapter's next step needs: for the current chapter what the story last asked for, and for
    /// the others the price of their cheapest first step.
    int jigsawNeed = 0;
    StoryChapter chapter;

    Ref<Image> picture;
    Ref<Text> statusText;
    Ref<Button> playBtn;
    Ref<SceneObject> lockedMark;
    Ref<SceneObject> doneMark;
    /// The current chapter's progress: a bar and "done/steps".
    Ref<SceneObject> process;
    Ref<Image> processBar;
    Ref<Text> processText;

    void Show(State state);
    /// For the current chapter.
    void ShowProgress(int done);
    /// Leaves a finished chapter to be played afresh, then opens the story, or the intro the first time.
    void OnClickSelectLevel();
    /// "Chapter 1".
    std::string ChapterCaption() const;
    State Shown() const { return shown; }

private:
    State shown = State::Locked;
};

} // namespace velmora
