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

    void Show(State state);
    /// "Chapter 1".
    std::string ChapterCaption() const;
    State Shown() const { return shown; }

private:
    State shown = State::Locked;
};

} // namespace velmora
