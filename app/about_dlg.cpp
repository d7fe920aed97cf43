/*
 * Builds the whole dialog from its template and adds no behaviour.
 */
#include "app/about_dlg.h"

#include "res/dialog_templates.h"

CAboutDlg::CAboutDlg(QWidget* parent) : platform::TemplateDialog(res::AboutDialog(), parent) {}
