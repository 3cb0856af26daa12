#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "jigsaw/services/CategoriesRepository.h"

namespace velmora {

class Puzzle;
class PuzzlePiecesPanel;
class VideoPlayer;

/// A test scene's jigsaw whose picture is a playing video. It is cut anew each time the video starts, a third of its
/// pieces wait in a tray, and none can leave the component's own rectangle.
class LandscapeOrientationPuzzleTest : public Component {
public:
    /// The share of the pieces that starts in the tray.
    static constexpr float TrayShare = 0.3f;
    static constexpr float PieceSize = 100;

    Ref<Puzzle> puzzle;
    PuzzleSettingsObject settings;
    RenderTexturePtr puzzleTexture;
    Ref<PuzzlePiecesPanel> piecesPanel;
    Ref<VideoPlayer> player;
    Ref<SceneObject> rectTransform;

    /// How many of `count` pieces go to the tray.
    static int TrayCount(int count) { return int(float(count) * TrayShare); }

protected:
    void OnCreate() override;

private:
    void PlayerStarted();
    void InitializePuzzle();
    void OnPuzzleInitialized(bool wasInitialized);
};

/// The same jigsaw cut once, at the video's first start, with every piece on the play area.
class VideoPuzzleTest : public Component {
public:
    Ref<Puzzle> puzzle;
    PuzzleSettingsObject settings;
    RenderTexturePtr puzzleTexture;
    Ref<VideoPlayer> player;
    Ref<SceneObject> rectTransform;
    bool initialized = false;

protected:
    void OnCreate() override;

private:
    void PlayerStarted();
    void OnPuzzleInitialized(bool wasInitialized);
};

/// Keeps every piece of the board inside a world rectangle.
void RestrictPieces(Puzzle& puzzle, Rect worldRect);
/// Spreads the pieces that are neither in a tray nor placed over a world rectangle.
void ScatterLoosePieces(Puzzle& puzzle, Rect worldRect);

/// "LandscapeVideoPuzzle" and "VideoPuzzle", opened only with --scene.
void RegisterVideoPuzzleScenes();

} // namespace velmora
