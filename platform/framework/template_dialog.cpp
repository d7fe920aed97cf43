/*
 * Builds a fixed-size dialog from a table of controls placed in dialog units, which scale with the
 * dialog's font. Font and base units are therefore set before any control is made. The first show
 * fills the controls through DoDataExchange, and OK runs the same exchange the other way.
 */
#include "platform/framework/template_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/framework/data_exchange.h"
#include "platform/framework/dialog_flags.h"
#include "platform/framework/focus_return.h"
#include "platform/framework/translation.h"

namespace platform {
namespace {

QSize MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Averages over 52 letters, rounding a half up: an advance of 390 gives 15 per letter pair and
    // so 8, where plain division would give 7.
    const int average = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {std::max(1, average), std::max(1, metrics.height())};
}

} // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, kFixedSizeDialogFlags) {
    QFont font(QString::fromUtf8(dialogTemplate.fontName));
    font.setPointSize(dialogTemplate.pointSize);
    setFont(font);
    baseUnits_ = MeasureBaseUnits(font);
    setWindowTitle(Translated(kDialogContext, dialogTemplate.caption));
    setFixedSize(MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    for (const auto& control : dialogTemplate.controls) {
        QWidget* widget = MakeControl(control);
        QRect place = MapDialogRect(control.x, control.y, control.cx, control.cy);
        // A translated label may need more room than the template gives the
        // Chinese text; it widens to the right, so the templates' own
        // texts keep their places exactly.
        if (control.kind == ControlKind::Label && Translated(kDialogContext, control.text) != QString::fromUtf8(control.text))
            place.setWidth(std::max(place.width(), widget->sizeHint().width()));
        widget->setGeometry(place);
        // Controls numbered -1 cannot be found through GetDlgItem; of two with the same number the
        // later one is found.
        if (control.id != -1) items_.insert(control.id, widget);
    }
}

QRect TemplateDialog::MapDialogRect(int x, int y, int cx, int cy) const {
    const int ux = baseUnits_.width();
    const int uy = baseUnits_.height();
    // Multiplying before dividing keeps the precision: with base units of 7 by 16, a size of 50 by
    // 14 becomes 87 by 28 pixels.
    return {x * ux / 4, y * uy / 8, cx * ux / 4, cy * uy / 8};
}

QWidget* TemplateDialog::MakeControl(const ControlTemplate& control) {
    const QString text = *control.text != '\0' ? Translated(kDialogContext, control.text) : QString();
    switch (control.kind) {
    case ControlKind::DefPushButton:
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        const int id = control.id;
        // Buttons with other numbers do nothing here.
        connect(button, &QPushButton::clicked, this, [this, id] {
            if (id == kIdOk) OnOK();
            else if (id == kIdCancel) OnCancel();
        });
        if (firstTabStop_ == nullptr) firstTabStop_ = button;
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, this);
        if (firstTabStop_ == nullptr) firstTabStop_ = edit;
        return edit;
    }
    case ControlKind::Label: break;
    }
    auto* label = new QLabel(text, this);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

int TemplateDialog::DoModal() {
    // Lives until exec returns, so its destructor runs after the dialog has ended.
    const FocusReturn focusReturn(parentWidget());
    return exec();
}

bool TemplateDialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    return DoDataExchange(dx);
}

bool TemplateDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

bool TemplateDialog::DoDataExchange(DataExchange& /*dx*/) { return true; }

void TemplateDialog::OnOK() {
    // A failed exchange leaves the dialog open.
    if (UpdateData(true)) EndDialog(kIdOk);
}

void TemplateDialog::OnCancel() { EndDialog(kIdCancel); }

// QDialog sends Esc here, so a derived OnCancel sees it too. EndDialog calls done, not reject, so
// this does not recurse.
void TemplateDialog::reject() { OnCancel(); }

void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog hidden and shown again must not have its controls refilled over what was typed.
    if (initialized_) return;
    initialized_ = true;
    // Called from here because a virtual call in the constructor would not reach a derived class.
    // A false result leaves the focus where OnInitDialog put it.
    if (OnInitDialog() && firstTabStop_ != nullptr) firstTabStop_->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
