/*
 * Holds the masks drawn from text to what a reader would see: letters are large, bold and cropped
 * to their ink, a line is its letters set side by side, and bad text or a bad font gives an error
 * with a telling message and no mask. Shapes are probed by single pixels and ink counts, not
 * against stored pictures. DrawMaskText calls that should succeed go through Drawn, while the
 * error cases look at the result itself. A last test ties MakeMask to the same drawing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shape/mask_text.h"
#include "tests/support/temp_folder.h"

namespace shape {
namespace {

// A failed EXPECT does not end the test, so the mask is dereferenced only when the result is ok;
// otherwise the caller goes on with a default-built Mask.
Mask Drawn(const std::string& text) {
    const MaskResult result = DrawMaskText(text);
    EXPECT_TRUE(result.ok()) << text << ": " << result.message;
    return result.ok() ? *result.mask : Mask();
}

bool RowHasInk(const Mask& mask, std::int32_t y) {
    for (std::int32_t x = 0; x < mask.width(); ++x)
        if (mask.IsDark(x, y)) return true;
    return false;
}

bool ColumnHasInk(const Mask& mask, std::int32_t x) {
    for (std::int32_t y = 0; y < mask.height(); ++y)
        if (mask.IsDark(x, y)) return true;
    return false;
}

TEST(MaskText, ChineseAndLatinLettersAreDrawnLargeAndCroppedToTheirInk) {
    for (const char* text : {"迷宫", "Hi", "口", "迷宫 Hi"}) {
        SCOPED_TRACE(text);
        const Mask mask = Drawn(text);
        EXPECT_GE(mask.height(), 150) << "letters of a 256-pixel em";
        // At least a fifth of the box must be ink. The width is widened first, so the product is
        // taken in 64 bits.
        EXPECT_GT(mask.DarkCount(), std::int64_t(mask.width()) * mask.height() / 5);
        // Ink in the outermost rows and columns means that no blank margin is left on any of the
        // four sides.
        EXPECT_TRUE(RowHasInk(mask, 0));
        EXPECT_TRUE(RowHasInk(mask, mask.height() - 1));
        EXPECT_TRUE(ColumnHasInk(mask, 0));
        EXPECT_TRUE(ColumnHasInk(mask, mask.width() - 1));
    }
}

TEST(MaskText, EachLetterHasItsShape) {
    // H: two stems with a gap between them above the bar, a bar across the middle.
    const Mask h = Drawn("H");
    const std::int32_t middle = h.width() / 2;
    EXPECT_TRUE(h.IsDark(0, 0));
    EXPECT_TRUE(h.IsDark(h.width() - 1, 0));
    EXPECT_FALSE(h.IsDark(middle, 0));
    EXPECT_FALSE(h.IsDark(middle, h.height() - 1));
    for (std::int32_t x = 0; x < h.width(); ++x) EXPECT_TRUE(h.IsDark(x, h.height() / 2)) << x;
    // Bold: the regular face draws H's stems 23 pixels wide.
    std::int32_t stem = 0;
    while (h.IsDark(stem, 0)) ++stem;
    // The count ran along the top row from the left edge to the first light pixel, so it is the
    // left stem's width.
    EXPECT_GE(stem, 30);
    // 口: a square with its middle open.
    const Mask box = Drawn("口");
    EXPECT_FALSE(box.IsDark(box.width() / 2, box.height() / 2));
    // Cropping puts the outer strokes at the mask's edges, so two pixels in already lies within
    // them.
    EXPECT_TRUE(box.IsDark(box.width() / 2, 2));
    EXPECT_TRUE(box.IsDark(2, box.height() / 2));
}

TEST(MaskText, ALineIsItsLettersSideBySide) {
    struct Case {
        const char* line;
        const char* first;
        const char* second;
        bool overlapping;  // the letters' boxes overlap, their ink does not
    };
    const Case cases[] = {
        {"Hi", "H", "i", false}, {"迷宫", "迷", "宫", false}, {"宫H", "宫", "H", false},
        {"AV", "A", "V", true},  {"Tj", "T", "j", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Mask line = Drawn(c.line);
        const Mask first = Drawn(c.first);
        const Mask second = Drawn(c.second);
        // Whole-pixel pen positions draw each letter the same wherever it
        // stands, and one letter's blank corners never wipe out another's ink.
        EXPECT_EQ(line.DarkCount(), first.DarkCount() + second.DarkCount());
        // Slanted or overhanging letters reach over each other, so the line is narrower than the
        // two boxes together. A column may then hold ink of both letters, and the column check
        // below would not apply.
        if (c.overlapping) {
            EXPECT_LT(line.width(), first.width() + second.width());
            continue;
        }
        EXPECT_GT(line.width(), first.width() + second.width());
        // The gap between the two letters stays under a quarter of the em, 64 pixels.
        EXPECT_LT(line.width(), first.width() + second.width() + 256 / 4);
        // The first letter opens the line: its columns carry the same ink.
        for (std::int32_t x = 0; x < first.width(); ++x) {
            // Columns are compared by ink count, not pixel by pixel: the line is cropped to the
            // ink of both letters, so the first may stand lower in it than in its own mask.
            std::int64_t inLine = 0, alone = 0;
            for (std::int32_t y = 0; y < line.height(); ++y) inLine += line.IsDark(x, y);
            for (std::int32_t y = 0; y < first.height(); ++y) alone += first.IsDark(x, y);
            ASSERT_EQ(inLine, alone) << "column " << x;
        }
    }
    EXPECT_GT(Drawn("H H").width(), Drawn("HH").width() + 40) << "a blank keeps its width inside a line";
}

TEST(MaskText, BadTextOrFontSaysWhatIsWrong) {
    testing_support::TempFolder folder;
    const std::string notAFont = folder.File("font.ttc");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font is opened.
    std::ofstream(notAFont) << "no font here\n";
    const std::string missing = folder.File("missing.ttc");
    struct Case {
        const char* name;
        std::string text;
        std::string font;
        MaskError error;
        std::string says;
    };
    const std::string font(kMaskFontPath);
    // Text cases use the regular font and font cases a good text, so one thing is wrong at a time.
    // 4097 letters are one over the character limit; 4000 stay under it, so the pixel limit must
    // answer, which takes over 25,000 pixels a letter on average.
    const Case cases[] = {
        {"empty", "", font, MaskError::BadText, "must not be empty"},
        {"two lines", "迷\n宫", font, MaskError::BadText, "one line"},
        {"a tab", "a\tb", font, MaskError::BadText, "control characters"},
        {"a stray byte", "ab\xff", font, MaskError::BadText, "not valid UTF-8"},
        {"a cut letter", "\xe8\xbf", font, MaskError::BadText, "not valid UTF-8"},
        {"an overlong slash", "\xc0\xaf", font, MaskError::BadText, "not valid UTF-8"},
        {"a surrogate", "\xed\xa0\x80", font, MaskError::BadText, "not valid UTF-8"},
        {"blanks only", "   ", font, MaskError::NoInk, "draws no letter"},
        {"a letter the font lacks", "a\xf0\x9f\x98\x80", font, MaskError::MissingLetter, "no letter for U+1F600"},
        {"too many letters", std::string(4097, 'a'), font, MaskError::TooLarge, "at most 4096 characters"},
        {"too many pixels", std::string(4000, 'W'), font, MaskError::TooLarge, "more than 100000000 pixels"},
        {"a missing font", "Hi", missing, MaskError::FontMissing, missing + ": No such file or directory"},
        {"a file that is no font", "Hi", notAFont, MaskError::FontMissing, notAFont + " is not a font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MaskResult result = DrawMaskText(c.text, c.font);
        EXPECT_EQ(result.error, c.error);
        EXPECT_FALSE(result.mask);
        // Only a part of the message is pinned, so the words around it may change.
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

TEST(MaskText, MakeMaskDrawsTheTextOfItsSource) {
    const MaskResult made = MakeMask({MaskSource::Kind::Text, "迷宫"});
    ASSERT_TRUE(made.ok()) << made.message;
    const Mask drawn = Drawn("迷宫");
    // Sizes are asserted first so that the loops below stay inside both masks.
    ASSERT_EQ(made.mask->width(), drawn.width());
    ASSERT_EQ(made.mask->height(), drawn.height());
    for (std::int32_t y = 0; y < drawn.height(); ++y)
        for (std::int32_t x = 0; x < drawn.width(); ++x) ASSERT_EQ(made.mask->IsDark(x, y), drawn.IsDark(x, y));
    EXPECT_EQ(MakeMask({MaskSource::Kind::Text, ""}).error, MaskError::BadText);
}

} // namespace
} // namespace shape
