/*
 * Checks text both by its measurements, such as line counts, fitted size and caret places, and by
 * the ink it leaves in a screenshot. The drawing tests find the ink of one colour and compare its
 * bounds with the box or the style; the others read the text object or the shaped glyphs directly.
 */
#include "engine/ui/Text.h"

#include "engine/render/PixelTest.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Shaping.h"

namespace velmora {
namespace {

class TextTest : public PixelTest {
public:
    /// The screen rectangle around all pixels of that colour.
    static Rect InkOf(const Bitmap& shot, std::uint32_t rgb)
    {
        // Each matching pixel becomes a vertex, so that the mesh's bounds give the rectangle.
        // Pixels run row by row: in a shot 1080 wide, number 1085 is column 5 of row 1.
        Mesh ink;
        for (int i = 0; i < shot.width * shot.height; ++i) {
            if (const Vec2i pixel(i % shot.width, i / shot.width); Alike(RgbAt(shot, pixel), rgb)) {
                ink.vertices.push_back({Screen::FromWindow(pixel)});
            }
        }
        return ink.Bounds();
    }
};

TEST_F(TextTest, TagsColourTheirPartInsideAnOutline)
{
    const TextStyle style{
        .size = 200, .color = Color::Hex(Green), .outlineColor = Color::Hex(Blue), .outlineWidth = 10};
    Box({0, 800, 1080, 320}).Add<Text>("H<color=#FF0000>H</color>", style);
    const Bitmap shot = Shot();
    const Rect green = InkOf(shot, Green);
    const Rect red = InkOf(shot, Red);
    const Rect outline = InkOf(shot, Blue);

    EXPECT_NEAR(green.height, 140, 6);
    EXPECT_LT(green.Max().x, red.x);
    // The tag changes the fill but not the outline: it is measured on the left of the untagged
    // letter and above the tagged one.
    EXPECT_NEAR(green.x - outline.x, 10, 3);
    EXPECT_NEAR(outline.Max().y - red.Max().y, 10, 3);
    EXPECT_LT(Distance(outline.Center(), {540, 960}), 8);
}

TEST_F(TextTest, OnlyWellFormedTagsAreTakenOut)
{
    auto text = Box({0, 0, 100, 100}).Add<Text>("<color=yellow>a<color=#00FF0080>b</color></color>c");
    EXPECT_EQ(text->PlainText(), "abc");
    // A lone bracket, a closing tag with nothing open, too few digits, digits that aren't
    // hexadecimal and a tag without its end all stay as text.
    for (const char* literal : {"1 < 2", "</color>", "<color=#12>a", "<color=#GG0000>a", "<color=#FF0000"}) {
        text->SetText(literal);
        EXPECT_EQ(text->PlainText(), literal);
    }
    // A tag that is never closed still counts. With rich text off its own eleven characters are
    // measured too, hence more than twice the width.
    text->SetText("<color=red>name");
    const float tagged = text->PreferredSize().x;
    text->SetRichText(false);
    EXPECT_GT(text->PreferredSize().x, 2 * tagged);
}

TEST_F(TextTest, LinesBreakAtWordsAndThenAtLetters)
{
    auto text = Box({0, 0, 100, 100}).Add<Text>("mmm mmm", TextStyle{.outlineWidth = 3, .wrap = true});
    const Vec2 oneLine = text->PreferredSize();
    text->Object().SetSize(oneLine);
    // The width is that of "mmm mmm". Trailing spaces don't force a new line, words too wide to
    // share a line get one each, and a single long word breaks at letters. Empty text has one
    // line, and a final line break opens another.
    const std::pair<const char*, int> cases[] = {{"", 1},          {"mmm mmm", 1},        {"mmm mmm   ", 1},
                                                 {"mmm mmm m", 2}, {"mmmm mmmm mmmm", 3}, {"mmmmmmmmmmmmm", 3},
                                                 {"a\n\nb\n", 4}};
    for (const auto& [words, lines] : cases) {
        text->SetText(words);
        EXPECT_EQ(text->LineCount(), lines) << words;
        EXPECT_FLOAT_EQ(text->PreferredSize(oneLine.x).y, oneLine.y * float(lines)) << words;
    }
    text->SetText("abc");
    // Even without any width each line takes one letter, so breaking comes to an end.
    text->Object().SetSize({0, 0});
    EXPECT_EQ(text->LineCount(), 3);
}

TEST_F(TextTest, LongTextShrinksToItsMinimumAndIsThenCutShort)
{
    const TextStyle style{.size = 100, .color = Color::White(), .minSize = 50, .ellipsis = true};
    auto text = Box({300, 300, 400, 200}).Add<Text>("Short", style);
    EXPECT_EQ(text->FittedSize(), 100);
    text->SetText("A little longer");
    EXPECT_GT(text->FittedSize(), 50);
    EXPECT_NEAR(InkOf(Shot(), White).width, 385, 15);
    text->SetText("Far too long to fit into the rectangle");
    // The size stops at the minimum; the ellipsis then has to keep the ink within the 400 of the
    // box.
    EXPECT_EQ(text->FittedSize(), 50);
    EXPECT_NEAR(InkOf(Shot(), White).width, 375, 25);
}

TEST_F(TextTest, CaretsLieBetweenWholeCharacters)
{
    auto text = Box({0, 0, 400, 200}).Add<Text>("fié\nЖx");
    // Bytes 3 and 6 are missing because they lie inside é and Ж, which take two bytes each. Byte 5
    // begins the second line.
    for (const std::size_t byte : {0, 1, 2, 4, 5, 7, 8}) {
        EXPECT_EQ(text->CaretAt(text->CaretRect(byte).Center() + Vec2(2, 5)), byte);
    }
    EXPECT_LT(text->CaretRect(5).y, text->CaretRect(4).y);
}

TEST_F(TextTest, OtherScriptsFindAFontAndDamagedBytesStillShow)
{
    // The last entry holds a byte that UTF-8 never uses and a three-byte sequence cut off after
    // two. Glyph 0 is a font's sign for a missing character, so none may appear.
    for (const char* words : {"Жук", "Việt", "Ωμέγα", "a\xff\xe2\x82"}) {
        std::vector<ShapedGlyph> glyphs;
        ShapeText(words, glyphs);
        EXPECT_GE(glyphs.size(), 3u) << words;
        EXPECT_EQ(std::ranges::count(glyphs, 0u, &ShapedGlyph::id), 0) << words;
    }
}

TEST_F(TextTest, TextOutlivesAFullGlyphPage)
{
    auto text = Box({0, 0, 600, 200}).Add<Text>("Still here", TextStyle{.size = 80, .color = Color::White()});
    const Bitmap before = Shot();
    const auto firstPage = text->GetMesh().stretches.at(0).texture;
    // Asks for enough large glyphs to fill the page. The existing mesh must go on drawing from its
    // old page, and a rebuilt one finds its glyphs on another.
    for (std::uint32_t glyph = 1; glyph < 300; ++glyph) {
        GlyphAtlas::Get(Font::Main(), glyph, 384, 0);
    }
    EXPECT_TRUE(Shot().pixels == before.pixels);
    text->SetMeshDirty();
    EXPECT_LT(Distance(InkOf(Shot(), White).Size(), InkOf(before, White).Size()), 3);
    EXPECT_NE(text->GetMesh().stretches.at(0).texture, firstPage);
}

} // namespace
} // namespace velmora
