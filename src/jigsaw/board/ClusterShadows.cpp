/*
 * Builds one shadow picture per cluster by drawing the mask of each joining piece into a shared
 * texture, then shows and hides it as the cluster is dragged. The handler listens to the pieces: a
 * snap finds or makes the cluster's effect and adds the piece to it, while drags and releases are
 * passed on to that effect. Effects are found by the address of their cluster, so a removed
 * cluster has to be reported while that address still stands for it.
 */
#include "jigsaw/board/ClusterShadows.h"

#include "engine/scene/SceneObject.h"
#include "jigsaw/board/Puzzle.h"
#include "jigsaw/board/PuzzlePieceInteraction.h"
#include "jigsaw/menus/TweenBase.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Halves go to the even neighbour.
Vec2i TextureSize(const Rect& cells)
{
    return {int(std::nearbyint(cells.width * BaseClusterShadowEffect::PixelsPerCell)),
            int(std::nearbyint(cells.height * BaseClusterShadowEffect::PixelsPerCell))};
}

} // namespace

void BaseClusterShadowEffect::OnCreate()
{
    rawImage = Object().GetOrAdd<RawImage>();
}

// Works in cells: the piece's box is its cell plus the anchors of its image. A piece on cell (2,
// 1) with anchors from -0.5 to 1.5 covers 1.5 to 3.5 by 0.5 to 2.5, which makes a first texture of
// 1024 by 1024 pixels.
void BaseClusterShadowEffect::AddShadowForPuzzlePiece(PuzzlePiece& piece)
{
    const SceneObject& image = piece.TargetRectTransform();
    const Vec2 cell = piece.Location();
    const Rect box = Rect::Between(cell + image.AnchorMin(), cell + image.AnchorMax());
    if (currentTextureRect.Size() == Vec2{0, 0}) {
        currentTextureRect = box;
        renderTexture = RenderTexture::Create(TextureSize(box), Texture::Format::OneChannel);
    } else if (!currentTextureRect.Contains(box.Center())) {
        Grow(box);
    }
    if (!renderTexture) {
        return;
    }

    Mesh quad;
    quad.AddQuad(box, piece.TargetMeshEffect().MaskRect());
    const auto& material = piece.target->GetMaterial();
    // The current rectangle is the window of the drawing, so the box lands at its own cells
    // whatever size the texture has grown to.
    renderTexture->Draw(quad, currentTextureRect, material.get(), piece.target->GetTexture().get());

    if (rawImage) {
        rawImage->SetTexture(renderTexture);
    }
    // The pivot goes to the lower left corner of the cluster's cells, not of the texture, which
    // also holds the margin around them. With the rectangle at (1.5, 0.5), two cells on a side,
    // and the corner at (2, 1), the pivot is (0.25, 0.25).
    if (AssignedCluster && AssignedCluster->Left && AssignedCluster->Bottom) {
        const Vec2 corner{float(AssignedCluster->Left->Location().x), float(AssignedCluster->Bottom->Location().y)};
        Object().SetPivot((corner - currentTextureRect.Min()) / currentTextureRect.Size());
    }
    const float cellSize = PuzzleView ? PuzzleView->PuzzlePieceRectSize() : 1;
    Object().SetSize(currentTextureRect.Size() * cellSize);
}

void BaseClusterShadowEffect::Grow(const Rect& box)
{
    if (!renderTexture) {
        return;
    }
    // The old picture goes through a copy, as the texture is made again at its new size.
    const auto copy = RenderTexture::TemporaryLike(*renderTexture);
    copy->Clear(Color::Clear());
    copy->Blit(*renderTexture);
    const Rect old = currentTextureRect;
    // The smallest rectangle around both: 0.5 to 2.5 joined with 1.5 to 3.5 gives 0.5 to 3.5, so
    // three cells and 1536 pixels.
    const Rect grown = Rect::Between({std::min(old.x, box.x), std::min(old.y, box.y)},
                                     {std::max(old.Max().x, box.Max().x), std::max(old.Max().y, box.Max().y)});
    renderTexture = RenderTexture::Create(TextureSize(grown), Texture::Format::OneChannel);
    Mesh quad;
    quad.AddQuad(old);
    // The old picture is drawn at its old cells within the grown window, so the shadows already
    // there keep their place and scale.
    renderTexture->Draw(quad, grown, textureRewriteMaterial.get(), copy.get());
    currentTextureRect = grown;
}

void BaseClusterShadowEffect::Clear()
{
    renderTexture.reset();
    if (rawImage) {
        rawImage->SetTexture(nullptr);
    }
}

void DefaultClusterShadowEffect::OnCreate()
{
    BaseClusterShadowEffect::OnCreate();
    colorTween = Object().Get<ColorTween>();
}

void DefaultClusterShadowEffect::OnClusterDrag(PuzzlePiece& target)
{
    // A drag reports many steps, but only the first may pass: the offset below is added to the
    // present position and would otherwise pile up.
    if (state) {
        return;
    }
    state = true;
    if (colorTween) {
        colorTween->PlayForward(false);
    }
    const auto& cluster = target.Cluster();
    // Hung under the cluster's first piece, the shadow follows the drag without being moved again.
    if (cluster && !cluster->puzzlePieces.empty() && cluster->puzzlePieces.front()) {
        Object().SetParent(cluster->puzzlePieces.front()->Object());
        Object().MoveToBack();
        Object().SetWorldPosition(cluster->Min());
    }
    Object().SetLocalPosition(Object().LocalPosition() + shadowOffset);
}

void DefaultClusterShadowEffect::OnClusterDrop()
{
    if (!state) {
        return;
    }
    if (colorTween) {
        colorTween->PlayBackward(false);
    }
    state = false;
}

void ClustersShadowEffectHandler::OnCreate()
{
    PuzzleView = Object().Get<Puzzle>();
}

void ClustersShadowEffectHandler::OnPuzzlePieceCreated(PuzzlePiece& puzzlePiece)
{
    puzzlePiece.onSnappedToPuzzleCluster.Add(this, &ClustersShadowEffectHandler::OnPuzzlePieceSnappedToCuster);
    if (const auto input = puzzlePiece.Object().Get<PuzzlePieceInteraction>()) {
        input->onPieceDrag.Add(this, &ClustersShadowEffectHandler::OnPuzzlePieceDrag);
        input->onPiecePointerUp.Add(this, &ClustersShadowEffectHandler::OnPuzzlePiecePointerUp);
    }
}

// Gives null when no effect belongs to the cluster.
Ref<BaseClusterShadowEffect> ClustersShadowEffectHandler::EffectOf(const PuzzlePieceCluster* cluster) const
{
    const auto found = std::ranges::find_if(effects, [cluster](const Ref<BaseClusterShadowEffect>& effect) {
        return effect && effect->AssignedCluster == cluster;
    });
    return found == effects.end() ? nullptr : *found;
}

void ClustersShadowEffectHandler::OnPuzzlePieceSnappedToCuster(PuzzlePiece& puzzlePiece,
                                                               PuzzlePieceEventOrigin /*eventOrigin*/)
{
    PuzzlePieceCluster* cluster = puzzlePiece.Cluster().get();
    if (!cluster) {
        return;
    }
    // The effect is made at the first snap of a cluster and used again for the later ones, so each
    // cluster has one at most.
    auto effect = EffectOf(cluster);
    if (!effect) {
        if (!clusterShadowTemplate) {
            return;
        }
        effect = Instantiate(clusterShadowTemplate, Object());
        if (!effect) {
            return;
        }
        // Set before the piece is added, since the pivot and the size are worked out from these
        // two.
        effect->AssignedCluster = cluster;
        effect->PuzzleView = PuzzleView;
        effects.push_back(effect);
    }
    effect->AddShadowForPuzzlePiece(puzzlePiece);
}

void ClustersShadowEffectHandler::OnPuzzlePieceDrag(PointerEvent& /*eventData*/, PuzzlePiece& puzzlePiece)
{
    if (const auto effect = puzzlePiece.Cluster() ? EffectOf(puzzlePiece.Cluster().get()) : nullptr) {
        effect->OnClusterDrag(puzzlePiece);
    }
}

void ClustersShadowEffectHandler::OnPuzzlePiecePointerUp(PointerEvent& /*eventData*/, PuzzlePiece& puzzlePiece)
{
    if (const auto effect = puzzlePiece.Cluster() ? EffectOf(puzzlePiece.Cluster().get()) : nullptr) {
        effect->OnClusterDrop();
    }
}

void ClustersShadowEffectHandler::OnClusterRemoved(PuzzlePieceCluster& cluster)
{
    // This reference keeps the effect at hand after it leaves the list. Once it is off the list, a
    // new cluster that happened to get the same address cannot be matched with the old shadow.
    const auto effect = EffectOf(&cluster);
    if (!effect) {
        return;
    }
    effect->Clear();
    std::erase(effects, effect);
    effect->Object().Destroy();
}

} // namespace velmora
