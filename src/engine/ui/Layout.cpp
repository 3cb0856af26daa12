/*
 * Collects the layout rules marked dirty and applies them in `Flush`, or at once below one object
 * in `RebuildNow`. A rule's dirty flag ties the two together: it is set as the rule is queued and
 * cleared just before it is applied, so an entry whose rule has been rebuilt in the meantime is
 * passed over.
 */
#include "engine/ui/Layout.h"

#include "engine/Faults.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// Applying one rule may make others dirty, above it or below, so rules are applied in passes until none is.
class LayoutQueue {
public:
    static LayoutQueue& Shared()
    {
        static LayoutQueue queue;
        return queue;
    }

    void Add(LayoutRule& rule) { waiting.push_back({&rule}); }

    void Flush()
    {
        for (int pass = 0; pass < MostPasses && !waiting.empty(); ++pass) {
            // Rules marked while these are applied go into the other list, which keeps this one
            // fixed during the loop.
            current.swap(waiting);
            SortDeepestFirst();
            for (const Entry& entry : current) {
                // Clearing the flag first lets a rule marked by its own work queue again; a rule
                // that is not running loses it too, or it could not be queued later.
                if (LayoutRule* rule = entry.rule.Get();
                    rule && std::exchange(rule->dirty, false) && rule->IsRunning()) {
                    Apply(*rule);
                }
            }
            current.clear();
        }
    }

    static void Rebuild(SceneObject& object)
    {
        // The first pass applies enabled rules even if they are clean, the later ones only those
        // made dirty since.
        for (int pass = 0; pass < MostPasses && ApplyBelow(object, pass == 0); ++pass) {
        }
    }

private:
    /// Rules that never agree go on in the next frame, in place of hanging this one.
    static constexpr int MostPasses = 16;

    struct Entry {
        Ref<LayoutRule> rule;
        int depth = 0;
    };

    static void Apply(LayoutRule& rule)
    {
        Faults::Guard("a layout rule", [&] { rule.Apply(); });
    }

    static bool ApplyBelow(SceneObject& object, bool evenIfClean)
    {
        bool applied = false;
        for (int i = 0; i < object.ChildCount(); ++i) {
            applied |= object.Child(i).IsActiveSelf() && ApplyBelow(object.Child(i), evenIfClean);
        }
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            auto* rule = dynamic_cast<LayoutRule*>(object.Components()[i].get());
            if (rule && rule->IsEnabled() && (std::exchange(rule->dirty, false) || evenIfClean)) {
                Apply(*rule);
                applied = true;
            }
        }
        return applied;
    }

    /// Sizes mostly flow from children to parents, so this order needs the fewest passes.
    void SortDeepestFirst()
    {
        for (Entry& entry : current) {
            // A root counts 1, its child 2; an entry whose rule is gone stays at 0 and sorts last.
            for (auto* object = entry.rule ? &entry.rule->Object() : nullptr; object; object = object->Parent()) {
                ++entry.depth;
            }
        }
        std::ranges::sort(current, std::greater{}, &Entry::depth);
    }

    std::vector<Entry> waiting;
    std::vector<Entry> current;
};

void LayoutRule::MarkDirty()
{
    if (!dirty && IsEnabled()) {
        dirty = true;
        LayoutQueue::Shared().Add(*this);
    }
}

void Layout::MarkDirty(SceneObject& object)
{
    for (const auto& component : object.Components()) {
        if (auto* rule = dynamic_cast<LayoutRule*>(component.get())) {
            rule->MarkDirty();
        }
    }
}

void Layout::RebuildNow(SceneObject& object)
{
    LayoutQueue::Rebuild(object);
}

void Layout::Flush()
{
    LayoutQueue::Shared().Flush();
}

} // namespace velmora
