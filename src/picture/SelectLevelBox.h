#pragma once

#include "content/levels/LevelData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace velmora {

class Button;
class Image;
class Text;

/// The panel that a won level opens with: its preview, number, title and progress, and play, replay or watch. A level
/// never won starts at once.
class SelectLevelBox : public Component {
public:
    static constexpr float BoardTime = 0.5f;

    Ref<SceneObject> board;
    Ref<Button> closeBtn;
    Ref<Image> thumbnail;
    Ref<Text> descriptionText;
    Ref<Text> donePiece;
    Ref<Button> playBtn;
    Ref<Button> replayBtn;
    Ref<Button> watchBtn;
    std::optional<LevelData> bundle;

    void Init();
    void SetUI(const LevelData& data);
    void OnClickPlay();
    void OnClickReplay();
    void OnClose();

private:
    void CloseBoard();
};

} // namespace velmora
