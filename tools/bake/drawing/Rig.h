#pragma once

#include "bake/drawing/Drawing.h"
#include "engine/animation/SkeletonData.h"

namespace velmora::bake {

/// A rig as its author wrote it, checked against its drawing and turned into the engine's terms.
class Rig {
public:
    /// `scope` is the group that holds all its bones, or the drawing's root. `where` is what messages name.
    Rig(const Drawing& drawing, Element scope, const Json& source, fs::path where);

    /// The index of the bone that this element is, or nothing.
    std::optional<int> BoneAt(Element element) const;
    bool HasBoneInside(Element element) const;
    /// The names down to a bone, each followed by a slash.
    const std::string& PathOf(int bone) const { return paths[bone]; }

    /// A skeleton's description without its slots.
    Json Describe() const;

private:
    void AddBones(Element element, int parent);
    int BoneNamed(const std::string& name) const;
    Json DescribeSkins() const;
    Json DescribeAnimation(const std::string& name, const Json& animation) const;
    Json DescribeKeys(const std::string& what, const std::string& property, const Json& keys) const;

    const Drawing& drawing;
    Json source;
    fs::path where;
    std::map<Element, int> indices;
    std::vector<std::string> paths;
    Json::Array bones;
};

} // namespace velmora::bake
