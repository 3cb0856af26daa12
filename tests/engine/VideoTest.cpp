/*
 * Decodes a shipped video clip directly and then plays it through a component, checking frame
 * contents, pace and looping. The first test establishes that the clip has 60 frames at 15 a
 * second, and the second relies on the 4 seconds that this makes.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/TheoraClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr char Clip[] = "video/windmill.ogv";

struct Pixel {
    int r, g, b;
};

Pixel At(const Bitmap& frame, int x, int y)
{
    // Four bytes a pixel, with row 0 at the top; x and y must lie inside the frame.
    const auto* p = frame.pixels.data() + (std::size_t(y) * frame.width + x) * 4;
    return {p[0], p[1], p[2]};
}

using VideoTest = EngineTest;

TEST_F(VideoTest, TheShippedClipDecodesFrameByFrameAndFromTheStartAgain)
{
    const auto clip = TheoraClip::Open(Assets::ReadFile(Clip));
    EXPECT_EQ(clip->Size(), (Vec2i{320, 240}));
    EXPECT_DOUBLE_EQ(clip->FramesPerSecond(), 15);
    std::vector<Bitmap> frames;
    while (auto frame = clip->NextFrame()) {
        frames.push_back(std::move(*frame));
    }
    ASSERT_EQ(frames.size(), 60U);
    // Sky above, grass below.
    const Pixel sky = At(frames[0], 10, 5);
    EXPECT_GT(sky.b, sky.r);
    const Pixel grass = At(frames[0], 300, 230);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The sails turn.
    EXPECT_NE(frames[0].pixels, frames[4].pixels);

    // The clip has been read to its end, so this also shows that decoding can start over from
    // there.
    clip->Rewind();
    EXPECT_EQ(clip->NextFrame()->pixels, frames[0].pixels);

    EXPECT_THROW(TheoraClip::Open("OggS but not a clip"), VideoError);
    // Begins like the real clip but stops after 60 bytes, so a good start alone must not be
    // enough.
    std::string cut = Assets::ReadFile(Clip).substr(0, 60);
    EXPECT_THROW(TheoraClip::Open(cut), VideoError);
}

TEST_F(VideoTest, APlayerKeepsThePaceAndStartsAgainAtTheEnd)
{
    auto& screen = Stage().AddChild("Screen");
    const auto player = screen.Add<VideoPlayer>();
    player->clip = Clip;
    player->targetTexture = RenderTexture::Create({320, 240});
    int starts = 0;
    int ends = 0;
    player->started.Add(player.Get(), [&] { ++starts; });
    player->loopPointReached.Add(player.Get(), [&] { ++ends; });
    RunFrames(1);
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(player->Texture());
    RunSeconds(2);
    // Two seconds at 15 a second are 30 frames, and the one shown at the start makes 31.
    EXPECT_NEAR(player->FramesShown(), 31, 2);
    RunSeconds(2.5);
    // 4.5 seconds have passed, so the end at 4 was met once and the loop began again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 2);

    player->isLooping = false;
    // By 9 seconds the second pass has ended too, at about 8, and with looping off playback stops
    // there.
    RunSeconds(4.5);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
} // namespace velmora
