#pragma once

#include "engine/scene/Component.h"
#include "jigsaw/services/AudioService.h"
#include "jigsaw/services/UIRepository.h"

#include <memory>

namespace velmora {

class CategoriesRepository;

/// Where the jigsaw screens find the catalogue, the overlays that they make on demand, and the sounds. One lives in a
/// scene; a second one takes its object away again.
class DataHandler : public Component {
public:
    std::shared_ptr<CategoriesRepository> categoriesRepository;
    UIRepository uiRepository;
    AudioRepository audioRepository = AudioRepository::BuiltIn();

    /// Null when there is none, or it has gone with its scene.
    static Ref<DataHandler> Instance();

protected:
    void OnCreate() override;
};

} // namespace velmora
