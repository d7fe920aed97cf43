#pragma once

#include <QDialog>
#include <QHash>
#include <QSize>

#include "platform/framework/dialog_template.h"

namespace platform {

class DataExchange;

// A modal dialog built from a template in dialog units. Button 1 runs OnOK
// and button 2, Esc and the close box run OnCancel; Enter presses the
// default button. Its data moves between controls and members in
// DoDataExchange.
class TemplateDialog : public QDialog {
public:
    TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Shows the dialog modally; the number of the button that ended it
    // (kIdOk or kIdCancel).
    int DoModal();
    // Fills the controls from the members (false) or reads and checks them
    // into the members (true); false when a control fails.
    bool UpdateData(bool saveAndValidate);
    void EndDialog(int result) { done(result); }

    QWidget* GetDlgItem(int id) const { return items_.value(id, nullptr); }
    // The dialog font's base units: average character width and height.
    QSize BaseUnits() const { return baseUnits_; }
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

protected:
    // Fills the controls; true leaves the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual bool DoDataExchange(DataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeControl(const ControlTemplate& control);

    QSize baseUnits_;
    QHash<int, QWidget*> items_;
    QWidget* firstTabStop_ = nullptr;
    bool initialized_ = false;
};

} // namespace platform
