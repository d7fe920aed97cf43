/*
 * Holds what the docview tests share: the host and view they run on, helpers that work a template
 * dialog by control id, and a comparison of the view with its picture. GenerateThroughTheDialog
 * ties the dialog helpers together: it arranges for the coming modal dialog to be filled in and
 * accepted, then sends the command that opens it. ShowsItsBands repeats a pixel comparison until
 * the view has caught up or the time is over.
 */
#include "tests/docview/docview_fixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <vector>

#include "maze/clock_seed.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace docview_test {

QString TestHost::DocString(platform::DocStringField field) const {
    return platform::DocStringFieldOf(res::TableString(res::kIdrMainFrame), field);
}

// Each test starts at actual size, whatever a test before it chose.
DocViewTest::DocViewTest() : view_((QSettings().remove(QStringLiteral("View/FitWindow")), new CHalvekView)) {
    view_->SetDocument(&document_);
    document_.SetTitle(QStringLiteral("maze"));
}

// The fixture owns the view and deletes it here, before the members document_ and host_ are
// destroyed. A test that gives the view a parent must take it back first, or it would be deleted
// twice.
DocViewTest::~DocViewTest() { delete view_; }

// Gives null for a widget that is no template dialog and for a control that is no line edit, so
// callers have to check.
QLineEdit* Field(QWidget* dialog, int id) {
    auto* setup = dynamic_cast<platform::TemplateDialog*>(dialog);
    return setup != nullptr ? qobject_cast<QLineEdit*>(setup->GetDlgItem(id)) : nullptr;
}

void ClickButton(QWidget* dialog, int id) {
    auto* setup = dynamic_cast<platform::TemplateDialog*>(dialog);
    // A failed ASSERT leaves only this function; the caller carries on.
    ASSERT_NE(setup, nullptr);
    QTest::mouseClick(setup->GetDlgItem(id), Qt::LeftButton);
}

void TypeFields(QWidget* dialog, const QString& width, const QString& height, const QString& cols,
                const QString& rows) {
    const std::pair<int, QString> fields[] = {
        {res::kIdcEditWidth, width}, {res::kIdcEditHeight, height}, {res::kIdcEditCols, cols}, {res::kIdcEditRows, rows}};
    for (const auto& [id, text] : fields) {
        QLineEdit* edit = Field(dialog, id);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        // An empty string would send no keys and leave the old text standing, so the selection is
        // deleted instead.
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
    }
}

platform::Pixel WindowPixel() { return platform::PixelOf(platform::SystemWindowColor()); }

// Grabs the viewport alone, without frame or scroll bars, at its current scroll position.
QImage Shown(CHalvekView& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {

// The first place where the viewport differs from the picture's bands.
std::optional<QPoint> FirstDifference(CHalvekView& view) {
    // Dereferenced unchecked: ShowsItsBands rules out a missing picture before it calls this.
    const platform::BandSource& bands = *view.PictureBands();
    const QImage shown = Shown(view);
    const QPoint scroll = view.GetDeviceScrollPosition();
    // In picture coordinates. With the scroll at 50, a viewport 300 wide and a picture 200 wide,
    // columns 50 to 199 are compared; the background beyond the picture is not.
    const QRect visible = QRect(scroll, shown.size()) & QRect(0, 0, bands.width(), bands.height());
    std::vector<std::uint8_t> row(static_cast<std::size_t>(std::max(visible.width(), 1)));
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        bands.ProduceColumns(y, 1, visible.left(), visible.width(), row.data(), row.size());
        for (int x = visible.left(); x <= visible.right(); ++x) {
            // The row holds one palette index per pixel, starting at the first visible column.
            const platform::Pixel expected = bands.colors()[row[static_cast<std::size_t>(x - visible.left())]];
            // The mask drops the alpha byte, which the RGB32 format sets to 0xFF.
            if ((shown.pixel(x - scroll.x(), y - scroll.y()) & 0xFFFFFF) != expected) return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace

bool ShowsItsBands(CHalvekView& view) {
    if (view.PictureBands() == nullptr) return false;
    QElapsedTimer waited;
    waited.start();
    std::optional<QPoint> differs = FirstDifference(view);
    while (differs && waited.elapsed() < 5000) {
        // qWait keeps the event loop running, so finished tiles can arrive and be painted; a plain
        // sleep would hold them up.
        QTest::qWait(20);
        differs = FirstDifference(view);
    }
    if (differs) ADD_FAILURE() << "the view differs from its picture at " << differs->x() << "," << differs->y();
    return !differs;
}

std::pair<std::uint32_t, std::uint32_t> GenerateThroughTheDialog(platform::FrameWindow& frame, int cols, int rows) {
    // Arranged before the command is sent, since the modal dialog holds up RouteCommand until it
    // is closed.
    gui_test::OnNextModal([cols, rows](QWidget* dialog) {
        TypeFields(dialog, QString::number(cols * 10), QString::number(rows * 10), QString::number(cols),
                   QString::number(rows));
        ClickButton(dialog, platform::kIdOk);
    });
    // Read before and after the command, so a seed taken from the clock in between lies within the
    // pair.
    const std::uint32_t before = maze::ClockSeed();
    EXPECT_TRUE(frame.RouteCommand(platform::kIdFileOpen));
    return {before, maze::ClockSeed()};
}

} // namespace docview_test
