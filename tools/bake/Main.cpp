/*
 * Offers two commands: `all` bakes a resources folder into an assets folder through the Oven, and
 * `pose` draws one moment of a drawing as a PNG. Run parses the arguments and hands them to
 * BakeAll or Pose. Exceptions from either reach main, which prints the message and returns 1.
 */
#include "bake/content/Batches.h"
#include "bake/content/ChapterScene.h"

#include <CLI/CLI.hpp>

namespace velmora::bake {
namespace {

void BakeAll(const fs::path& resources, const fs::path& assets, const fs::path& cache)
{
    const Batch levels = Levels(resources);
    const Batch jigsaws = Jigsaws(resources);
    // The levels and jigsaws are listed before this because their number is passed on: 40 levels
    // and 12 jigsaws give 52 rewards.
    const Batch chapters = Chapters(resources, levels.jobs.size() + jigsaws.jobs.size());
    const Outputs outputs = Oven(cache).Run({levels, chapters, jigsaws, Sheets(resources), FreeSkeletons(resources),
                                             Portraits(resources), Copies(resources)});
    // The check comes before Publish, so a refused name leaves the assets folder as it was.
    CheckSpriteNames(outputs);
    Publish(outputs, assets);
}

Picture Pose(const fs::path& file, const std::string& animation, float seconds)
{
    if (file.filename() == "scene.svg") {
        // The chapter's number comes from its folder's name, and a bare "scene.svg" has no folder
        // in its path until it is made canonical.
        const ChapterPlan plan(fs::canonical(file).parent_path());
        // Each step gets the same animation name, one entry per step.
        return ChapterScene(plan).Pose(std::vector(plan.steps.size(), animation), seconds);
    }
    const Drawing drawing(file);
    Picture canvas(drawing.Frame(), drawing.ScaleOf({}));
    Puppet(drawing, drawing.Root(), ReadJsonObject(RigOf(file)), RigOf(file), "pose", Puppet::Kind::Scene)
        .DrawOn(canvas, animation, seconds);
    return canvas;
}

int Run(int argc, char** argv)
{
    std::string source;
    std::string target;
    std::string cache;
    std::string animation;
    float seconds = 0;

    CLI::App app("Turns the game's drawings into its assets.");
    app.require_subcommand(1);
    auto* all = app.add_subcommand("all", "Bake a resources folder into an assets folder");
    all->add_option("resources", source)->required()->check(CLI::ExistingDirectory);
    all->add_option("assets", target)->required();
    all->add_option("--cache", cache, "Where results are kept; the variable VELMORA_BAKE_CACHE overrides it");
    auto* pose = app.add_subcommand("pose", "Draw one moment of a level, a skeleton or a chapter's scene as a PNG");
    pose->add_option("drawing", source)->required()->check(CLI::ExistingFile);
    pose->add_option("animation", animation)->required();
    pose->add_option("seconds", seconds)->required();
    pose->add_option("png", target)->required();
    // The macro returns from Run by itself on wrong arguments or a call for help.
    CLI11_PARSE(app, argc, argv);

    if (all->parsed()) {
        // An unset or empty variable leaves the choice to --cache; without that too, the path is
        // empty and the Oven keeps nothing.
        const char* sharedCache = std::getenv("VELMORA_BAKE_CACHE");
        BakeAll(source, target, sharedCache && *sharedCache ? sharedCache : cache);
    } else {
        WriteFile(target, EncodePng(Pose(source, animation, seconds)));
    }
    return 0;
}

} // namespace
} // namespace velmora::bake

int main(int argc, char** argv)
{
    try {
        return velmora::bake::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
