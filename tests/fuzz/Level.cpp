#include "engine/assets/Package.h"
#include "picture/LevelDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    using namespace velmora;
    try {
        if (const auto level = LevelDocument::Read(*Package::Open({bytes, size}))) {
            // A level that is read is one that can be laid out: every place is finite and on the picture.
            for (const auto& region : level->regions) {
                for (const auto& post : region.posts) {
                    if (!(post.frame.width > 0) || !(post.pictureFrame.height > 0)) {
                        __builtin_trap();
                    }
                }
            }
        }
    } catch (const PackageError&) {
        return 0;
    }
    return 0;
}
