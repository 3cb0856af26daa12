#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Control.h"

namespace velmora {

class Image;
class Text;

/// Raises `onClick`. It makes no sound of its own.
class Button : public Control {
public:
    Event<> onClick;

    /// The parts of its face, for a button from the widgets; null where it has none.
    Ref<Image> image;
    Ref<Image> icon;
    Ref<Text> label;

protected:
    void OnClicked() override { onClick(); }
};

} // namespace velmora
