#pragma once

#include "engine/scene/Component.h"
#include "jigsaw/services/AudioService.h"

#include <memory>

namespace velmora {

class CategoriesRepository;

/// Where the jigsaw screens find the catalogue and the sounds. One lives in a scene; a second one takes its object
/// away again.
class DataHandler : public Component {
public:
    std::shared_ptr<CategoriesRepository> categoriesRepository;
    AudioRepository audioRepository = AudioRepository::BuiltIn();

    /// Null when there is none, or it has gone with its scene.
    static Ref<DataHandler> Instance();

protected:
    void OnCreate() override;
};

} // namespace velmora
