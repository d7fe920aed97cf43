/*
 * Checks the direct PDF writer and the printer path against the same small page source, judging
 * the files they produce rather than the calls made. SquarePages hands out the layouts and paints
 * a square and a line of text; the code under test decides when a page is painted and on what
 * paper. Command-line PDF tools then turn the finished file back into text, font rows and pixels,
 * so a test has to finish writing before it runs them.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gui_test_environment.h"
#include "platform/framework/print_job.h"
#include "platform/pages/write_pages_pdf.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_folder.h"
#include "tests/support/pdf_info.h"

namespace {

using testing_support::CommandOutput;

// Text needs the application.
class WritePagesPdf : public gui_test::GuiTest {};
class PrintPages : public gui_test::GuiTest {};

// Pages of given layouts, each with a black square of 36 points in its
// top-left corner and a line of text naming it in English and Chinese.
class SquarePages : public platform::PageSource {
public:
    // failingPage counts from zero, and the default of -1 matches no index, so every page paints.
    explicit SquarePages(std::vector<QPageLayout> layouts, int failingPage = -1)
        : layouts_(std::move(layouts)), failingPage_(failingPage) {}

    int PageCount() const override { return int(layouts_.size()); }
    QPageLayout PageLayout(int index) const override { return layouts_.at(std::size_t(index)); }
    // The failing page returns before it draws or counts, so painted holds finished pages only.
    // The counter is mutable because this method is const.
    bool PaintPage(QPainter& painter, int index, qreal, const platform::KeepGoing&) const override {
        if (index == failingPage_) return false;
        painter.fillRect(QRectF(0, 0, 36, 36), Qt::black);
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        // Pixel sizes count in the painter's own units, so the text keeps its proportion to the
        // square whatever the device's resolution; a point size would be converted through the
        // device's dpi.
        font.setPixelSize(12);
        painter.setFont(font);
        // One arg call fills both %1 marks: index 0 gives "Page 1 第1页".
        painter.drawText(QPointF(72, 144), QStringLiteral("Page %1 第%1页").arg(index + 1));
        ++painted;
        return true;
    }

    mutable int painted = 0;

private:
    std::vector<QPageLayout> layouts_;
    int failingPage_;
};

QPageLayout Layout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
    // Ten millimetres are about 28 points. Were the origin moved to the margin, the square would
    // start near (28, 28) and the pixel checked at (2, 2) would be white.
    return QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::vector<QPageLayout> ThreeLayouts() {
    return {Layout(QPageSize::A4, QPageLayout::Portrait), Layout(QPageSize::A4, QPageLayout::Landscape),
            Layout(QPageSize::Letter, QPageLayout::Portrait)};
}

// In whole points and in the order of ThreeLayouts: A4 is 210 mm wide, 210 / 25.4 * 72 = 595, and
// Letter is 8.5 inches, 612.
const std::vector<std::string> kThreeSizes = {"595 x 842", "842 x 595", "612 x 792"};

// A file that cannot be opened also gives false. The QFile closes as it leaves scope, so its
// contents are written out before a test runs a tool on it.
bool WriteTo(const std::string& path, const platform::PageSource& pages, const platform::PagesProgress& progress = {}) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    return platform::WritePagesPdf(pages, file, QStringLiteral("Pages"), progress);
}

TEST_F(WritePagesPdf, WritesEveryPageInItsOwnLayoutWithTextAndEmbeddedFonts) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("pages.pdf");
    SquarePages pages(ThreeLayouts());
    ASSERT_TRUE(WriteTo(pdf, pages));
    EXPECT_EQ(testing_support::PdfPageSizes(pdf, 3), kThreeSizes);
    const std::string text = CommandOutput("pdftotext '" + pdf + "' -");
    for (const char* line : {"Page 1 第1页", "Page 2 第2页", "Page 3 第3页"}) EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    const std::string fonts = CommandOutput("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("WenQuanYi"), std::string::npos) << fonts;
    // Every font row says "yes" under emb, the fifth column from the end.
    std::size_t rows = 0;
    // at stays on the newline before a row, starting with the one that ends the dashed rule.
    // Without a rule both searches give npos and the loop is skipped; the second condition ends it
    // after the final newline.
    for (std::size_t at = fonts.find("\n", fonts.find("-----")); at != std::string::npos && at + 1 < fonts.size();
         at = fonts.find('\n', at + 1)) {
        // On a last row without a newline the length comes out huge, and substr cuts it at the end
        // of the text.
        const std::string row = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
        if (row.empty()) continue;
        ++rows;
        EXPECT_NE(row.find(" yes "), std::string::npos) << row;
    }
    // Without this, an empty font table would pass, as the loop would check nothing.
    EXPECT_GT(rows, 0u);
}

// The pages paint from the paper's corner, whatever the layout's margins.
TEST_F(WritePagesPdf, PaintsFromThePapersCorner) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("corner.pdf");
    ASSERT_TRUE(WriteTo(pdf, SquarePages(ThreeLayouts())));
    // At 72 dots per inch one pixel is one point, so the square's edge lies at pixel 36: 33 is
    // inside it and 40 outside.
    CommandOutput("pdftoppm -r 72 -f 2 -l 2 -png '" + pdf + "' '" + folder.File("page") + "'");
    const QImage page(QString::fromStdString(folder.File("page-2.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(842, 595));
    EXPECT_LT(qGray(page.pixel(2, 2)), 64);
    EXPECT_LT(qGray(page.pixel(33, 33)), 64);
    EXPECT_GT(qGray(page.pixel(40, 40)), 192);
}

TEST_F(WritePagesPdf, StopsWhenAskedOrWhenAPageFails) {
    SquarePages pages(ThreeLayouts());
    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    // After the first page written is 1, 1 < 1 is false and the writer stops; painted shows that
    // no second page was painted.
    EXPECT_FALSE(platform::WritePagesPdf(pages, stopped, {}, [](int written, int) { return written < 1; }));
    EXPECT_EQ(pages.painted, 1);

    QBuffer failed;
    failed.open(QIODevice::WriteOnly);
    EXPECT_FALSE(platform::WritePagesPdf(SquarePages(ThreeLayouts(), 1), failed, {}));

    QBuffer none;
    none.open(QIODevice::WriteOnly);
    EXPECT_FALSE(platform::WritePagesPdf(SquarePages({}), none, {}));
}

// A5 is the paper of no page in ThreeLayouts, so a page that kept the printer's own paper would
// show in the sizes.
QPrinter& PdfPrinter(QPrinter& printer, const std::string& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageLayout(Layout(QPageSize::A5, QPageLayout::Portrait));
    return printer;
}

TEST_F(PrintPages, PrintsEachPageOnItsOwnPaperAndLeavesThePrinterAsItWas) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    const QPageLayout before = printer.pageLayout();
    ASSERT_TRUE(platform::PrintPages(SquarePages(ThreeLayouts()), printer));
    EXPECT_EQ(testing_support::PdfPageSizes(pdf, 3), kThreeSizes);
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
    EXPECT_FALSE(printer.fullPage());
}

// Printed pages paint from the paper's corner too, on every page, however
// wide the margins of the layouts the printer takes on the way.
TEST_F(PrintPages, PaintsFromThePapersCorner) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("corner.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    ASSERT_TRUE(platform::PrintPages(SquarePages(ThreeLayouts()), printer));
    for (const char* page : {"1", "2", "3"}) {
        CommandOutput("pdftoppm -r 72 -f " + std::string(page) + " -l " + page + " -png '" + pdf + "' '" +
                      folder.File("page") + "'");
        const QImage image(QString::fromStdString(folder.File("page-" + std::string(page) + ".png")));
        ASSERT_FALSE(image.isNull()) << "page " << page;
        EXPECT_LT(qGray(image.pixel(2, 2)), 64) << "page " << page;
        EXPECT_LT(qGray(image.pixel(33, 33)), 64) << "page " << page;
        EXPECT_GT(qGray(image.pixel(40, 40)), 192) << "page " << page;
    }
}

TEST_F(PrintPages, PrintsThePrintersRangeOnly) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("range.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    // Printer ranges count from one and include both ends: 2 to 3 are the indexes 1 and 2, hence
    // the last two sizes of kThreeSizes.
    printer.setFromTo(2, 3);
    SquarePages pages(ThreeLayouts());
    ASSERT_TRUE(platform::PrintPages(pages, printer));
    EXPECT_EQ(pages.painted, 2);
    EXPECT_EQ(testing_support::PdfPageSizes(pdf, 2), std::vector<std::string>(kThreeSizes.begin() + 1, kThreeSizes.end()));
}

// As in a PDF written directly: the margins of each page's layout do not
// move what it paints.
TEST_F(PrintPages, PaintsEachPageFromThePapersCorner) {
    testing_support::TempFolder folder;
    const std::string pdf = folder.File("corner.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    ASSERT_TRUE(platform::PrintPages(SquarePages(ThreeLayouts()), printer));
    CommandOutput("pdftoppm -r 72 -png '" + pdf + "' '" + folder.File("page") + "'");
    for (int page = 1; page <= 3; ++page) {
        const QImage image(QString::fromStdString(folder.File("page-" + std::to_string(page) + ".png")));
        ASSERT_FALSE(image.isNull()) << page;
        EXPECT_LT(qGray(image.pixel(2, 2)), 64) << page;
        EXPECT_LT(qGray(image.pixel(33, 33)), 64) << page;
        EXPECT_GT(qGray(image.pixel(40, 40)), 192) << page;
    }
}

TEST_F(PrintPages, StopsWhenAPageFails) {
    testing_support::TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, folder.File("failed.pdf"));
    EXPECT_FALSE(platform::PrintPages(SquarePages(ThreeLayouts(), 1), printer));
}

} // namespace
