#include "tests/docview/docview_fixture.h"

#include <QTest>

#include "maze/clock_seed.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/display_info.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace docview_test {

QString TestHost::DocString(platform::DocStringField field) const {
    return platform::DocStringFieldOf(res::TableString(res::kIdrMainFrame), field);
}

DocViewTest::DocViewTest() : view_(new CHalvekView) {
    view_->SetDocument(&document_);
    document_.SetTitle(QStringLiteral("maze"));
}

DocViewTest::~DocViewTest() { delete view_; }

QLineEdit* Field(QWidget* dialog, int id) {
    auto* setup = dynamic_cast<platform::TemplateDialog*>(dialog);
    return setup != nullptr ? qobject_cast<QLineEdit*>(setup->GetDlgItem(id)) : nullptr;
}

void ClickButton(QWidget* dialog, int id) {
    auto* setup = dynamic_cast<platform::TemplateDialog*>(dialog);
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
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
    }
}

platform::Pixel WindowPixel() { return platform::PixelOf(platform::SystemWindowColor()); }

std::pair<std::uint32_t, std::uint32_t> GenerateThroughTheDialog(platform::FrameWindow& frame, int cols, int rows) {
    gui_test::OnNextModal([cols, rows](QWidget* dialog) {
        TypeFields(dialog, QString::number(cols * 10), QString::number(rows * 10), QString::number(cols),
                   QString::number(rows));
        ClickButton(dialog, platform::kIdOk);
    });
    const std::uint32_t before = maze::ClockSeed();
    EXPECT_TRUE(frame.RouteCommand(platform::kIdFileOpen));
    return {before, maze::ClockSeed()};
}

} // namespace docview_test
