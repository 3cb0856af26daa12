#pragma once

#include <vector>

namespace velmora {

/// What the unlock order needs to know of a step.
struct WayStep {
    int id = 0;
    /// 1, 2 or 3; a step of any other way never shows.
    int way = 1;
    /// A way-1 step with one opens the way-2 step with the same value.
    int specialId = 0;
};

/// Which steps of a chapter are open. Way 1 is open from the start (in the first chapter only its step 0, until that
/// is done); each way-1 step opens a step of way 2; way 3 opens once ways 1 and 2 are done.
class StoryWays {
public:
    StoryWays(std::vector<WayStep> steps, bool firstChapter);

    /// Completes a shown or hidden step of the chapter. False, changing nothing, for one that is unknown or done.
    bool Complete(int id);

    bool IsShown(int id) const;
    bool IsDone(int id) const;
    /// The ids whose buttons show, way 1 first, then ways 2 and 3, each in chapter order.
    std::vector<int> Shown() const;
    int DoneCount() const { return static_cast<int>(completed.size()); }
    int StepCount() const { return static_cast<int>(steps.size()); }
    bool AllDone() const { return DoneCount() == StepCount(); }

private:
    struct Entry {
        int id;
        int specialId;
        bool shown = false;
        /// Opened by a way-1 step without a special id.
        bool isActive = false;
    };

    std::vector<Entry>& Way(int way);
    Entry* Find(int id);
    const Entry* Find(int id) const;

    std::vector<WayStep> steps;
    std::vector<Entry> way1, way2, way3;
    bool firstChapter;
    std::vector<int> completed;
};

} // namespace velmora
