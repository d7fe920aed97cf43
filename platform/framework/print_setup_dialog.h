#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

namespace platform {

// The printer set-up dialog: which printer (the system's printers, the
// default one first chosen, and printing to a PDF file), the paper size and
// the orientation. OK puts the choice into the printer; Cancel leaves it.
class PrintSetupDialog : public QDialog {
public:
    PrintSetupDialog(QPrinter& printer, QWidget* parent);

    QComboBox* Printers() const { return printers_; }
    QComboBox* PaperSizes() const { return paperSizes_; }
    QRadioButton* Landscape() const { return landscape_; }

    void accept() override;

private:
    void FillPrinters();
    void FillPaperSizes();

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* paperSizes_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
};

} // namespace platform
