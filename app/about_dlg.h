#pragma once

#include "platform/framework/template_dialog.h"

// The About box: the program's name and version. OK, Esc and the close box
// close it.
class CAboutDlg : public platform::TemplateDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
