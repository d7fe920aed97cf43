/*
 * Fills two combo boxes and a pair of radio buttons from the QPrinter's present state and writes
 * the choice back only on acceptance. The combo box entries carry their value as item data beside
 * the text shown: a printer name, an empty string for the PDF entry, or a page size id. accept
 * reads that data and not the texts, so it and the two filling methods must agree on its form. The
 * printer is held by reference and must outlive the dialog.
 */
#include "platform/framework/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/framework/dialog_flags.h"
#include "platform/framework/framework_strings.h"

namespace platform {
namespace {

// The paper sizes offered, in the order shown.
constexpr QPageSize::PageSizeId kPaperSizes[] = {
    QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
};

} // namespace

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent, kFixedSizeDialogFlags),
      printer_(printer),
      printers_(new QComboBox(this)),
      paperSizes_(new QComboBox(this)),
      portrait_(new QRadioButton(strings::Text(strings::kPortrait), this)),
      landscape_(new QRadioButton(strings::Text(strings::kLandscape), this)) {
    setWindowTitle(strings::Text(strings::kPrintSetupTitle));
    FillPrinters();
    FillPaperSizes();
    (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

    auto* printerGroup = new QGroupBox(strings::Text(strings::kPrinterGroup), this);
    auto* printerForm = new QFormLayout(printerGroup);
    printerForm->addRow(strings::Text(strings::kPrinterName), printers_);
    auto* paperGroup = new QGroupBox(strings::Text(strings::kPaperGroup), this);
    auto* paperForm = new QFormLayout(paperGroup);
    paperForm->addRow(strings::Text(strings::kPaperSize), paperSizes_);
    auto* orientationGroup = new QGroupBox(strings::Text(strings::kOrientationGroup), this);
    auto* orientation = new QVBoxLayout(orientationGroup);
    // Adding both buttons to this layout makes the group box their parent; radio buttons with the
    // same parent exclude each other, so one choice clears the other.
    orientation->addWidget(portrait_);
    orientation->addWidget(landscape_);
    // Made without a parent: the addLayout call below hands it to the dialog's main layout, which
    // then owns it.
    auto* page = new QHBoxLayout;
    page->addWidget(paperGroup, 1);
    page->addWidget(orientationGroup);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(strings::Text(strings::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(strings::Text(strings::kCancel), QDialogButtonBox::RejectRole);
    // accept is virtual, so the signal reaches the override below, which stores the choice before
    // closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printerGroup);
    layout->addLayout(page);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The printer the QPrinter names, else the system's default, else the first
// one; printing to a file when there is none.
void PrintSetupDialog::FillPrinters() {
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_->addItem(name, name);
    printers_->addItem(strings::Text(strings::kPrintToPdfFile), QString());
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    // The empty string stands for the PDF entry here too, so one findData call serves both cases.
    // With two printers, a QPrinter set to PDF output gets index 2, the entry added last.
    const QString wanted = toFile ? QString() : printer_.printerName();
    int index = printers_->findData(wanted);
    if (index < 0) index = printers_->findData(QPrinterInfo::defaultPrinterName());
    printers_->setCurrentIndex(std::max(index, 0));
}

void PrintSetupDialog::FillPaperSizes() {
    const QPageSize::PageSizeId current = printer_.pageLayout().pageSize().id();
    for (QPageSize::PageSizeId id : kPaperSizes) {
        paperSizes_->addItem(QPageSize::name(id), static_cast<int>(id));
        // The entry just added is the last one, hence count() - 1: for A5, third in the table,
        // that is index 2.
        if (id == current) paperSizes_->setCurrentIndex(paperSizes_->count() - 1);
    }
}

void PrintSetupDialog::accept() {
    const QString name = printers_->currentData().toString();
    if (name.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(name);
    }
    // Size and orientation come after the output format and printer name, so that they are applied
    // to the output just chosen.
    printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paperSizes_->currentData().toInt())));
    printer_.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QDialog::accept();
}

} // namespace platform
