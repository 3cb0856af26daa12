#pragma once

#include "engine/animation/SkeletonData.h"
#include "engine/events/Event.h"

#include <map>

namespace velmora {

class Skeleton;

/// One playing or waiting animation. It is gone once it is replaced, cleared or followed by the next.
class TrackEntry : public Owner {
public:
    TrackEntry(const SkeletonData::Animation& animation, bool loop, float delay)
        : animation(animation), loop(loop), delay(delay)
    {}

    const std::string& Name() const { return animation.name; }
    float Duration() const { return animation.duration; }
    bool Loops() const { return loop; }
    /// Seconds into the current round.
    float Time() const { return time; }

    /// At its end, or at the end of every round when it loops.
    Event<> completed;

private:
    friend class AnimationState;

    const SkeletonData::Animation& animation;
    bool loop;
    float delay;
    float time = 0;
    bool ended = false;
};

/// Plays animations on numbered tracks. Where two tracks move the same thing the higher one wins. An animation that
/// has ended holds its last pose. A name that the skeleton does not have throws, and changes nothing.
class AnimationState : public Owner {
public:
    explicit AnimationState(SkeletonDataPtr data) : data(std::move(data)) {}

    /// Replaces all that plays or waits on the track.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the entry before it ends, or ends its round; on an empty track, at once.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// Null on an empty track.
    Ref<TrackEntry> Current(int track) const;

    /// Listeners may change the tracks, or destroy this state.
    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;

private:
    using Queue = std::vector<std::shared_ptr<TrackEntry>>;

    void Advance(int track, float seconds);

    SkeletonDataPtr data;
    std::map<int, Queue> tracks;
};

} // namespace velmora
