// The window's figures: the time from launching a process to its window being on
// screen, and the ways of putting the largest list on the clipboard or into the
// primary selection (time, the peak resident set above the window without a list
// against the list's size, and the longest the window went without handling its
// messages meanwhile).
//
//   kuiretto_window_bench start [runs]                             under a display, e.g. xvfb-run
//   kuiretto_window_bench copy button|after-preview|selection|part
//   kuiretto_window_bench paste button|after-preview|selection|part|primary
//                                  the same, then xclip reads it; under xvfb-run
//   kuiretto_window_bench template   a copy of 10,000,000 template lines set in the list
//                                  area: its peak against the list's bytes and whether its
//                                  progress dialog came up; then each line three times,
//                                  cancelled in the dialog
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/dialogs/QtDialogs.h"
#include "app/preview/PreviewView.h"
#include "app/startup/ApplicationSetup.h"
#include "app/widgets/GenerationProgress.h"
#include "app/window/TForm1.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int64_t NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// A figure of /proc/self/status ("VmRSS", "VmHWM"), in bytes.
double StatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0 && line[std::strlen(key)] == ':')
            return std::stod(line.substr(std::strlen(key) + 1)) * 1024;
    return 0;
}

// The child: start as the program does and report once the window is exposed.
int ShowWindow(int argc, char** argv, int64_t launchedAt)
{
    QApplication application(argc, argv);
    SetUpApplication(application, std::cerr);
    QtDialogs dialogs(kApplicationTitle);
    TForm1 form(dialogs);
    form.show();
    while (!form.windowHandle() || !form.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%.1f\n", (NowNanoseconds() - launchedAt) / 1e6);
    return 0;
}

int MeasureStart(int runs)
{
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        const std::string launchedAt = std::to_string(NowNanoseconds());
        const char* self = "/proc/self/exe";
        char* args[] = {const_cast<char*>(self), const_cast<char*>("shown-after"),
                        const_cast<char*>(launchedAt.c_str()), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, self, &actions, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0)
            return 1;
        char text[64] = {};
        const ssize_t length = read(pipeFds[0], text, sizeof text - 1);
        close(pipeFds[0]);
        waitpid(child, nullptr, 0);
        if (length <= 0)
            return 1;
        milliseconds.push_back(std::atof(text));
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("launch to shown window: median %.1f ms, best %.1f ms, worst %.1f ms over %d runs (goal < 300 ms)\n",
                milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back(), runs);
    return 0;
}

// Answers nothing: the copy of the largest list asks no question.
class SilentDialogs : public QtDialogs {
public:
    SilentDialogs() : QtDialogs(kApplicationTitle) {}
    void Notice(const std::string&) override {}
};

// Restarts the resident set's high-water mark (VmHWM) from the current resident set.
void RestartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The window with the largest list's setting typed in, the memo showing its quiet
// preview: what the window needs without a list.
void TypeLargestSetting(TForm1& form)
{
    // 99999 values of 999 sub-addresses: the largest list the edits allow.
    form.findChild<QLineEdit*>("Edt_DataCount")->setText("99999");
    form.findChild<QLineEdit*>("Edt_SubAddress_MaxCount")->setText("999");
    form.findChild<QCheckBox*>("Chk_SubAddress_Enable")->setChecked(true);
    QCoreApplication::processEvents();
}

void PressKeys(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// Another program reads the clipboard or the primary selection, as a paste or a middle
// click does: xclip on the X display, its bytes counted by wc. Returns the bytes it
// read, or -1 when it could not run.
double PasteIntoAnotherProgram(QClipboard::Mode mode)
{
    QProcess paste;
    const char* const selection = mode == QClipboard::Selection ? "primary" : "clipboard";
    paste.start("sh", {"-c", QStringLiteral("xclip -o -selection %1 | wc -c").arg(selection)});
    if (!paste.waitForStarted())
        return -1;
    // The clipboard is served from this process's event loop while xclip reads.
    QEventLoop loop;
    QObject::connect(&paste, &QProcess::finished, &loop, &QEventLoop::quit);
    if (paste.state() != QProcess::NotRunning)
        loop.exec();
    bool read = false;
    const double bytes = paste.readAllStandardOutput().trimmed().toDouble(&read);
    return paste.exitCode() == 0 && read ? bytes : -1;
}

// One way of putting the largest list on the clipboard, measured from the window
// without a list: the peak resident set above that, against the list's bytes.
//   button         the Copy button, nothing previewed
//   after-preview  the Copy button after a full preview of the same list
//   selection      Ctrl+A, Ctrl+C in the memo after a full preview
//   part           all but the first line selected in the memo, Ctrl+C, after a full preview
//   primary        all but the first line selected in the memo, after a full preview: the
//                  primary selection of X11 (no Ctrl+C)
// With `paste`, another program then reads the clipboard (the primary selection for
// `primary`), and the peak meanwhile is told too.
int MeasureCopy(int argc, char** argv, const std::string& way, bool paste)
{
    QApplication application(argc, argv);
    SilentDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    TypeLargestSetting(form);
    auto* memo = form.findChild<PreviewView*>("Memo1");
    const double withoutList = StatusBytes("VmRSS");

    // The longest stretch without a message handled, seen by a 5 ms timer.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticker.start(5);

    double previewPeak = 0;
    if (way != "button") {
        RestartPeak();
        form.UpdatePreview(true);
        previewPeak = StatusBytes("VmHWM");
    }

    RestartPeak();
    const double before = StatusBytes("VmRSS");
    const auto start = Clock::now();
    sinceTick.start();
    const bool inMemo = way == "selection" || way == "part" || way == "primary";
    if (inMemo) {
        memo->setFocus();
        if (way != "selection") {
            PressKeys(memo, Qt::Key_Down, Qt::NoModifier);
            PressKeys(memo, Qt::Key_Home, Qt::NoModifier);
            PressKeys(memo, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            PressKeys(memo, Qt::Key_A, Qt::ControlModifier);
        }
        if (way != "primary")
            PressKeys(memo, Qt::Key_C, Qt::ControlModifier);
    } else if (!form.CopyToClipboard()) {
        return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double peak = StatusBytes("VmHWM");
    longestGap = std::max(longestGap, sinceTick.elapsed());  // a copy that never let the timer run
    ticker.stop();

    const QClipboard::Mode mode = way == "primary" ? QClipboard::Selection : QClipboard::Clipboard;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode);
    if (way == "primary" && !mime) {
        std::printf("  primary selection: none here (run under xvfb-run)\n");
        return 0;
    }
    const double listBytes = way == "button" ? static_cast<double>(mime->data("text/plain").size())
                                             : static_cast<double>(memo->contents().size());
    const auto ratio = [&](double bytes) { return (bytes - withoutList) / listBytes; };
    std::printf("  list %.0f MB; the window without a list %.0f MB resident\n", listBytes / 1e6, withoutList / 1e6);
    if (previewPeak > 0)
        std::printf("  full preview first: peak %.2f x the list above the window, %.2f x with the memo's list\n",
                    ratio(previewPeak), ratio(before));
    const char* const work = way == "primary" ? "selecting" : "copy";
    std::printf("  %s: %.2f s, longest time without handling messages %lld ms\n", work, seconds,
                static_cast<long long>(longestGap));
    const auto selected = static_cast<double>(memo->selectedBytes().size());
    std::printf("  peak during the %s: %.2f x the list above the window without a list", work, ratio(peak));
    if (inMemo)
        std::printf(" (list + selection: %.2f)", 1 + selected / listBytes);
    std::printf("\n");

    if (paste) {
        if (QGuiApplication::platformName() != "xcb") {
            std::printf("  paste: needs an X display (run under xvfb-run)\n");
            return 0;
        }
        RestartPeak();
        const double pasteBefore = StatusBytes("VmRSS");
        const auto pasteStart = Clock::now();
        const double pasted = PasteIntoAnotherProgram(mode);
        const double pasteSeconds = std::chrono::duration<double>(Clock::now() - pasteStart).count();
        if (pasted < 0) {
            std::printf("  paste: xclip could not read the clipboard\n");
            return 0;
        }
        const double pastePeak = StatusBytes("VmHWM");
        std::printf("  paste by xclip: %.0f bytes read (the list: %.0f) in %.2f s; peak %.2f x the list above the"
                    " window without a list, %.2f x above the moment before\n",
                    pasted, listBytes, pasteSeconds, ratio(pastePeak), (pastePeak - pasteBefore) / listBytes);
    }
    return 0;
}

// A line of a KEPServerEX tag CSV: the kind of template list the window's users copy.
constexpr const char* kTagTemplate = "\"Tag{n}\",\"{value+40001}\",Word,1,R/W,100,,,,,,,,,,\"\",";
constexpr const char* kTemplateLastValue = "9999999";  // 10,000,000 values from 0

// What a timer sees of the progress dialog while a copy runs, and a cancel it presses
// once the dialog is up, when asked to.
struct ProgressSeen {
    bool dialog = false;
    bool cancelButton = false;
    bool cancel = false;
};

void WatchProgress(TForm1& form, ProgressSeen& seen)
{
    for (QProgressDialog* dialog : form.findChildren<QProgressDialog*>()) {
        if (!dialog->isVisible())
            continue;
        seen.dialog = true;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            seen.cancelButton = seen.cancelButton || button->isVisible();
        if (seen.cancel)
            dialog->cancel();
    }
}

int MeasureTemplateCopy(int argc, char** argv)
{
    QApplication application(argc, argv);
    SilentDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    // Through the list area, as the user sets it: the end value for the 10,000,000 values
    // (the count edit takes five digits), and the template.
    form.findChild<QPushButton*>("Btn_ListArea")->click();
    form.findChild<QCheckBox*>("Chk_End")->setChecked(true);
    form.findChild<QLineEdit*>("Edt_EndNo")->setText(kTemplateLastValue);
    form.findChild<QLineEdit*>("Edt_Template")->setText(kTagTemplate);
    QCoreApplication::processEvents();
    const double withoutList = StatusBytes("VmRSS");

    ProgressSeen seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { WatchProgress(form, seen); });
    watch.start(20);
    RestartPeak();
    auto start = Clock::now();
    if (!form.CopyToClipboard())
        return 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double peak = StatusBytes("VmHWM");
    const auto listBytes = static_cast<double>(QGuiApplication::clipboard()->mimeData()->data("text/plain").size());
    std::printf("  list %.0f MB of 10,000,000 lines (\"%s\"); the window without a list %.0f MB resident\n",
                listBytes / 1e6, kTagTemplate, withoutList / 1e6);
    std::printf("  copy: %.2f s; peak %.3f x the list above the window without a list (goal <= 1.1)\n", seconds,
                (peak - withoutList) / listBytes);
    std::printf("  progress dialog shown: %s, with its cancel button: %s (it comes up after %lld ms of work)\n",
                seen.dialog ? "yes" : "no", seen.cancelButton ? "yes" : "no",
                static_cast<long long>(GenerationProgress::kShowAfter.count()));

    // Longer work, each line three times (about three times the bytes, of which only what
    // is written before the cancel is touched), cancelled as soon as the dialog is up.
    form.findChild<QLineEdit*>("Edt_Repeat")->setText(QStringLiteral("3"));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    seen = ProgressSeen{};
    seen.cancel = true;
    start = Clock::now();
    const bool copied = form.CopyToClipboard();
    std::printf("  30,000,000 lines, cancelled in the dialog: dialog shown: %s, with its cancel button: %s; the copy"
                " %s after %.2f s, the clipboard %s\n",
                seen.dialog ? "yes" : "no", seen.cancelButton ? "yes" : "no", copied ? "still finished" : "stopped",
                std::chrono::duration<double>(Clock::now() - start).count(),
                QGuiApplication::clipboard()->text() == "kept" ? "kept" : "changed");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "shown-after" && argc > 2)
        return ShowWindow(argc, argv, std::stoll(argv[2]));
    if (mode == "start")
        return MeasureStart(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
    if ((mode == "copy" || mode == "paste") && argc > 2)
        return MeasureCopy(argc, argv, argv[2], mode == "paste");
    if (mode == "template")
        return MeasureTemplateCopy(argc, argv);
    std::fprintf(stderr,
                 "usage: %s start [runs] | copy|paste button|after-preview|selection|part | paste primary | template\n",
                 argv[0]);
    return 2;
}
