/*
 * Opens the prompt windows and inspects them from inside while they are modal. Each test first
 * hands a handler to OnNextModal and then calls the prompt, because the prompt does not return
 * until its window is done. The handler copies what it sees into locals captured by reference, and
 * the checks on those locals follow the call. The default locale and Qt's message handler belong
 * to the whole process, so the tests that touch them restore them before those checks.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QComboBox>
#include <QFontMetrics>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <memory>

#include "platform/framework/framework_strings.h"
#include "platform/framework/print_setup_dialog.h"
#include "platform/framework/prompts.h"
#include "platform/framework/qt_translation.h"
#include "tests/framework/gui_test_environment.h"

namespace {

class QtPromptsTest : public gui_test::GuiTest {};

TEST_F(QtPromptsTest, MessageBoxHasTheApplicationsNameTheTextAndAChineseOkButton) {
    QCoreApplication::setApplicationName(QStringLiteral("Halvek"));
    QString caption;
    QString text;
    QString button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    gui_test::OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed ASSERT returns from the lambda only, not from the test; the locals then keep
        // their starting values.
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        button = box->button(QMessageBox::Ok)->text();
        box->button(QMessageBox::Ok)->click();
    });
    platform::Prompts qtDialogs;
    qtDialogs.Message(nullptr, QString::fromUtf8(platform::strings::kParseUnsigned), platform::MessageIcon::Warning);
    EXPECT_EQ(caption, QStringLiteral("Halvek"));
    EXPECT_EQ(text, QString::fromUtf8(platform::strings::kParseUnsigned));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(button, QString::fromUtf8(platform::strings::kOk));
}

// A short text without an icon still leaves the caption whole, and the
// box asks for no minimize or maximize box.
TEST_F(QtPromptsTest, ShortMessageLeavesRoomForTheWholeCaption) {
    QCoreApplication::setApplicationName(QStringLiteral("Halvek"));
    int width = 0;
    int captionWidth = 0;
    Qt::WindowFlags flags;
    gui_test::OnNextModal([&](QWidget* box) {
        width = box->width();
        // Measured in the box's own font. A caption 50 pixels wide calls for a box of at least
        // 170.
        captionWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        flags = box->windowFlags();
    });
    platform::Prompts qtDialogs;
    qtDialogs.Message(nullptr, QStringLiteral("Memory Error!"), platform::MessageIcon::None);
    EXPECT_GE(width, captionWidth + 120);
    // This hint switches off the default title bar buttons, so only those named in the flags are
    // asked for.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// Print Setup offers the printers there are and printing to a file, the
// paper and the orientation; OK puts the choice into the printer, and
// nothing is printed on the terminal.
TEST_F(QtPromptsTest, PrintSetupChoosesPrinterPaperAndOrientationQuietly) {
    // Static because a message handler is a plain function pointer and its lambda cannot capture.
    // The list outlives the test, hence the clear before use on a repeated run.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // The offscreen platform says this of every fixed-size window.
            const bool offscreenOnly = text.startsWith(QLatin1String("This plugin does not support"));
            if (type != QtDebugMsg && type != QtInfoMsg && !offscreenOnly) warnings.append(text);
        });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QStringList printers;
    gui_test::OnNextModal([&](QWidget* modal) {
        auto* dialog = dynamic_cast<platform::PrintSetupDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->Printers()->count(); ++i) printers.append(dialog->Printers()->itemText(i));
        EXPECT_EQ(dialog->Printers()->currentText(), QString::fromUtf8(platform::strings::kPrintToPdfFile));
        // The paper is found by the id stored with the entry, not by its text. findData gives -1
        // for a missing paper, which would clear the selection.
        dialog->PaperSizes()->setCurrentIndex(dialog->PaperSizes()->findData(static_cast<int>(QPageSize::A5)));
        dialog->Landscape()->setChecked(true);
        dialog->accept();
    });
    platform::Prompts qtDialogs;
    const bool accepted = qtDialogs.AskPrintSetup(nullptr, printer);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(accepted);
    // One entry more than the system's printers, for printing to a file: a machine with none still
    // shows one.
    EXPECT_EQ(printers.size(), QPrinterInfo::availablePrinterNames().size() + 1);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// The detail columns of the save dialog show their texts whole.
TEST_F(QtPromptsTest, SaveDialogShowsWholeColumns) {
    const QString name = QStringLiteral("一个很长很长的迷宫图片文件名 with a long name.bmp");
    QFile file(TempPath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2222222, 'x'));
    file.close();
    std::vector<std::pair<int, int>> widths;  // each column's width and the width its texts need
    gui_test::OnNextModal([&](QWidget* modal) {
        auto* details = modal->findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        // The rows arrive while events are processed, so the handler keeps the event loop running
        // for up to 3 seconds until one is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) > 0; }, 3000));
        QTest::qWait(50);
        for (int column = 0; column < details->model()->columnCount(details->rootIndex()); ++column) {
            // QTreeView makes sizeHintForColumn protected and its base class leaves it public,
            // hence the cast. A column needs the wider of its cells and its header: 80 and 95 give
            // 95.
            const int needed = std::max(static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column), details->header()->sectionSizeHint(column));
            widths.emplace_back(details->columnWidth(column), needed);
        }
    });
    platform::Prompts qtDialogs;
    qtDialogs.AskSavePath(nullptr, {.title = QString::fromUtf8(platform::strings::kSaveAsTitle),
                                    .filters = {QString::fromUtf8(platform::strings::kAllFilesFilter)},
                                    .proposedPath = TempPath(QStringLiteral("new.bmp"))});
    // Also catches a handler that stopped early, which would leave the vector empty and the loop
    // below without a check.
    ASSERT_EQ(widths.size(), 4u);
    for (const auto& [width, needed] : widths) EXPECT_GE(width, needed);
}

// In the Chinese window the dialog names a folder, a file's size and the
// dates in Chinese, whatever the system's locale says.
TEST_F(QtPromptsTest, SaveDialogNamesTypesSizesAndDatesInTheWindowsLanguage) {
    const QLocale before;
    // The translator must live until the dialog has been read, since a QTranslator withdraws its
    // texts from the application when it is destroyed.
    const std::unique_ptr<QTranslator> chinese = platform::InstallQtTranslation();
    ASSERT_NE(chinese, nullptr) << "Qt's Chinese translation is installed";
    ASSERT_TRUE(QDir(TempPath(QString())).mkpath(QStringLiteral("folder")));
    QFile file(TempPath(QStringLiteral("maze.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    const QLocale zh(QLocale::Chinese, QLocale::China);
    // The expected dates come from the files themselves, as the time of the run is not known
    // beforehand, and in an explicit Chinese locale, so they do not depend on the default one.
    const QString folderDate = zh.toString(QFileInfo(TempPath(QStringLiteral("folder"))).lastModified(), QLocale::ShortFormat);
    const QString fileDate = zh.toString(QFileInfo(file).lastModified(), QLocale::ShortFormat);
    std::map<QString, QStringList> rows;  // each name's size, type and date
    gui_test::OnNextModal([&](QWidget* modal) {
        auto* details = modal->findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        const QAbstractItemModel* model = details->model();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(details->rootIndex()) >= 2; }, 3000));
        QTest::qWait(50);
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
            const auto text = [&](int column) { return model->index(row, column, details->rootIndex()).data().toString(); };
            rows[text(0)] = {text(1), text(2), text(3)};
        }
    });
    platform::Prompts qtDialogs;
    qtDialogs.AskSavePath(nullptr, {.title = QString::fromUtf8(platform::strings::kSaveAsTitle),
                                    .filters = {QString::fromUtf8(platform::strings::kAllFilesFilter)},
                                    .proposedPath = TempPath(QStringLiteral("new.png"))});
    // Placed ahead of the ASSERTs below, which would leave the test before it.
    QLocale::setDefault(before);
    // operator[] would add an empty list for a missing name, and taking its element 0 would be out
    // of range, so both names are checked first.
    ASSERT_EQ(rows.count(QStringLiteral("folder")), 1u);
    ASSERT_EQ(rows.count(QStringLiteral("maze.png")), 1u);
    EXPECT_EQ(rows[QStringLiteral("folder")], (QStringList{QString(), QStringLiteral("文件夹"), folderDate}));
    // The size is 5000 / 1024, about 4.88, in the locale's own format.
    EXPECT_EQ(rows[QStringLiteral("maze.png")][0], zh.formattedDataSize(5000));
    EXPECT_TRUE(rows[QStringLiteral("maze.png")][1].contains(QStringLiteral("图像"))) << rows[QStringLiteral("maze.png")][1].toStdString();
    EXPECT_EQ(rows[QStringLiteral("maze.png")][2], fileDate);
}

} // namespace
