/*
 * Runs the baker as a separate program on a small set of sources and inspects what it prints and
 * writes. The fixture keeps the sources as text in a map; a test edits the map, and `Bake` writes
 * it to disk, runs the program and collects its output. The tests cover refused sources, repeated
 * bakes that reuse earlier results, the geometry in the baked files, and the archive of first
 * levels. They share the numbers in `SoundSources`, so a change there moves expected values
 * further down.
 */
#include "TemporaryFolder.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/JsonShapes.h"
#include "engine/assets/Package.h"
#include "foundations/files/ZipUtilities.h"
#include "platform/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char Level[] = "levels/07-room.svg";
constexpr char LevelRig[] = "levels/07-room.json";
constexpr char Sheet[] = "ui/kit.svg";
constexpr char Catalogue[] = "jigsaws/catalogue.json";
constexpr char Sizes[] = "jigsaws/sizes.json";
constexpr char Chapter[] = "story/chapter-99/chapter.json";
constexpr char Scene[] = "story/chapter-99/scene.svg";
constexpr char Icons[] = "story/chapter-99/icons.svg";
// The fixed name under which the default archive holds the pack, whatever name the pack has in the
// content folder.
constexpr char BuiltInPack[] = "333b00e5-49e1-41d0-ae4c-57dc2d7516f8";

std::string Svg(int height, std::string_view body)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1080 {}"><title>Room</title>{}</svg>)",
                       height, body);
}

// Gives one top-level group per id, all with the same 50 by 50 square at the origin.
std::string Squares(std::initializer_list<const char*> ids)
{
    std::string groups;
    for (const char* id : ids) {
        groups += fmt::format(R"(<g id="{}"><rect width="50" height="50"/></g>)", id);
    }
    return groups;
}

// The cases below edit these texts by searching for a piece of them, so wording, spacing and the
// order of equal pieces matter here. The prices add up to 1 + 2 + 6 = 9, exactly what a player can
// earn, so raising one by 1 is already too much.
std::map<std::string, std::string> SoundSources()
{
    const auto level = Svg(1300, R"svg(<g id="backdrop"><rect width="1080" height="1300" fill="teal"/></g>
        <g id="region-1"><g id="piece-box" transform="translate(100 200)"><rect width="80" height="40"/>
                           <rect class="glow" x="-60" width="200" height="40" opacity=".5"/></g></g>
        <g id="region-2"><g id="piece-mat"><rect x="500" y="600" width="90" height="90"/></g></g>)svg");
    // Put in through `{0}`, so its braces are single; those of the chapter's own format string
    // have to be doubled.
    constexpr char rig[] = R"("button":[9,9],"rig":{"animations":{"begin":{},"action":{},"end":{}}})";
    return {{Level, level},
            {LevelRig, R"({"bones":{"piece-box":{"pivot":[80,0]}},"animations":{"animation":{"duration":1,
                           "keys":{"piece-box":{"rotate":[[0,0],[1,90]],"move":[[0,0,7]]}}}}})"},
            {Sheet, Svg(100, R"(<g id="panel" data-box="0 0 40 30" data-slice="1 2 3 4" data-scale="2"/>
                                <g id="dot"><rect x="-50" y="-50" width="10" height="20"/></g>)")},
            {"ui/more.svg", Svg(100, Squares({"star"}))},
            {"jigsaws/fox.svg", Svg(1080, "")},
            {Catalogue, R"({"categories":[{"puzzles":[{"id":"a","picture":"fox","size":"4x4"}]}]})"},
            {Sizes, R"({"edgePresets":{"bump":[[0,0,0.2,0],[0.5,0.2,0.2,0],[1,0,0.2,0]]},
                        "sizes":[{"id":"4x4","rows":4,"columns":4,"edgeOptions":["bump"]}]})"},
            {Scene, Svg(1500, Squares({"sky", "step-0", "step-1", "step-2"}))},
            {Icons, Svg(100, Squares({"icon-0", "icon-1", "icon-2", "icon-chapter"}))},
            {Chapter, fmt::format(R"({{"steps":[{{"way":1,"price":1,"specialId":4,{0}}},
                                               {{"way":2,"price":2,"specialId":4,"mini":false,{0}}},
                                               {{"way":3,"price":6,"others":[{{"step":0,"animation":"end"}}],{0}}}]}})",
                                  rig)}};
}

/// Runs the real program on a small set of sound sources.
class BakerTest : public testing::Test {
public:
    // Changes the first occurrence and nothing else: "piece-box" in the rig renames the bone but
    // leaves its animation keys. An unknown file or a text that does not occur throws, so a case
    // cannot pass through an edit that changed nothing.
    void Edit(const std::string& file, std::string_view from, std::string_view to)
    {
        sources.at(file).replace(sources.at(file).find(from), from.size(), to);
    }

    /// What it printed is left in `said`.
    bool Bake()
    {
        // Starting from an empty folder makes a source erased from the map vanish from disk too.
        // The assets and the cache stay, which lets a second bake build on the first.
        fs::remove_all(folder.path / "resources");
        for (const auto& [name, text] : sources) {
            const auto file = folder.path / "resources" / name;
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the baker starts.
            std::ofstream(file) << text;
        }
        // The paths `cache`, `resources`, `assets` and `said` are relative to the folder entered
        // first. Errors go to the same file as normal output, because the cases look for their
        // messages there.
        const auto command = fmt::format("cd '{}' && VELMORA_BAKE_CACHE=cache '{}' all resources assets >said 2>&1",
                                         folder.path.string(), VELMORA_BAKER);
        const bool worked = std::system(command.c_str()) == 0;
        said = Files::Read(folder.path / "said").value();
        return worked;
    }

    std::string Asset(const std::string& name) const { return Files::Read(assets / name).value(); }
    Json JsonAsset(const std::string& name) const { return Json::Parse(Asset(name)).value(); }
    // The content file's name changes with what is baked, so tests look it up in the baked
    // configuration instead of fixing it.
    std::string PackId() const { return JsonAsset("remote-config.json")["new_level_normal_config"].AsString(); }
    Json FirstLevel() const { return JsonAsset("content/" + PackId())["e"].Items().at(0); }

    TemporaryFolder folder;
    // Built from `folder`, which therefore has to be declared before it.
    fs::path assets = folder.path / "assets";
    std::map<std::string, std::string> sources = SoundSources();
    std::string said;
};

TEST_F(BakerTest, RefusesWhatCouldNotBePlayedAndNamesIt)
{
    // Numbers in the messages follow from the edit. A box of 50 by 40 is reported as 52 by 42, one
    // unit more on each side. Moved to y 1265 it would end at 1305, below the 1300 high picture;
    // moved to x 1050 it would end at 1130, beyond 1080. At 505 610 it lies wholly inside the mat,
    // which is drawn later and covers it.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {Level, "</svg>", "", "07-room.svg: line"},
        {Level, "</svg>", R"(<g id="region-3"/></svg>)", "07-room.svg: region-3: the region has no pieces"},
        {Level, "region-2", "region-5", "region-2 belongs here"},
        {Level, "piece-mat", "piece-box", "piece-box: the id is used twice"},
        {Level, R"(width="80")", R"(width="50")", "piece-box: at 52 by 42 it is too small"},
        {Level, "100 200", "100 1265", "piece-box: it lies too low"},
        {Level, "100 200", "1050 200", "piece-box: it reaches out of the frame"},
        {Level, "100 200", "505 610", "piece-box: it is mostly hidden"},
        {Level, "100 200", "100 1150", "piece-box: the shuffle button in the lower left hides part of it"},
        {Level, "100 200", "900 1150", "piece-box: the hint button in the lower right hides part of it"},
        {Level, "</svg>", R"(<use href="other.svg#cat"/></svg>)", "other.svg#cat: is used, but"},
        {LevelRig, "piece-box", "tail", "07-room.json: tail: the bone is not"},
        {LevelRig, "[1,90]", R"([1,90,"wobbly"])", "piece-box, rotate"},
        {LevelRig, R"("animation")", R"("dance")", "\"animation\" is missing"},
        {Sheet, "dot", "star", "star: the sheet kit has"},
        {Sheet, "1 2 3 4", "30 2 30 4", "panel: data-slice"},
        {Catalogue, "4x4", "0x4", "fox: the size"},
        {Catalogue, "fox", "owl", "owl.svg: is missing"},
        {Sizes, R"("rows":4)", R"("rows":0)", R"(size "4x4" has no rows or columns)"},
        {Sizes, "[0.5,0.2,", "[0.5,0.5,", R"(edge preset "bump" reaches too far from its side)"},
        {Chapter, R"("way":3)", R"("way":4)", "step 2: needs a way"},
        {Chapter, R"("specialId":4)", R"("specialId":5)", "step 0: its specialId"},
        {Chapter, R"("way":3)", R"("way":2)", "step 2: some order of play never opens it"},
        {Chapter, R"("action")", R"("act")", "step 0: the animation \"action\" is missing"},
        {Chapter, R"("animation":"end")", R"("animation":"cheer")", "\"cheer\" is missing"},
        {Chapter, "false", "true", "mini-01.svg: is missing"},
        {Chapter, R"("price":6)", R"("price":7)", "cost 10 pieces, and a player can earn only 9"},
        {Scene, "step-1", "tree", "step-1: the top-level group is missing"},
        {Icons, "icon-2", "icon-9", "icon-2: the icon is missing"},
    };
    // Unless the unedited sources bake, a failure below would not show that the edit caused it.
    ASSERT_TRUE(Bake()) << said;
    for (const auto& [file, from, to, message] : cases) {
        // Starts again from sound sources, so that edits do not add up and each message comes from
        // its own case.
        sources = SoundSources();
        Edit(file, from, to);
        EXPECT_FALSE(Bake()) << message;
        EXPECT_THAT(said, HasSubstr(message));
    }
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesOnlyItsOwnStaleFiles)
{
    ASSERT_TRUE(Bake()) << said;
    const auto oldPack = PackId();
    // A file the baker did not make has to survive the clearing of stale ones.
    std::ofstream(assets / "mine.txt") << "kept";
    // A new colour alters the level's content, which must give the pack another name and remove
    // the file under the old one.
    Edit(Level, "teal", "navy");
    sources.erase("ui/more.svg");
    ASSERT_TRUE(Bake()) << said;
    // The whole output is compared. `Bake` wrote all the sources anew, so a new file time alone
    // must not count as a change, and the removed sheet is cleared without a word.
    EXPECT_EQ(said, "Baked resources/levels/07-room.svg\n");
    EXPECT_NE(PackId(), oldPack);
    EXPECT_FALSE(fs::exists(assets / "content" / oldPack));
    EXPECT_FALSE(fs::exists(assets / "atlases/more.json"));
    EXPECT_EQ(Asset("mine.txt"), "kept");
}

TEST_F(BakerTest, SpritesAndPostsAndBonesAreInTheEnginesTerms)
{
    ASSERT_TRUE(Bake()) << said;
    const Json sprites = JsonAsset("atlases/kit.json")["sprites"];
    // With `data-scale` 2 the 40 by 30 box takes 80 by 60 pixels on the page, while the size it is
    // drawn at stays 40 by 30.
    EXPECT_EQ(ReadRect(sprites["panel"]["rect"]).Size(), Vec2(80, 60));
    EXPECT_EQ(ReadVec2(sprites["panel"]["size"]), Vec2(40, 30));
    // The slice "1 2 3 4" arrives with its second and fourth numbers exchanged.
    EXPECT_EQ(ReadRect(sprites["panel"]["border"]), (Rect{1, 4, 3, 2}));
    // The 10 by 20 square gains one unit on each side.
    EXPECT_EQ(ReadVec2(sprites["dot"]["size"]), Vec2(12, 22));
    // A pixel of its own for each reference pixel, the dot is packed apart from the finer panel.
    EXPECT_EQ(ReadRect(sprites["dot"]["rect"]).Size(), Vec2(12, 22));
    EXPECT_NE(sprites["dot"]["page"].AsInt(), sprites["panel"]["page"].AsInt());

    const auto package = Package::Open(Asset("content/" + FirstLevel()["r"].AsString()));
    const Json post = package->ReadJson("level.json")["regions"].Items().at(0)["posts"].Items().at(0);
    // Heights count upwards here and downwards in the SVG. The box covers x 100 to 180 and y 200
    // to 240, so its centre is at 140 and 1300 - 220 = 1080.
    EXPECT_EQ(ReadRect(post["frame"]).Center(), Vec2(140, 1080));
    // The glow is 200 wide and belongs to the picture but not to the frame: the frame stays near
    // the box's 80, while the picture frame is 200 + 2.
    EXPECT_LT(ReadRect(post["frame"]).width, 120);
    EXPECT_EQ(ReadRect(post["pictureFrame"]).width, 202);

    // A quarter turn clockwise about its upper right corner lifts its upper left one; the move lowers it a little.
    Skeleton win(Skeletons::Load(package, "win"));
    win.Apply(win.Data().GetAnimation("animation"), 1);
    win.PlaceBones();
    // The upper left corner is at (100, 1100) with heights counted upwards, and the pivot 80 to
    // its right at (180, 1100). The quarter turn takes the corner to (180, 1180), and the move by
    // 7 down to 1173. The small tolerance allows for float rounding.
    EXPECT_LT(Distance(win.ShapeOf(1).place * Vec2{100, 1100}, {180, 1173}), 0.01f);
}

TEST_F(BakerTest, TheDefaultArchiveHoldsThePackAndItsFirstLevels)
{
    ASSERT_TRUE(Bake()) << said;
    const auto device = Device::Create(DeviceOptions::ForTests());
    ZipUtilities::ExtractTgz(assets / "DefaultAsset.tgz", assets / "unpacked");
    const Json level = FirstLevel();
    // The 7 agrees with the number in the source's name, `07-room`, and the 2 below with its
    // pieces, the box and the mat.
    EXPECT_EQ(level["a"]["a"].AsInt(), 7);
    EXPECT_EQ(level["a"]["g"].AsInt(), 2);
    EXPECT_EQ(Asset(std::string("unpacked/") + BuiltInPack), Asset("content/" + PackId()));
    // Unlike the pack, the level's own files keep their content names inside the archive.
    for (const auto& id : {level["r"].AsString(), level["a"]["c"].AsString()}) {
        EXPECT_EQ(Asset("unpacked/" + id), Asset("content/" + id));
    }
}

} // namespace
} // namespace velmora
