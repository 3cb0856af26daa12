#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Animator;
class Button;
class Image;
struct StoryElement;
class Text;

/// The story pieces on the home screen's top bar: how many the player holds, how close that is to what the current
/// chapter's next step needs, and a way into the story.
class HelpStory : public Component {
public:
    static constexpr float FillTime = 0.3f;
    static constexpr float FoldTime = 0.2f;
    /// The animator's flag that folds the widget away.
    static constexpr char CloseFlag[] = "is_Close";

    Ref<Image> icon;
    Ref<Text> txtJigsaw;
    /// The piece that pulses when one arrives.
    Ref<SceneObject> posIconJig;
    Ref<Image> fillProgress;
    /// Shown when the player holds enough pieces for the next step.
    Ref<SceneObject> iconHelp;
    /// The pieces that fill the bar.
    int totaljig = 0;
    /// Folds the widget away and back; its first child is the widget's face.
    Ref<Animator> anim;
    /// The player holds at least `totaljig` pieces.
    bool finish = false;
    /// Where flying pieces land.
    Ref<SceneObject> posEnd;
    Ref<Button> btn;
    int levelId = 0;
    /// Which chapter the pieces are counted against.
    Ref<Text> chapterText;

    /// Points the widget at a chapter, and shows the pieces not still on their way.
    void InitHelp(const StoryElement& element);
    /// Shows that many pieces, with the bar to match, as while more are on their way.
    void ShowCount(int count);
    /// Grows the bar by that many pieces.
    void UpdateFillProgress(int number);
    /// Opens the story, or shows the story tab once every chapter is done.
    void OpenStory();
    /// Folds the widget away, as while the story list is flung, and brings it back.
    void CloseAnim();
    void OpenAnim();
    bool IsFolded() const;

protected:
    void OnCreate() override;

private:
    float FillFor(int count) const;
};

} // namespace velmora
