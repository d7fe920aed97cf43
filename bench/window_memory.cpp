// Measures the window's resident memory around a big maze: starts the whole
// program on the offscreen platform, generates through 生成新迷宫 and its
// dialog, then fits, zooms and pans, reading VmRSS and VmHWM from
// /proc/self/status after each step once the tiles in sight have come.
// Run as `QT_QPA_PLATFORM=offscreen build/bench/window_memory [width height cols rows]`;
// the settings go to a temporary folder.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/halvek_app.h"
#include "docview/halvek_doc.h"
#include "docview/halvek_view.h"
#include "frame/main_frame.h"
#include "platform/framework/command_ids.h"
#include "platform/framework/template_dialog.h"
#include "res/resource_ids.h"

namespace {

// Resident memory now and its highest value so far, both in KiB; zero if the status could not be
// read.
struct Memory {
    long rssKiB = 0;
    long hwmKiB = 0;
};

Memory ReadMemory() {
    std::ifstream status("/proc/self/status");
    Memory memory;
    std::string key;
    // Reads word by word. From "VmRSS: 51200 kB" the key takes the number 51200, and "kB" is then
    // read as a key that matches nothing.
    while (status >> key) {
        if (key == "VmRSS:") status >> memory.rssKiB;
        else if (key == "VmHWM:") status >> memory.hwmKiB;
    }
    return memory;
}

// Lets the window work for `ms`: tiles arrive and are painted meanwhile.
void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    // Runs for the whole time even when no events are waiting, because nothing here tells when the
    // last tile has come.
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents();
    }
}

// Both differences are taken from the resident size in `before`, the peak's too. With 102400 KiB
// before and a peak of 153600 KiB, the peak shows as +50.0 MiB. The peak does not fall between
// steps, so a later line can still show an earlier step's peak.
void Report(const char* step, const Memory& before, CHalvekView& view) {
    const Memory now = ReadMemory();
    std::printf("%-34s zoom %8.4f  VmRSS %8ld KiB (+%7.1f MiB)  VmHWM %8ld KiB (+%7.1f MiB)\n", step, view.Zoom(),
                now.rssKiB, (now.rssKiB - before.rssKiB) / 1024.0, now.hwmKiB, (now.hwmKiB - before.rssKiB) / 1024.0);
    std::fflush(stdout);
}

void FillSetupDialog(const QString& width, const QString& height, const QString& cols, const QString& rows) {
    // Works only while the parameters dialog is the active modal widget, so it has to run from
    // inside that dialog's event loop.
    auto* dialog = dynamic_cast<platform::TemplateDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        std::fputs("no parameters dialog\n", stderr);
        std::exit(1);
    }
    const std::pair<int, QString> fields[] = {
        {res::kIdcEditWidth, width}, {res::kIdcEditHeight, height}, {res::kIdcEditCols, cols}, {res::kIdcEditRows, rows}};
    for (const auto& [id, text] : fields) qobject_cast<QLineEdit*>(dialog->GetDlgItem(id))->setText(text);
    // Clicking OK accepts the values as a user would, which lets the command waiting on the dialog
    // go on.
    qobject_cast<QAbstractButton*>(dialog->GetDlgItem(platform::kIdOk))->click();
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir settings;
    // Set before the application starts, so that settings are looked up in the temporary folder.
    // `settings` is declared first and therefore removed last, after the program's objects are
    // gone.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    // The program name is the first argument, so more than 4 means all four numbers were given;
    // with fewer, all the defaults apply. They make cells of 16000 / 4000 = 4 pixels.
    const QString width = args.size() > 4 ? args[1] : QStringLiteral("16000");
    const QString height = args.size() > 4 ? args[2] : QStringLiteral("16000");
    const QString cols = args.size() > 4 ? args[3] : QStringLiteral("4000");
    const QString rows = args.size() > 4 ? args[4] : QStringLiteral("4000");

    CHalvekApp halvek;
    if (!halvek.InitInstance({})) return 1;
    CMainFrame& frame = *halvek.GetMainFrame();
    CHalvekView& view = *halvek.GetView();
    frame.resize(1280, 960);
    frame.show();
    Settle(500);
    // The baseline for every later difference, taken after the empty window has settled.
    const Memory before = ReadMemory();
    Report("started, no maze", before, view);

    // Queued before the command is routed, because that call does not return until the dialog is
    // closed. The time measured below thus includes opening and filling the dialog.
    QTimer::singleShot(0, [&] { FillSetupDialog(width, height, cols, rows); });
    QElapsedTimer generating;
    generating.start();
    frame.RouteCommand(platform::kIdFileOpen);
    std::printf("generated %s x %s px, %s x %s cells in %lld ms\n", qPrintable(width), qPrintable(height),
                qPrintable(cols), qPrintable(rows), static_cast<long long>(generating.elapsed()));
    Settle(2000);
    Report("100 %, top-left", before, view);

    frame.RouteCommand(res::kIdViewZoomFit);
    Settle(4000);
    Report("fit (whole maze)", before, view);
    for (int i = 0; i < 6; ++i) frame.RouteCommand(res::kIdViewZoomIn);
    Settle(2000);
    Report("fit zoomed in 6 steps", before, view);
    // Pans diagonally by up to 8000 across and 6000 down; the scroll bars stop at their ends. The
    // short pause after each move lets new tiles be requested and painted on the way.
    for (int step = 0; step < 20; ++step) {
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 400);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + 300);
        Settle(100);
    }
    Settle(1000);
    Report("panned 20 times", before, view);
    frame.RouteCommand(res::kIdViewZoomActual);
    Settle(1000);
    for (int step = 0; step < 20; ++step) {
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 700);
        Settle(100);
    }
    Report("100 %, panned across", before, view);
    frame.RouteCommand(res::kIdViewZoomFit);
    Settle(3000);
    Report("fit again", before, view);
    // The peak covers the whole run, including moments between the reports.
    const Memory end = ReadMemory();
    std::printf("peak above the start: %.1f MiB\n", (end.hwmKiB - before.rssKiB) / 1024.0);
    frame.close();
    return 0;
}
