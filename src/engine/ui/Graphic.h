#pragma once

#include "engine/events/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <limits>

namespace velmora {

/// A graphic's triangles in its object's own space, in stretches that each have one texture.
struct GraphicMesh : Mesh {
    struct Stretch {
        TexturePtr texture;
        std::size_t firstIndex;
    };
    std::vector<Stretch> stretches;

    /// The texture of the triangles that are added from here on. Null, as at the start, is plain colour.
    void Use(const TexturePtr& texture);
    void Clear();
};

/// Something that is drawn in its object's rectangle. An object has one at most.
class Graphic : public Component {
public:
    static constexpr float AnyWidth = std::numeric_limits<float>::infinity();

    /// Whether pointers hit it.
    bool raycastTarget = false;
    /// How far beyond its rectangle they do.
    Insets raycastPadding;
    /// Set while it is carried about over a still scene, as a dragged piece is: what lies behind it is then kept apart,
    /// so that each frame copies that back where it moves and draws no more than it and what lies in front of it.
    bool carried = false;
    /// Raised when `PreferredSize` may give something new.
    Event<> onPreferredSizeChanged;

    Color GetColor() const { return color; }
    void SetColor(Color value);
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Null draws the texture times the colour.
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value);

    /// The size that it would like in a layout which allows it `width`.
    virtual Vec2 PreferredSize(float /*width*/ = AnyWidth) const { return {0, 0}; }
    /// Whether a point of its object's space is on it.
    virtual bool Covers(Vec2 localPoint) const;

    /// Has the mesh built again before it is next drawn.
    void SetMeshDirty();
    /// Built and modified only when dirty.
    const GraphicMesh& GetMesh();
    /// Around the mesh as `GetMesh` last gave it.
    const Rect& MeshBounds() const { return meshBounds; }
    /// What the mesh's colours are multiplied by as it is drawn.
    virtual Color Tint() const { return color; }
    /// Comes before each drawing, with the window pixels that one unit of its object's space takes.
    virtual void PrepareToDraw(float /*pixelsPerUnit*/) {}

protected:
    /// Fills an empty mesh. Leave the graphic's own colour out: see `Tint`.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    virtual void OnColorChanged(Color /*before*/) {}

    /// Sets a field that the mesh depends on, and tells whether that changed it.
    template <class T>
    bool Change(T& field, T value)
    {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        SetMeshDirty();
        return true;
    }

    // A class that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetMeshDirty(); }

private:
    Color color;
    MaterialPtr material;
    GraphicMesh builtMesh;
    Rect meshBounds;
    bool meshIsDirty = true;
};

} // namespace velmora
