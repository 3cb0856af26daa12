/*
 * Steps the current clip's time each frame and hands its pose function a share from 0 to 1.
 * Transitions are looked at after the pose, by the clip's name and the raised flags, and lead
 * through `Play` to `Enter`, which restarts the time.
 */
#include "engine/animation/Animator.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void Animator::AddClip(Clip clip)
{
    clips.push_back(std::move(clip));
}

void Animator::AddTransition(std::string from, std::string to, std::string flag, bool value)
{
    transitions.push_back({std::move(from), std::move(to), std::move(flag), value});
}

void Animator::Play(const std::string& name)
{
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) {
        throw std::invalid_argument("the animator has no clip " + name);
    }
    Enter(found - clips.begin());
}

void Animator::SetBool(const std::string& flag, bool value)
{
    // Erasing first keeps a flag in the list at most once.
    std::erase(raisedFlags, flag);
    if (value) {
        raisedFlags.push_back(flag);
    }
}

bool Animator::GetBool(const std::string& flag) const
{
    // A flag that was never set reads as false, so a transition that waits for false can be due at
    // once.
    return std::ranges::find(raisedFlags, flag) != raisedFlags.end();
}

void Animator::Rebind()
{
    raisedFlags.clear();
    Enter(0);
}

const std::string& Animator::CurrentClip() const
{
    return clips.at(current).name;
}

void Animator::OnEnable()
{
    Enter(0);
}

void Animator::Enter(std::size_t index)
{
    current = index;
    time = 0;
    // Without clips there is nothing to pose, as when the animator is enabled before any are
    // added.
    if (index < clips.size()) {
        clips[index].pose(0);
    }
}

void Animator::Update()
{
    if (clips.empty()) {
        return;
    }
    const Clip& clip = clips[current];
    if (clip.loop || time < clip.seconds) {
        time += unscaled ? Time::UnscaledDelta() : Time::Delta();
        // In a looping clip of 0.5 seconds, a time of 0.75 becomes 0.25 and the pose gets 0.5.
        time = clip.loop ? std::fmod(time, clip.seconds) : std::min(time, clip.seconds);
        clip.pose(time / clip.seconds);
    }
    // A clip that plays once is left only at its end, so that nothing jumps.
    if (clip.loop || time >= clip.seconds) {
        // The first match in the order of adding wins.
        const auto due = std::ranges::find_if(transitions, [&](const Transition& transition) {
            return transition.from == clip.name && GetBool(transition.flag) == transition.value;
        });
        if (due != transitions.end()) {
            Play(due->to);
        }
    }
}

} // namespace velmora
