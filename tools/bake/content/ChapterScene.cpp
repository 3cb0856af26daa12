/*
 * Splits a chapter's drawing into layers kept back to front, where a layer is either a run of
 * still groups flattened into one picture or the number of a step whose puppet sits in a map. The
 * constructor settles that order, and packing and posing both walk the same list, so the package
 * and the posed pictures stack alike.
 */
#include "bake/content/ChapterScene.h"

#include "engine/assets/JsonShapes.h"

#include <utility>

namespace velmora::bake {

ChapterScene::ChapterScene(const ChapterPlan& plan) : drawing(plan.file.parent_path() / "scene.svg")
{
    drawing.RequireSize(SceneSize);
    Drawing::Parts scenery;
    for (const Element group : drawing.TopLevel()) {
        const auto step = NumberAfter("step-", IdOf(group));
        if (!step) {
            scenery.push_back(group);
            continue;
        }
        if (*step >= std::ssize(plan.steps)) {
            throw Refusal(drawing.File(), "{}: the chapter has no such step", IdOf(group));
        }
        // The still groups gathered so far lie behind this step, so they must become a layer
        // before the step does. The exchange leaves the list empty for the next run.
        AddScenery(std::exchange(scenery, {}));
        layers.push_back({step});
        puppets.try_emplace(*step, drawing, group, plan.steps[*step].rig, plan.file, fmt::format("step-{}", *step),
                            Puppet::Kind::Scene);
    }
    // Groups drawn in front of the last step are still waiting here.
    AddScenery(scenery);
    for (int step = 0; step < std::ssize(plan.steps); ++step) {
        if (!puppets.contains(step)) {
            throw Refusal(drawing.File(), "step-{}: the top-level group is missing", step);
        }
    }
}

void ChapterScene::AddScenery(const Drawing::Parts& parts)
{
    if (Picture picture = drawing.RenderTrimmed(parts, drawing.Frame(), {}); !picture.IsEmpty()) {
        layers.push_back({std::nullopt, std::move(picture)});
    }
}

Json ChapterScene::AddTo(AtlasBuilder& atlas, Outputs& entries) const
{
    Json::Array described;
    for (const auto& [step, scenery] : layers) {
        if (step) {
            puppets.at(*step).AddTo(atlas, entries);
            described.emplace_back(Json::Object{{"step", *step}});
        } else {
            // The number is the layer's index among all layers, steps included: scenery behind and
            // in front of one step becomes scenery-0 and scenery-2.
            const auto name = fmt::format("scenery-{}", described.size());
            atlas.Add(name, scenery);
            described.emplace_back(
                Json::Object{{"picture", name}, {"frame", ToJson(ToEngine(scenery.box, drawing.Frame()))}});
        }
    }
    return described;
}

Picture ChapterScene::Pose(const std::vector<std::string>& animations, float time) const
{
    Picture canvas(drawing.Frame());
    for (const auto& [step, scenery] : layers) {
        if (step) {
            puppets.at(*step).DrawOn(canvas, animations[*step], time);
        } else {
            canvas.Draw(scenery);
        }
    }
    return canvas;
}

} // namespace velmora::bake
