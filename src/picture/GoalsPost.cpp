/*
 * Settles a dragged piece into its post and plays the effects that follow. CheckCompletePiece
 * tests the distance during the drag and records the placement; CheckThisGoalsPost then retires
 * the piece, swaps the silhouette for the finished picture and has the region recounted. The
 * effects form a chain: ColorChange pulses and flashes, ShaderChange picks the material, and
 * Dissolve animates it frame by frame. The flags `wasActive` and `isDone` keep a post and a piece
 * from being taken twice.
 */
#include "picture/GoalsPost.h"

#include "core/root/GameController.h"
#include "core/sound/MusicManager.h"
#include "engine/animation/Tween.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "picture/DataLevelSave.h"
#include "picture/GameAssets.h"
#include "picture/GamePlayController.h"
#include "picture/GameScene.h"
#include "picture/Grass.h"
#include "picture/HScrollController.h"
#include "picture/Level.h"
#include "picture/Piece.h"
#include "platform/Device.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace velmora {
namespace {

/// Puts a thumbnail over `frame` of the level, and the post's own object at the middle of `post`.
void Place(SceneObject& thumbnail, SceneObject& postObject, const Rect& frame, const Rect& post)
{
    // Anchoring to the parent's lower left corner with a centred pivot makes the anchored position
    // equal to the frame's centre. The post's object is placed relative to that: with centres at
    // (100, 80) for the frame and (110, 95) for the post, it sits at (10, 15).
    thumbnail.SetAnchors({0, 0}, {0, 0}).SetPivot({0.5f, 0.5f});
    thumbnail.SetAnchoredPosition(frame.Center()).SetSizeDelta(frame.Size());
    postObject.SetAnchoredPosition(post.Center() - frame.Center());
}

} // namespace

void GoalsPost::Prepare()
{
    // Both rectangles are the same here, so the post's offset is zero. Once taken, the thumbnail
    // uses the picture's frame, and the offset keeps the post where it was.
    Place(thumnails->Object(), Object(), data.frame, data.frame);
    colorValue = 0;
    thumnails->SetMaterial(GameAssets::Instance().colorChange);
}

Vec2 GoalsPost::Position() const
{
    return Object().WorldPosition();
}

void GoalsPost::CheckCompletePiece()
{
    const auto game = GamePlayController::Instance;
    if (!game || !game->level || !piece) {
        return;
    }
    for (const auto& region : game->level->lsGrass) {
        // A piece cannot snap into a region that is not showing.
        if (!region->Object().IsActive()) {
            continue;
        }
        for (const auto& post : region->lsGoalsPost) {
            // The distance must be strictly below the limit: 0.49 snaps, 0.5 does not.
            if (post->id != piece->id || post->wasActive ||
                glm::distance(post->Position(), piece->Object().WorldPosition()) >= SnapDistance) {
                continue;
            }
            const auto strip = piece->controller;
            strip->blockRaycast->SetActive(false);
            strip->canDrag = true;
            // Set before any effect starts, so that the next distance test passes over this post.
            post->wasActive = true;
            DataLevelSave::AddPlacement(game->level->bundle.levelId, piece->id);
            game->sfCount = 0;
            GameController::Instance->InitCheckInternet();
            CheckThisGoalsPost();
            if (game->isPlaying) {
                Device::Current().PlayHaptic(Haptic::Selection);
            }
            MusicManager::Instance->PlayPieceDoneSound();
        }
    }
}

void GoalsPost::CheckThisGoalsPost()
{
    thumnails->SetColor(Color::White());
    PieceDone();
    const auto game = GamePlayController::Instance;
    if (piece && piece->controller) {
        piece->controller->scroll->SetEnabled(true);
        piece->controller->currentClickScroll = nullptr;
    }
    game->SortingLayer(*this);
    thumnails->SetSprite(game->level->templ->GetSprite(data.picture));
    Place(thumnails->Object(), Object(), data.pictureFrame, data.frame);
    ColorChange();
    for (const auto& region : game->level->lsGrass) {
        // Matches by id and not by object, and recounts each region that holds such a post.
        if (std::ranges::any_of(region->lsGoalsPost, [this](const auto& post) { return post->id == id; })) {
            region->CheckAllGoalsPost();
        }
    }
}

void GoalsPost::PieceDone()
{
    const auto game = GamePlayController::Instance;
    // A piece that is already done is left alone, so it enters `donePieces` once.
    if (!piece || piece->isDone) {
        return;
    }
    piece->isDone = true;
    piece->Object().SetActive(false);
    piece->Object().SetParent(*game->doneCanvas);
    // Empty references are swept out along with the piece; they are tested first because the id is
    // read through them.
    std::erase_if(game->level->pieces, [this](const Ref<Piece>& other) { return !other || other->id == piece->id; });
    game->donePieces.push_back(piece);
    if (Object().IsActive()) {
        game->CheckViewIndex();
    }
    if (const auto region = game->level->currentGrass) {
        // Three placed of twelve fill the bar to 0.25. The floor of 1 avoids dividing by zero in a
        // region without posts.
        game->gameScene->SetFillProgress(static_cast<float>(region->count) /
                                         static_cast<float>(std::max<std::size_t>(1, region->lsGoalsPost.size())));
    }
}

void GoalsPost::ColorChange()
{
    auto& thumbnail = thumnails->Object();
    Sequence sequence(this);
    // The way back of both the pulse and the tint is started by OnComplete, outside the sequence.
    // The sequence therefore waits for the longer first leg, 0.325 seconds of tint against 0.175
    // of pulse, and ShaderChange follows while the tint is still falling.
    sequence.Append(
        TweenScale(thumbnail, Vec2{PulseScale, PulseScale}, PulseTime).Eased(Ease::OutQuad).OnComplete(this, [this] {
            TweenScale(thumnails->Object(), 1, PulseTime).Eased(Ease::InQuad);
        }));
    // The flash is written to the material that all untaken posts share, so that they flash together.
    const auto tint = [this](float value) {
        colorValue = value;
        GameAssets::Instance().colorChange->SetFloat(GameAssets::TintProperty, value);
        thumnails->SetMeshDirty();
    };
    sequence.Join(TweenValue(this, colorValue, TintPeak, TintTime, tint).OnComplete(this, [this, tint] {
        TweenValue(this, colorValue, 0.0f, TintTime, tint);
    }));
    sequence.AppendCallback({this, &GoalsPost::ShaderChange});
}

void GoalsPost::ShaderChange()
{
    goalsPostRoutine.Stop();
    fadeValue = 0;
    const auto game = GamePlayController::Instance;
    if (!game || game->state != StateGame::Playing) {
        // No shimmer then, so the piece is drawn plainly, and with the others.
        thumnails->SetMaterial(nullptr);
        return;
    }
    // Each post dissolves with its own copy, since a value written to the common material would
    // show on every post that uses it.
    dissolve = GameAssets::Instance().shaderChange->Copy();
    thumnails->SetMaterial(dissolve);
    goalsPostRoutine = StartRoutine(Dissolve());
}

Routine GoalsPost::Dissolve()
{
    // ShaderChange has just set the value to 0, so from there the direction is upward.
    const float direction = fadeValue == 1 ? -1.0f : 1.0f;
    const auto game = GamePlayController::Instance;
    const auto strip = game->gameScene->controller;
    strip->blockRaycast->SetActive(false);
    strip->canDrag = true;
    while (true) {
        strip->currentClickScroll = nullptr;
        // The step is per frame and not per second: 0.025 takes about 40 frames, roughly two
        // thirds of a second at 60 frames per second.
        fadeValue += direction * DissolveStep;
        // The loop ends before 1 is written, and the plain material takes over from the last
        // partial value.
        if (fadeValue >= 1) {
            break;
        }
        dissolve->SetFloat(GameAssets::DissolveProperty, fadeValue);
        thumnails->SetMeshDirty();
        co_await NextFrame();
    }
    // Plain again, so that finished pieces are drawn together.
    thumnails->SetMaterial(nullptr);
}

} // namespace velmora
