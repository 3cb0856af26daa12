/*
 * Renders the levels in the baked assets and compares them with their finished pictures. For each
 * entry of the pack it takes three shots: the finished picture, the backdrop with its pieces
 * placed, and the win skeleton. `TakeShot` empties the holder after each, so the shots do not mix.
 */
#include "engine/animation/SkeletonView.h"
#include "engine/assets/JsonShapes.h"
#include "engine/assets/Package.h"
#include "engine/render/PixelTest.h"

namespace velmora {
namespace {

class ShippedLevelsTest : public PixelTest {
public:
    /// The screen as it is, which is then cleared.
    Bitmap TakeShot()
    {
        Bitmap shot = Shot();
        holder.DestroyChildrenNow();
        return shot;
    }

    void Place(const Rect& frame, const Sprite& sprite) { Box(frame, holder).Add<Image>(sprite); }

    /// Compression and resampling move single pixels, so squares are compared by their averages.
    static int DifferingSquares(const Bitmap& a, const Bitmap& b)
    {
        constexpr int Side = 6;
        constexpr int Tolerance = 24;
        std::vector<int> sums(a.pixels.size());
        for (int i = 0; i < std::ssize(sums); ++i) {
            const int square = i / 4 / a.width / Side * a.width + i / 4 % a.width / Side;
            sums[square * 4 + i % 4] += a.pixels[i] - b.pixels[i];
        }
        return static_cast<int>(
            std::ranges::count_if(sums, [](int sum) { return std::abs(sum) > Tolerance * Side * Side; }));
    }

    const Rect whole{0, 0, 1080, 1300};
    // Uses `whole`, so it has to be declared after it.
    SceneObject& holder = Box(whole);
};

TEST_F(ShippedLevelsTest, PlacedPiecesAndTheWinSkeletonLookLikeTheFinishedPicture)
{
    const auto packId = Assets::ReadJson("remote-config.json")["new_level_normal_config"].AsString();
    const Json pack = Assets::ReadJson("content/" + packId);
    ASSERT_FALSE(pack["e"].Items().empty());
    for (const Json& entry : pack["e"].Items()) {
        SCOPED_TRACE(entry["a"]["b"].AsString());
        Place(whole, Sprite::FromTexture(Assets::LoadTexture("content/" + entry["a"]["d"].AsString())));
        const Bitmap finished = TakeShot();

        const auto package = Package::Load("content/" + entry["r"].AsString());
        const Json level = package->ReadJson("level.json");
        // The backdrop goes in first and the pieces follow in the level's order, since later
        // children cover earlier ones.
        Place(whole, package->GetSprite(level["backdrop"].AsString()));
        for (const Json& region : level["regions"].Items()) {
            for (const Json& post : region["posts"].Items()) {
                Place(ReadRect(post["pictureFrame"]), package->GetSprite(post["picture"].AsString()));
            }
        }
        EXPECT_EQ(DifferingSquares(TakeShot(), finished), 0);

        // The finished picture also shows what a rig hides at rest.
        auto win = std::make_shared<SkeletonData>(*Skeletons::Load(package, level["skeleton"].AsString()));
        for (auto& bone : win->bones) {
            bone.alpha = 1;
        }
        Box(whole, holder).Add<SkeletonView>()->SetData(win);
        EXPECT_EQ(DifferingSquares(TakeShot(), finished), 0);
    }
}

} // namespace
} // namespace velmora
