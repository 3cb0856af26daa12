#pragma once

#include "engine/events/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace velmora {

class TheoraClip;

/// Plays a clip of the game's assets into a texture, in game time, and also into `targetTexture` when one is set.
class VideoPlayer : public Component {
public:
    /// An asset, such as "video/windmill.ogv".
    std::string clip;
    bool isLooping = true;
    bool playOnAwake = true;
    RenderTexturePtr targetTexture;

    /// Each time the clip starts from its first frame, once that frame is shown.
    Event<> started;
    /// Each time the last frame has been shown.
    Event<> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens the clip if need be and plays from the start. Throws `VideoError` or `AssetError`.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// The current frame; null until the first one.
    const TexturePtr& Texture() const { return texture; }
    Vec2i Size() const;
    int FramesShown() const { return shown; }

protected:
    void Start() override;
    void Update() override;

private:
    bool ShowNextFrame();

    std::unique_ptr<TheoraClip> decoder;
    TexturePtr texture;
    double elapsed = 0;
    int shown = 0;
    bool playing = false;
    bool announced = false;
};

} // namespace velmora
