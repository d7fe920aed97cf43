#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <cstdint>
#include <utility>

#include "docview/diag_setup.h"
#include "docview/halvek_doc.h"
#include "docview/halvek_view.h"
#include "platform/framework/document_host.h"
#include "platform/framework/frame_window.h"
#include "platform/framework/recent_file_list.h"
#include "platform/raster/color.h"
#include "tests/framework/gui_test_environment.h"

namespace docview_test {

// The application's share of a document: its string and recent files.
class TestHost : public platform::DocumentHost {
public:
    QWidget* MainWindow() override { return nullptr; }
    QString DocString(platform::DocStringField field) const override;
    void AddToRecentFileList(const QString& path) override { recentFiles.Add(path); }
    void OnDocumentTitleChanged() override { ++titleChanges; }

    platform::RecentFileList recentFiles{QStringLiteral("Recent File List"), 4};
    int titleChanges = 0;
};

// A document titled as after File New, with one view.
class DocViewTest : public gui_test::GuiTest {
protected:
    DocViewTest();
    ~DocViewTest() override;

    TestHost host_;
    CHalvekDoc document_{&host_};
    CHalvekView* view_;
};

// The view in a frame, printing into PDF files at the printer's high
// resolution.
class PrintingViewTest : public DocViewTest {
protected:
    void SetUp() override {
        DocViewTest::SetUp();
        printer_.setOutputFormat(QPrinter::PdfFormat);
        view_->SetPrinter(&printer_);
        frame_.SetView(view_);
    }
    void TearDown() override {
        frame_.EndPreview();
        view_->setParent(nullptr);  // the fixture owns the view
        DocViewTest::TearDown();
    }

    QPrinter printer_{QPrinter::HighResolution};
    platform::FrameWindow frame_;
};

QLineEdit* Field(QWidget* dialog, int id);
void ClickButton(QWidget* dialog, int id);
// Types the four fields of a parameters dialog.
void TypeFields(QWidget* dialog, const QString& width, const QString& height, const QString& cols,
                const QString& rows);
platform::Pixel WindowPixel();

// Whether the view shows, at a zoom of 1 from its scroll position, exactly
// the pixels its picture's bands make, once the tiles made in the background
// have come (waiting a few seconds at most).
bool ShowsItsBands(CHalvekView& view);
// What the viewport shows now, as 0xRRGGBB words.
QImage Shown(CHalvekView& view);

// Generates a maze of cols × rows cells, ten pixels each, through 生成新迷宫
// and its dialog in `frame`; the first and last clock seed it may have been
// carved with.
std::pair<std::uint32_t, std::uint32_t> GenerateThroughTheDialog(platform::FrameWindow& frame, int cols, int rows);

} // namespace docview_test
