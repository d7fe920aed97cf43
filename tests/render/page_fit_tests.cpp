#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cctype>
#include <string>

#include "render/page_fit.h"

namespace {

struct OrientationCase {
    const char* name;
    QSizeF picture;
    QMarginsF margins;  // millimetres, as the portrait page has them
    QPageLayout::Orientation expected;
};

const QMarginsF kEven(10, 10, 10, 10);
// Wide side margins leave a portrait page's printable area wider than tall,
// so a wide picture shows larger upright.
const QMarginsF kDeepTopAndBottom(10, 60, 10, 60);

const OrientationCase kOrientationCases[] = {
    {"landscape picture", {630, 480}, kEven, QPageLayout::Landscape},
    {"portrait picture", {480, 630}, kEven, QPageLayout::Portrait},
    {"square picture ties, so portrait", {630, 630}, kEven, QPageLayout::Portrait},
    {"very wide picture", {2030, 130}, kEven, QPageLayout::Landscape},
    {"very tall picture", {130, 2030}, kEven, QPageLayout::Portrait},
    {"empty picture", {0, 0}, kEven, QPageLayout::Portrait},
    {"wide picture, printable area wide upright", {2030, 1030}, kDeepTopAndBottom, QPageLayout::Portrait},
    {"very wide picture, printable area wide upright", {2030, 130}, kDeepTopAndBottom, QPageLayout::Landscape},
};

class LargerOrientationTest : public testing::TestWithParam<OrientationCase> {};

// The chosen orientation shows the picture at the larger of the two fitted
// scales, worked out here from the printable areas Qt gives either way.
TEST_P(LargerOrientationTest, TurnsThePageThatShowsThePictureLarger) {
    const OrientationCase& c = GetParam();
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, c.margins, QPageLayout::Millimeter);
    EXPECT_EQ(render::LargerOrientation(c.picture, a4), c.expected);

    QPageLayout turned = a4;
    turned.setOrientation(QPageLayout::Landscape);
    EXPECT_EQ(render::LargerOrientation(c.picture, turned), c.expected) << "whichever way the page came in";
    if (c.picture.isEmpty()) return;
    const auto scaleIn = [&](const QPageLayout& layout) {
        const QSizeF area = layout.paintRect(QPageLayout::Point).size();
        return std::min(area.width() / c.picture.width(), area.height() / c.picture.height());
    };
    const qreal chosen = scaleIn(c.expected == QPageLayout::Portrait ? a4 : turned);
    const qreal other = scaleIn(c.expected == QPageLayout::Portrait ? turned : a4);
    EXPECT_GE(chosen, other);
}

INSTANTIATE_TEST_SUITE_P(Pictures, LargerOrientationTest, testing::ValuesIn(kOrientationCases),
                         [](const testing::TestParamInfo<OrientationCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
