#pragma once

#include "core/boxes/BaseBox.h"

#include <string>
#include <vector>

namespace velmora {

class Button;
class Text;

/// One piece of the jigsaw event's board.
class JigsawSelectLevelPiece : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> progressPanelObj;
    Ref<Text> progressLevelText;
};

/// The jigsaw event's board: four pieces, done, open or locked, and the time left. Nothing in the game opens it.
class JigsawEventUI : public BaseBox {
public:
    static constexpr int EVENT_MAX_PIECES = 4;
    static constexpr int StartSeconds = 3605;

    static inline Ref<JigsawEventUI> instance;

    /// Builds it when there is none. Both arguments are not used.
    static Ref<JigsawEventUI> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);

    std::vector<Ref<JigsawSelectLevelPiece>> allJigsawPieces;
    int timeLeftInSeconds = StartSeconds;
    Ref<Text> timeLeftText;
    Ref<Text> unlockCountText;
    Ref<Button> closeButton;
    Ref<Button> helpInfoButton;
    Ref<Button> playButton;
    Ref<Text> playButtonText;
    float timer = 1;

    void OnShow();
    void Reinit();
    void OnPlayButtonClicked() {}
    /// Removes the board.
    void OnClose();

    /// "hh:mm:ss"; a count past zero reads 00:00:00.
    static std::string TimeText(int seconds);

protected:
    void Start() override;
    void Update() override;
};

/// Invites the player to the jigsaw event. Nothing in the game opens it.
class PopupInviteJigsaw : public BaseBox {
public:
    static inline Ref<PopupInviteJigsaw> instance;

    static Ref<PopupInviteJigsaw> Setup(bool isSaveBox = false, Action<> actionOpenBoxSave = nullptr);

    Ref<Button> bgButton;
    Ref<Button> closeButton;
    Ref<Button> joinButton;

    void OnShow() {}
    void OnJoin();

protected:
    void Start() override;
};

} // namespace velmora
