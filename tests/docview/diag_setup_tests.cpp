/*
 * Checks the parameters dialog and the limits behind it. The reading suite types four texts,
 * clicks OK, and expects either the members filled and the dialog accepted, or one message with
 * the faulty field ready for retyping. DiagSetupTest borrows that fixture to look at the opening
 * state and at two refusals in a row. The last test needs no dialog: it probes
 * docview::FieldAccepts at and just beyond the ends that docview::FieldRange gives. Fields are
 * read in the order width, height, columns, rows, and the columns already read set the upper limit
 * for the rows.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <limits>

#include "docview/diag_setup.h"
#include "docview/parameter_limits.h"
#include "res/resource_ids.h"
#include "tests/docview/docview_fixture.h"

namespace {

using docview_test::Field;
using docview::ParameterField;

// Expected when no number can be read from the text at all. A number outside the range, such as
// -1, gets the message with the limits instead.
constexpr const char* kNotANumber = "请输入一个正整数。";

struct ReadCase {
    // Width, height, columns and rows, in UTF-8.
    const char* fields[4];
    // Accepted: the four values read. Refused: the field and the message.
    bool accepted;
    // Compared in accepted rows only; refused rows leave it empty.
    std::uint32_t values[4];
    // The control's id; accepted rows put an unused 0 here.
    int refusedField;
    const char* message;
};

class DiagSetupReadingTest : public gui_test::GuiTest, public ::testing::WithParamInterface<ReadCase> {
protected:
    // The members are set before show() because the fields open with their values.
    void OpenWithDefaults() {
        dialog_.m_nWidth = 1000;
        dialog_.m_nHeight = 1000;
        dialog_.m_nCols = 100;
        dialog_.m_nRows = 100;
        dialog_.show();
    }

    CDiagSetup dialog_;
};

TEST_P(DiagSetupReadingTest, OkReadsTheFieldsOrRefusesTheFirstBadOne) {
    const ReadCase& row = GetParam();
    OpenWithDefaults();
    docview_test::TypeFields(&dialog_, QString::fromUtf8(row.fields[0]), QString::fromUtf8(row.fields[1]),
                             QString::fromUtf8(row.fields[2]), QString::fromUtf8(row.fields[3]));
    docview_test::ClickButton(&dialog_, platform::kIdOk);
    if (row.accepted) {
        EXPECT_TRUE(prompts_.messages.empty());
        EXPECT_EQ(dialog_.result(), platform::kIdOk);
        EXPECT_EQ(dialog_.m_nWidth, row.values[0]);
        EXPECT_EQ(dialog_.m_nHeight, row.values[1]);
        EXPECT_EQ(dialog_.m_nCols, row.values[2]);
        EXPECT_EQ(dialog_.m_nRows, row.values[3]);
        return;
    }
    // One message exactly: reading stops at the first field that fails.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].text, QString::fromUtf8(row.message));
    EXPECT_TRUE(dialog_.isVisible());
    QLineEdit* refused = Field(&dialog_, row.refusedField);
    EXPECT_EQ(dialog_.focusWidget(), refused);
    // The refused text is selected whole, so the next typing replaces it. In the row with the
    // empty columns field both sides are empty.
    EXPECT_EQ(refused->selectedText(), refused->text());
}

// Reading skips leading blanks, takes a plus sign and stops at the first character that is no
// digit: 12abc gives 12, 1 000 gives 1 and 0x10 gives 0. The most rows allowed is 2147483647
// divided by the columns, rounded down: 100 columns allow 21474836, 65536 allow 32767. So 46340 by
// 46341 passes, with 2147441940 cells, and 46341 by 46341 is refused, with 2147488281.
INSTANTIATE_TEST_SUITE_P(
    Rows, DiagSetupReadingTest,
    ::testing::Values(
        ReadCase{{"  250", "+7", "12abc", "1 000"}, true, {250, 7, 12, 1}, 0, ""},
        ReadCase{{"0x10", "0", "1", "1"}, true, {0, 0, 1, 1}, 0, ""},
        ReadCase{{"2147483617", "2147483617", "2147483647", "1"}, true, {2147483617u, 2147483617u, 2147483647u, 1}, 0, ""},
        ReadCase{{"1000", "1000", "1", "2147483647"}, true, {1000, 1000, 1, 2147483647u}, 0, ""},
        ReadCase{{"1000", "1000", "46340", "46341"}, true, {1000, 1000, 46340, 46341}, 0, ""},
        ReadCase{{"abc", "1000", "100", "100"}, false, {}, res::kIdcEditWidth, kNotANumber},
        ReadCase{{"1000", "-", "100", "100"}, false, {}, res::kIdcEditHeight, kNotANumber},
        ReadCase{{"1000", "1000", "", "100"}, false, {}, res::kIdcEditCols, kNotANumber},
        ReadCase{{"1000", "1000", "100", " + 5"}, false, {}, res::kIdcEditRows, kNotANumber},
        ReadCase{{"2147483618", "1000", "100", "100"}, false, {}, res::kIdcEditWidth,
                 "请输入一个介于 0 和 2147483617 之间的整数。"},
        ReadCase{{"4294967296", "1000", "100", "100"}, false, {}, res::kIdcEditWidth,
                 "请输入一个介于 0 和 2147483617 之间的整数。"},
        ReadCase{{"1000", "-1", "100", "100"}, false, {}, res::kIdcEditHeight,
                 "请输入一个介于 0 和 2147483617 之间的整数。"},
        ReadCase{{"1000", "1000", "0", "100"}, false, {}, res::kIdcEditCols,
                 "请输入一个介于 1 和 2147483647 之间的整数。"},
        ReadCase{{"1000", "1000", "2147483648", "1"}, false, {}, res::kIdcEditCols,
                 "请输入一个介于 1 和 2147483647 之间的整数。"},
        ReadCase{{"1000", "1000", "100", "0"}, false, {}, res::kIdcEditRows,
                 "请输入一个介于 1 和 21474836 之间的整数。"},
        ReadCase{{"1000", "1000", "46341", "46341"}, false, {}, res::kIdcEditRows,
                 "请输入一个介于 1 和 46340 之间的整数。"},
        ReadCase{{"1000", "1000", "65536", "99999999999"}, false, {}, res::kIdcEditRows,
                 "请输入一个介于 1 和 32767 之间的整数。"}));

// A suite name of its own keeps these TEST_F tests apart from the parameterised ones. They have no
// parameter, so GetParam() must not be called in them.
class DiagSetupTest : public DiagSetupReadingTest {};

TEST_F(DiagSetupTest, OpensShowingTheMembersWithFocusOnOk) {
    // Opening checks no limits: this width and the 0 columns below are shown though OK would
    // refuse both. The width also shows that the value is printed unsigned, not as -1.
    dialog_.m_nWidth = 4294967295u;
    dialog_.m_nHeight = 1000;
    dialog_.m_nCols = 0;
    dialog_.m_nRows = 100;
    dialog_.show();
    EXPECT_EQ(Field(&dialog_, res::kIdcEditWidth)->text(), QStringLiteral("4294967295"));
    EXPECT_EQ(Field(&dialog_, res::kIdcEditHeight)->text(), QStringLiteral("1000"));
    EXPECT_EQ(Field(&dialog_, res::kIdcEditCols)->text(), QStringLiteral("0"));
    EXPECT_EQ(Field(&dialog_, res::kIdcEditRows)->text(), QStringLiteral("100"));
    EXPECT_EQ(dialog_.focusWidget(), dialog_.GetDlgItem(platform::kIdOk));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Dialog"));
}

TEST_F(DiagSetupTest, OnlyTheFirstBadFieldIsReportedAndTheNextOkReportsTheNext) {
    OpenWithDefaults();
    docview_test::TypeFields(&dialog_, QStringLiteral("abc"), QStringLiteral("500"), QStringLiteral("x"),
                             QStringLiteral("50"));
    docview_test::ClickButton(&dialog_, platform::kIdOk);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(dialog_.focusWidget(), Field(&dialog_, res::kIdcEditWidth));
    // The refused text has not touched the member, which keeps its default.
    EXPECT_EQ(dialog_.m_nWidth, 1000u);

    // Nothing is selected or cleared first: the refusal left abc selected, so these keys replace
    // it.
    QTest::keyClicks(Field(&dialog_, res::kIdcEditWidth), QStringLiteral("300"));
    docview_test::ClickButton(&dialog_, platform::kIdOk);
    // The list still holds the first refusal, so the second makes two.
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(dialog_.focusWidget(), Field(&dialog_, res::kIdcEditCols));
    // The fields before the failed one hold their new values, the others not.
    EXPECT_EQ(dialog_.m_nWidth, 300u);
    EXPECT_EQ(dialog_.m_nHeight, 500u);
    EXPECT_EQ(dialog_.m_nRows, 100u);
    EXPECT_TRUE(dialog_.isVisible());
}

// Only the limit for the rows varies with cols in these cases; the other fields are tried with a
// single column.
struct LimitCase {
    ParameterField field;
    std::int32_t cols;
};

TEST(ParameterLimits, RangeEndsAreAcceptedAndTheValuesJustOutsideRefusedAsCheckParametersDecides) {
    const LimitCase cases[] = {{ParameterField::Width, 1}, {ParameterField::Height, 1}, {ParameterField::Cols, 1},
                               {ParameterField::Rows, 1},  {ParameterField::Rows, 3},   {ParameterField::Rows, 65536},
                               {ParameterField::Rows, 2147483647}};
    for (const auto& row : cases) {
        const maze::MazeParameters before{1000, 1000, row.cols, 100};
        // With 3 columns the rows end at 715827882, and with 2147483647 columns only 1 row is
        // left.
        const platform::UnsignedRange range = docview::FieldRange(row.field, before);
        EXPECT_TRUE(docview::FieldAccepts(row.field, range.min, before));
        EXPECT_TRUE(docview::FieldAccepts(row.field, range.max, before));
        // The value is unsigned, so for a range starting at 0, as width and height have, min - 1
        // would wrap round to 4294967295.
        if (range.min > 0) {
            EXPECT_FALSE(docview::FieldAccepts(row.field, range.min - 1, before));
        }
        EXPECT_FALSE(docview::FieldAccepts(row.field, range.max + 1, before));
        // The largest 32-bit value would be -1 if it were taken as signed, and must still be
        // refused.
        EXPECT_FALSE(docview::FieldAccepts(row.field, std::numeric_limits<std::uint32_t>::max(), before));
    }
}

} // namespace
