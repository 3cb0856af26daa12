#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;
class Image;
class StoryElement;
class Text;

/// The story pieces on the home screen's top bar: how many the player holds, how close that is to what the current
/// chapter's next step needs, and a way into the story.
class HelpStory : public Component {
public:
    /// Shown when the player holds enough pieces for the next step.
    Ref<SceneObject> iconHelp;
    Ref<Text> txtJigsaw;
    Ref<Image> chapterIcon;
    /// Which chapter the pieces are counted against.
    Ref<Text> chapterText;
    Ref<Image> progress;
    /// Where flying pieces land.
    Ref<SceneObject> pieceIcon;
    Ref<Button> button;

    /// Points the widget at a chapter, and shows the pieces not still on their way.
    void InitHelp(const StoryElement& element);
    /// Opens the story, or shows the story tab once every chapter is done.
    void OpenStory();
    /// Shows that many pieces, as while more are on their way.
    void ShowPieces(int count);
    /// A piece has arrived.
    void AddArrivedPiece();
    /// Folds the widget away, as while the story list is flung, and brings it back.
    void CloseAnim();
    void OpenAnim();
    bool IsFolded() const { return folded; }

protected:
    void OnCreate() override;

private:
    int shownPieces = 0;
    int need = 1;
    bool folded = false;
};

} // namespace velmora
