/*
 * Keeps a queue of entries for each track, whose front plays while the others wait. `Update` moves
 * every front on, lets the next one take over and tells listeners; `Apply` then turns the fronts
 * into a pose without changing them.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace velmora {

Ref<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    // The lookup comes first, so that a throw leaves the track as it was.
    auto entry = std::make_shared<TrackEntry>(data->GetAnimation(name), loop, 0);
    tracks[track] = {entry};
    return entry.get();
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    auto entry = std::make_shared<TrackEntry>(data->GetAnimation(name), loop, delay);
    tracks[track].push_back(entry);
    return entry.get();
}

void AnimationState::ClearTrack(int track)
{
    tracks.erase(track);
}

void AnimationState::ClearTracks()
{
    tracks.clear();
}

Ref<TrackEntry> AnimationState::Current(int track) const
{
    const auto found = tracks.find(track);
    // A queue in the map is never empty, so `front` needs no check.
    return found == tracks.end() ? nullptr : found->second.front().get();
}

void AnimationState::Update(float seconds)
{
    const Ref<AnimationState> self = this;
    // A listener may add or remove tracks, so each is looked up afresh.
    for (auto next = tracks.begin(); next != tracks.end();) {
        const int track = next->first;
        Advance(track, std::max(0.0f, seconds * timeScale));
        if (!self) {
            return;
        }
        // Searching by number works even if this track was erased. A track added above it still
        // advances in this call.
        next = tracks.upper_bound(track);
    }
}

void AnimationState::Advance(int track, float seconds)
{
    Queue& queue = tracks[track];
    // This copy keeps the entry alive while its listeners run, though it may have left the queue.
    const auto entry = queue.front();
    const float duration = entry->Duration();
    entry->time += seconds;
    if (entry->time < duration) {
        return;
    }
    const bool completes = !entry->ended;
    const bool goesRound = entry->loop && duration > 0 && queue.size() == 1;
    entry->ended = !goesRound;
    if (goesRound) {
        entry->time = std::fmod(entry->time, duration);
    } else if (queue.size() == 1) {
        entry->time = duration;
    } else if (const float late = entry->time - duration - queue[1]->delay; late >= 0) {
        queue.erase(queue.begin());
        queue.front()->time = late;
    }
    if (completes) {
        // This comes last because a listener may erase the queue or destroy this state.
        entry->completed();
    }
}

void AnimationState::Apply(Skeleton& skeleton) const
{
    skeleton.SetBonesToSetupPose();
    for (const auto& [track, queue] : tracks) {
        const TrackEntry& entry = *queue.front();
        skeleton.Apply(entry.animation, std::min(entry.time, entry.Duration()));
    }
    skeleton.PlaceBones();
}

} // namespace velmora
