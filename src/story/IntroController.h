#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class AudioSource;
class SkeletonView;

/// The story's opening: the family reach Velmora in the storm, and the first chapter opens. It may be skipped.
class IntroController : public Component {
public:
    static constexpr char TemplateName[] = "UI/Intro";

    Ref<SkeletonView> animStart;
    Ref<SkeletonView> animEnd;
    /// A curtain that falls between the two halves.
    Ref<SceneObject> stateScreen;
    Ref<AudioSource> tent, stepFoot, babycry, mothercry;

    void SkipBtn();

protected:
    void Start() override;

private:
    Routine Play();
};

/// Registers the intro's template.
void RegisterIntro();

} // namespace velmora
