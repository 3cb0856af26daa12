#pragma once

#include "engine/Maths.h"
#include "platform/Bitmap.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An Ogg Theora clip held in memory, decoded one frame at a time. Any one thread may use it.
class TheoraClip {
public:
    /// Throws `VideoError` when the bytes hold no Theora stream, or one larger than a texture may be.
    static std::unique_ptr<TheoraClip> Open(std::string bytes);
    virtual ~TheoraClip() = default;

    virtual Vec2i Size() const = 0;
    virtual double FramesPerSecond() const = 0;
    /// The next picture, opaque; nothing once the clip is over, or where the data is damaged.
    virtual std::optional<Bitmap> NextFrame() = 0;
    /// Back to the first frame.
    virtual void Rewind() = 0;
};

} // namespace velmora
