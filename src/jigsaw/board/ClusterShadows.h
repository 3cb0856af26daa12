#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RawImage.h"
#include "jigsaw/board/PuzzlePiece.h"

#include <vector>

namespace velmora {

class ColorTween;

/// One cluster's shadow: the masks of its pieces drawn into one texture that grows as pieces join.
class BaseClusterShadowEffect : public Component {
public:
    /// Pixels of the texture to one cell.
    static constexpr float PixelsPerCell = 512;

    /// Copies the old texture into the grown one; the plain copy without one.
    MaterialPtr textureRewriteMaterial;
    Ref<Puzzle> PuzzleView;
    PuzzlePieceCluster* AssignedCluster = nullptr;

    void AddShadowForPuzzlePiece(PuzzlePiece& piece);
    virtual void OnClusterDrag(PuzzlePiece& target) = 0;
    virtual void OnClusterDrop() = 0;
    virtual void Clear();

    const RenderTexturePtr& Texture() const { return renderTexture; }
    /// In cells, from the grid's lower left corner.
    const Rect& CurrentTextureRect() const { return currentTextureRect; }

protected:
    void OnCreate() override;
    void OnDestroy() override { Clear(); }

private:
    void Grow(const Rect& box);

    RenderTexturePtr renderTexture;
    Rect currentTextureRect{0, 0, 0, 0};
    Ref<RawImage> rawImage;
};

/// Fades the shadow in under a cluster as it is dragged, a little off it, and out again when it is dropped.
class DefaultClusterShadowEffect : public BaseClusterShadowEffect {
public:
    Vec2 shadowOffset{0, 0};

    bool State() const { return state; }
    void OnClusterDrag(PuzzlePiece& target) override;
    void OnClusterDrop() override;

protected:
    void OnCreate() override;

private:
    Ref<ColorTween> colorTween;
    bool state = false;
};

/// Keeps a shadow for each cluster of the board on its object. Nothing hands it the board's events in the game.
class ClustersShadowEffectHandler : public Component {
public:
    Template<BaseClusterShadowEffect> clusterShadowTemplate;

    void OnPuzzlePieceCreated(PuzzlePiece& puzzlePiece);
    void OnClusterRemoved(PuzzlePieceCluster& cluster);
    void OnPuzzlePieceDrag(PointerEvent& eventData, PuzzlePiece& puzzlePiece);
    void OnPuzzlePiecePointerUp(PointerEvent& eventData, PuzzlePiece& puzzlePiece);
    void OnPuzzlePieceSnappedToCuster(PuzzlePiece& puzzlePiece, PuzzlePieceEventOrigin eventOrigin);

    const std::vector<Ref<BaseClusterShadowEffect>>& Effects() const { return effects; }

protected:
    void OnCreate() override;

private:
    Ref<BaseClusterShadowEffect> EffectOf(const PuzzlePieceCluster* cluster) const;

    std::vector<Ref<BaseClusterShadowEffect>> effects;
    Ref<Puzzle> PuzzleView;
};

} // namespace velmora
