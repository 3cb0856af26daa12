/*
 * Draws a sprite of four coloured quarters into a 400 by 200 box and checks single pixels after
 * each change of mode, fill, border or source. The fixture sets up one image per test, and the
 * steps within a test build on the mode and fill left by the steps before. Heights count upwards
 * from the bottom of the screen.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Json.h"
#include "engine/assets/Sprites.h"
#include "engine/render/PixelTest.h"

namespace velmora {
namespace {

class ImageTest : public PixelTest {
public:
    Sprite quarters = Sprite::FromTexture(Texture::FromBitmap(Quarters()));
    // Reads quarters, which therefore has to be declared first.
    Ref<Image> image = Box({0, 0, 400, 200}).Add<Image>(quarters);
};

TEST_F(ImageTest, EachModeLaysTheSpriteOut)
{
    ExpectPixels({{{100, 150}, Red}, {{300, 150}, Green}, {{100, 50}, Blue}});
    image->SetMode(Image::Mode::PreserveAspect);
    ExpectPixels({{{90, 150}, Black}, {{110, 150}, Red}, {{310, 150}, Black}});
    image->SetMode(Image::Mode::Tiled);
    ExpectPixels({{{80, 48}, Red}, {{112, 80}, White}, {{394, 48}, Red}, {{404, 48}, Black}});

    // Covering scales the 1 by 0.6 part to 400 by 240 and cuts 20 off at the top and the bottom.
    // The red strip, a sixth of that height, keeps 20 of its 40 units, so blue starts below 180;
    // plain stretching would still show red at 172.
    image->SetMode(Image::Mode::Cover);
    image->SetSprite(quarters.Part({0, 0, 1, 0.6f}));
    ExpectPixels({{{10, 190}, Red}, {{10, 172}, Blue}, {{10, 210}, Black}});

    quarters.border = {40, 4, 20, 4};
    image->SetSprite(quarters);
    image->SetMode(Image::Mode::Sliced);
    ExpectPixels({{{24, 150}, Red}, {{50, 150}, Green}});
}

TEST_F(ImageTest, FillingCutsAPictureButShortensABar)
{
    image->SetFillAmount(0.4f);
    ExpectPixels({{{150, 150}, Red}, {{170, 150}, Black}});
    image->SetFill(Image::Fill::Downwards);
    ExpectPixels({{{150, 130}, Red}, {{150, 110}, Black}});
    image->SetFill(Image::Fill::Clockwise);
    ExpectPixels({{{390, 190}, Green}, {{390, 10}, White}, {{220, 10}, Black}, {{100, 150}, Black}});

    // The bar shrinks to 160 wide and keeps its right border, so it ends in green. Cutting the
    // full picture would leave red at 150.
    quarters.border = {30, 30, 30, 30};
    image->SetSprite(quarters);
    image->SetMode(Image::Mode::Sliced);
    image->SetFill(Image::Fill::Rightwards);
    ExpectPixels({{{150, 190}, Green}, {{170, 190}, Black}});
    image->SetFillAmount(0);
    ExpectPixels({{{10, 190}, Black}});
}

TEST_F(ImageTest, AnAtlasCountsFromTheTopAndRefusesSpritesOffItsPages)
{
    const auto read = [&](const std::string& entry) {
        return Atlas::FromJson(*Json::Parse(R"({"sprites":{"a":)" + entry + "}}"), {quarters.texture}).Find("a");
    };
    // Four rows from the top is in the green quarter; counted from the bottom it would be in the
    // white one.
    image->SetSprite(read(R"({"page":0,"rect":[36,4,24,24],"size":[50,100]})"));
    image->SetNativeSize();
    ExpectPixels({{{40, 90}, Green}, {{60, 90}, Black}});

    for (const char* entry : {R"({"page":1,"rect":[0,0,8,8]})", R"({"page":-1,"rect":[0,0,8,8]})",
                              R"({"page":0,"rect":[60,0,8,8]})", R"({"page":0})"}) {
        EXPECT_THROW(read(entry), AssetError) << entry;
    }
    EXPECT_THROW(Sprites::Get("no-such-sprite"), AssetError);
}

TEST_F(ImageTest, AShippedAtlasPageIsDecodedOnlyWhenOneOfItsSpritesIsFirstDrawn)
{
    // The texture is read by the drawing, so this check has to come before the first shot.
    const Sprite circle = Sprites::Get("circle");
    EXPECT_TRUE(circle.texture->IsUnread());
    image->SetSprite(circle);
    ExpectPixels({{{200, 100}, White}, {{2, 2}, Black}});
    EXPECT_FALSE(circle.texture->IsUnread());
}

} // namespace
} // namespace velmora
