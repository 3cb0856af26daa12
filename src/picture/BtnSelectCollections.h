#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;

/// One of the two tabs over the grid: the normal levels (id 0) or the editor's choice.
class BtnSelectCollections : public Component {
public:
    Ref<Button> thisBtn;
    int idBtn = 0;
    Ref<SceneObject> selectBtn;

    void Init();
    void ChangeCollection();
    void SelectBtn();
    void NoneSelect();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool selected = false;
};

} // namespace velmora
