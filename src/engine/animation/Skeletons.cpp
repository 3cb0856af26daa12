/*
 * Loads skeletons from packages and ties each to the package that holds its pictures. The first
 * `Load` shares built-in skeletons by name through weak pointers and leaves the reading to the
 * second, which makes a new skeleton on each call.
 */
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Json.h"
#include "engine/assets/Package.h"

#include <map>

namespace velmora::Skeletons {

SkeletonDataPtr Load(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<const SkeletonData>> inUse;
    // A new name and a skeleton that has been let go both give null here, and are loaded afresh.
    auto data = inUse[name].lock();
    if (!data) {
        data = Load(Package::Load("skeletons/" + name + ".pack"), name);
        inUse[name] = data;
    }
    return data;
}

SkeletonDataPtr Load(PackagePtr package, const std::string& name)
{
    auto data = std::make_shared<SkeletonData>(SkeletonData::Read(package->ReadJson(name + ".skeleton")));
    // Checked now, so that a missing picture fails the load and not a later view.
    for (const auto& slot : data->slots) {
        if (!package->HasSprite(slot.sprite)) {
            throw PackageError("A picture of the skeleton is missing from its package");
        }
    }
    data->package = std::move(package);
    return data;
}

} // namespace velmora::Skeletons
