#pragma once

#include "foundations/singletons/SingletonBehaviour.h"

#include <string>

namespace velmora {

class Image;

/// The dim behind a scene change.
class TransistionFX : public SingletonBehaviour<TransistionFX> {
public:
    static constexpr float DimTime = 0.5f;
    static constexpr double HoldTime = 1.5;
    static constexpr float LiftTime = 0.25f;

    /// Clear at 0, opaque at 1.
    Ref<Image> dim;

    /// Dims the screen, and ends a second after it is dark.
    Routine OnLoadScene();
    void EndLoadScene();

protected:
    void OnAwake() override {}
};

/// Changes scene behind a dim: it darkens, the scene loads, and the dim lifts once the load is done. It ends with its
/// scene; the new one starts with its own dim, if it has one.
class LoadSceneManager : public SingletonBehaviour<LoadSceneManager> {
public:
    static constexpr char nameSceneSpl[] = "SPL";
    static constexpr char nameSceneHome[] = "HomeScene";
    static constexpr char nameSceneGame[] = "GameScene";

    void LoadScene(const std::string& sceneName);
    void LoadSceneSpl() { LoadScene(nameSceneSpl); }
    void LoadSceneHome() { LoadScene(nameSceneHome); }
    void LoadSceneGame() { LoadScene(nameSceneGame); }

protected:
    void OnCreate() override;
    void OnAwake() override {}

private:
    Routine LoadAsyncScene(std::string nameScene);
};

/// A loader and its dim, over all else in `parent`.
void BuildSceneLoader(SceneObject& parent);

} // namespace velmora
