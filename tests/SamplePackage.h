#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/assets/Package.h"
#include "platform/Bitmap.h"

namespace velmora {

/// A package with one white sprite and the skeleton "figure": a 100 by 100 frame with a body in its lower left quarter,
/// which carries a hat in the upper left one, and a scarf in the lower right one.
inline PackageFile::Entries SampleEntries()
{
    return {{"page.png", EncodePng({4, 4, std::vector<std::uint8_t>(64, 255)})},
            {"atlas.json", R"({"pages":["page.png"],"sprites":{"white":{"page":0,"rect":[0,0,4,4]}}})"},
            {"figure.skeleton", R"({"size":[100,100],"cropped":true,
              "bones":[{},{"name":"Stickman","parent":0,"pivot":[50,50]},{"name":"hat","parent":1},{"parent":0}],
              "slots":[{"name":"Stickman/0","bone":1,"sprite":"white","frame":[0,0,50,50]},
                       {"name":"Stickman/hat/1","bone":2,"sprite":"white","frame":[0,50,50,50]},
                       {"name":"scarf/2","bone":3,"sprite":"white","frame":[50,0,50,50]}],
              "skins":[{"name":"summer","bones":[2]},{"name":"winter","bones":[3]}],
              "animations":[{"name":"still"},
                {"name":"walk","duration":1,"channels":[
                  {"bone":1,"property":"move","keys":[[0,[0,0],"linear"],[1,[80,0],"linear"]]}]},
                {"name":"hop","duration":2,"channels":[{"bone":1,"property":"move","keys":[[0,[0,10],"linear"]]}]},
                {"name":"turn","duration":1,"channels":[{"bone":1,"property":"rotate","keys":[[0,[90],"step"]]},
                                                        {"bone":1,"property":"alpha","keys":[[0,[0.5],"step"]]}]}]})"}};
}

inline SkeletonDataPtr SampleSkeleton(const PackageFile::Entries& entries = SampleEntries())
{
    return Skeletons::Load(Package::Open(PackageFile::Join(entries)), "figure");
}

} // namespace velmora
