#include "platform/framework/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/framework/framework_strings.h"

namespace platform {
namespace {

Prompts* installed = nullptr;

QMessageBox::Icon ToBoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void Prompts::Message(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToBoxIcon(icon), QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(strings::kOk));
    box.exec();
}

QString Prompts::AskSavePath(QWidget* parent, const SaveRequest& request) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool Prompts::AskPrint(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString Prompts::AskText(QWidget* parent, const QString& title, const QString& label, const QString& text) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    return ok ? answer.trimmed() : QString();
}

bool Prompts::AskPrintSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Prompts& Prompts::Current() {
    static Prompts qtDialogs;
    return installed != nullptr ? *installed : qtDialogs;
}

Prompts* Prompts::Install(Prompts* prompts) {
    Prompts* previous = installed;
    installed = prompts;
    return previous;
}

} // namespace platform
