#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace velmora {

class Animator;
class Image;
class Text;
struct SceneLoad;

/// The loading screen of "LoadingScene": a bar that fills to half on a fixed pace while the catalogue loads, then
/// rises while the first real scene loads in the background. A new player opens the story, everyone else the home
/// screen.
class StartLoading : public Component {
public:
    static constexpr int FrameRate = 60;
    /// The bar's share that the paced phase fills, and how much of `timer` that is.
    static constexpr float PacedShare = 0.5f;
    static constexpr float LoadStep = 0.04f;
    static constexpr double TextInterval = 1;

    /// Turns the emblem's rays.
    Ref<Animator> emblemTurn;
    Ref<Image> progressBar;
    Ref<Text> txtLoading;
    /// Tells the player what keeps the levels from loading, when something does.
    Ref<Text> problemText;

    /// Starts the bar, the label and the emblem, once.
    void Init();
    /// The scene it chose, once it has; empty before.
    const std::string& ChosenScene() const { return chosenScene; }

private:
    Routine ChangeScene();
    Routine LoadingText();
    /// The scene to open, with the story's first-start steps when that is the story.
    std::string ChooseScene();
    void SetFill(float amount);

    std::string chosenScene;
};

} // namespace velmora
