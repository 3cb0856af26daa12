/*
 * Plays a clip by comparing the game time elapsed with the number of frames shown. Play opens or
 * rewinds the decoder and shows a frame at once; Update decodes as many more as are due, and at
 * the end either starts over or stops.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/video/TheoraClip.h"

#include <cmath>

namespace velmora {

// Defined here because the header only declares TheoraClip, and the unique_ptr needs the whole
// type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Start()
{
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::Play()
{
    if (!decoder) {
        decoder = TheoraClip::Open(Assets::ReadFile(clip));
    } else {
        decoder->Rewind();
    }
    elapsed = 0;
    shown = 0;
    playing = true;
    announced = false;
    ShowNextFrame();
}

void VideoPlayer::Stop()
{
    playing = false;
}

Vec2i VideoPlayer::Size() const
{
    return decoder ? decoder->Size() : Vec2i{0, 0};
}

void VideoPlayer::Update()
{
    if (!playing) {
        return;
    }
    elapsed += Time::Delta();
    // Frames that fell behind are decoded and dropped, so that the clip keeps its pace.
    const int due = int(std::floor(elapsed * decoder->FramesPerSecond())) + 1;
    // At 25 frames per second, 0.1 seconds gives floor(2.5) + 1 = 3 frames due.
    while (playing && shown < due) {
        if (!ShowNextFrame()) {
            loopPointReached();
            if (!isLooping) {
                playing = false;
                return;
            }
            decoder->Rewind();
            elapsed = 0;
            shown = 0;
            announced = false;
            ShowNextFrame();
            return;
        }
    }
}

bool VideoPlayer::ShowNextFrame()
{
    auto frame = decoder->NextFrame();
    if (!frame) {
        return false;
    }
    ++shown;
    if (!texture || texture->Size() != Vec2i{frame->width, frame->height}) {
        texture = Texture::FromBitmap(std::move(*frame));
    } else {
        texture->SetPixels(std::move(*frame));
    }
    if (targetTexture) {
        targetTexture->Blit(*texture);
    }
    // Raises the event for the first frame of a run only; Play and looping reset the flag.
    if (!std::exchange(announced, true)) {
        started();
    }
    return true;
}

} // namespace velmora
