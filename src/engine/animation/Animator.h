#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Plays one of a few hand-made clips on the objects below it, and goes from one to another when a flag is set. The
/// first clip plays whenever the animator starts to run.
class Animator : public Component {
public:
    struct Clip {
        std::string name;
        float seconds = 1;
        bool loop = false;
        /// Puts things where they are at this share of the clip, from 0 to 1. It captures `Ref`s.
        std::function<void(float)> pose;
    };

    bool unscaled = false;

    void AddClip(Clip clip);
    /// Goes from the clip `from` to the clip `to` while `flag` has that value.
    void AddTransition(std::string from, std::string to, std::string flag, bool value);

    /// Throws when there is no such clip.
    void Play(const std::string& name);
    void SetBool(const std::string& flag, bool value);
    bool GetBool(const std::string& flag) const;
    /// Clears the flags and goes back to the first pose of the first clip.
    void Rebind();
    const std::string& CurrentClip() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Transition {
        std::string from;
        std::string to;
        std::string flag;
        bool value;
    };

    void Enter(std::size_t index);

    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::vector<std::string> raisedFlags;
    std::size_t current = 0;
    float time = 0;
};

} // namespace velmora
