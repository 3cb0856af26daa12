/*
 * Builds the plain widgets that larger ones are made of, mostly by adding a child, sizing or
 * stretching it and giving it a graphic. The banner's state is shared by all screens:
 * SetBannerShown changes it and raises an event, and each BannerRoom then adjusts its own object.
 */
#include "engine/widgets/Basics.h"

#include "engine/assets/Sprites.h"
#include "engine/events/Event.h"
#include "engine/ui/Fitters.h"

#include <utility>

namespace velmora::ui {
namespace {

/// A boxed label shrinks to this share of its size before it runs over.
constexpr float SmallestTextShare = 0.6f;

/// Catches pointers, and has nothing to draw.
class HitArea : public Graphic {
protected:
    void BuildMesh(GraphicMesh& /*mesh*/) override {}
};

// One state for the whole program, made on the first call of Banner.
struct BannerState {
    bool shown = false;
    Event<> changed;
};

BannerState& Banner()
{
    static BannerState state;
    return state;
}

/// Keeps the banner's room at the bottom of the screen while a banner is shown: the strip is there, and the area above
/// it stops short of it. Without a banner the strip goes, and the area takes the whole height.
class BannerRoom : public Component {
public:
    explicit BannerRoom(bool isStrip) : isStrip(isStrip) {}

protected:
    void OnCreate() override
    {
        Banner().changed.Add(this, &BannerRoom::Follow);
        // The event tells of changes only, so an object made while a banner is already shown, or
        // absent, must look for itself.
        Follow();
    }

private:
    void Follow()
    {
        const bool shown = Banner().shown;
        if (isStrip) {
            Object().SetActive(shown);
        } else {
            // Sets all four margins, so the area's other sides go to 0.
            Object().Stretch({.bottom = shown ? theme::BannerHeight : 0});
        }
    }

    const bool isStrip;
};

SceneObject& Tiled(SceneObject& parent, std::string name, std::string_view sprite)
{
    const auto image = Picture(parent, std::move(name), sprite);
    image->SetMode(Image::Mode::Tiled);
    return image->Object();
}

} // namespace

SceneObject& ScreenCanvas(SceneObject& parent, std::string name, SortingLayer layer, int order)
{
    auto& root = Area(parent, std::move(name));
    root.Add<Canvas>(layer, order);
    return root;
}

SceneObject& Area(SceneObject& parent, std::string name, Insets margins)
{
    return parent.AddChild(std::move(name)).Stretch(margins);
}

SceneObject& AboveBanner(SceneObject& parent, std::string name)
{
    // The margin fits a shown banner; BannerRoom takes it away while there is none.
    auto& area = Area(parent, std::move(name), {.bottom = theme::BannerHeight});
    area.Add<BannerRoom>(false);
    return area;
}

SceneObject& BannerStrip(SceneObject& parent, std::string name)
{
    auto& strip = Fill(parent, std::move(name), theme::Night)->Object().StretchBottom(theme::BannerHeight);
    strip.Add<BannerRoom>(true);
    return strip;
}

void SetBannerShown(bool shown)
{
    // The new value is stored before the event is raised, because Follow reads it from Banner.
    // Saying the same again raises nothing.
    if (std::exchange(Banner().shown, shown) != shown) {
        Banner().changed();
    }
}

bool IsBannerShown()
{
    return Banner().shown;
}

SceneObject& Background(SceneObject& parent, std::string name, Backdrop backdrop)
{
    return Tiled(parent, std::move(name), backdrop == Backdrop::Peach ? "wall-peach" : "wall-teal").Stretch();
}

SceneObject& Awning(SceneObject& parent, std::string name, float height)
{
    const auto bar = Fill(parent, std::move(name), theme::Teal);
    // Only the bar catches presses, and not the scallops that hang below it.
    bar->raycastTarget = true;
    Tiled(bar->Object(), "Scallops", "awning").StretchBottom(theme::AwningDrop, -theme::AwningDrop);
    return bar->Object().StretchTop(height);
}

Ref<Text> Label(SceneObject& parent, std::string name, const TextStyle& style, std::string text, Vec2 box)
{
    auto& object = parent.AddChild(std::move(name));
    // Without a box the style is used as it is, and the fitter sizes the object to the text.
    if (box == Vec2{0, 0}) {
        const auto label = object.Add<Text>(std::move(text), style);
        object.Add<ContentSizeFitter>();
        return label;
    }
    TextStyle boxed = style;
    // A label with an ellipsis stays on one line, and any other wraps, whatever `wrap` says in the
    // style given.
    boxed.wrap = !style.ellipsis;
    // A style of size 38 with no smallest size of its own may shrink to 22.8.
    boxed.minSize = style.minSize > 0 ? style.minSize : style.size * SmallestTextShare;
    return object.SetSize(box).Add<Text>(std::move(text), boxed);
}

Ref<Image> Picture(SceneObject& parent, std::string name, std::string_view sprite, Vec2 size)
{
    const Sprite found = Sprites::Get(sprite);
    // Only 0,0 stands for the sprite's own size; a size with one side at 0 is taken literally.
    return parent.AddChild(std::move(name)).SetSize(size == Vec2{0, 0} ? found.size : size).Add<Image>(found);
}

Ref<Image> Icon(SceneObject& parent, std::string name, std::string_view icon, float size)
{
    const auto image = Picture(parent, std::move(name), "icon-" + std::string(icon), {size, size});
    // The box is square, so an icon of another shape is fitted inside it and not stretched.
    image->SetMode(Image::Mode::PreserveAspect);
    return image;
}

Ref<Image> Fill(SceneObject& parent, std::string name, Color color)
{
    return Area(parent, std::move(name)).Add<Image>(color);
}

Ref<Image> RoundedRect(SceneObject& parent, std::string name, Vec2 size, Color color, float radius)
{
    const auto image = Picture(parent, std::move(name), "rounded", size);
    image->SetColor(color);
    // Scales the sprite's corners to the radius wanted: a border of 40 and a radius of 20 give
    // 0.5. The sprite "rounded" must therefore have a left border above 0.
    image->SetDetailScale(radius / image->GetSprite().border.left);
    return image;
}

Ref<Image> Circle(SceneObject& parent, std::string name, float diameter, Color color)
{
    const auto image = Picture(parent, std::move(name), "circle", {diameter, diameter});
    image->SetColor(color);
    return image;
}

SceneObject& CatchPointers(SceneObject& object)
{
    // A graphic that is already there is used as it is. An added HitArea is itself a Graphic, so a
    // second call finds it and adds no other.
    Ref<Graphic> graphic = object.Get<Graphic>();
    if (!graphic) {
        graphic = object.Add<HitArea>();
    }
    graphic->raycastTarget = true;
    return object;
}

SceneObject& InputBlocker(SceneObject& parent, std::string name)
{
    return CatchPointers(Area(parent, std::move(name)));
}

} // namespace velmora::ui
