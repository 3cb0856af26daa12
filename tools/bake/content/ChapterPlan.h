#pragma once

#include "bake/Source.h"
#include "engine/Maths.h"

namespace velmora::bake {

inline constexpr Vec2 SceneSize{1080, 1500};

/// A chapter's chapter.json, checked: every order of play can finish it.
struct ChapterPlan {
    struct Step {
        int way;
        int price;
        bool mini;
        int specialId;
        Vec2 button;
        Json rig;
        Json::Array others;
    };

    explicit ChapterPlan(const fs::path& folder);

    bool IsOpenAtStart(std::size_t step) const { return steps[step].way == 1 && (number != 1 || step == 0); }

    fs::path file;
    int number = 0;
    Json source;
    std::vector<Step> steps;
};

} // namespace velmora::bake
