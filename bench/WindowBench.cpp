// The window's figures: the time from launching a process to its window being on
// screen, and the copy of the largest list to the clipboard (time, peak memory
// against the list's size, and the longest the window went without handling its
// messages meanwhile).
//
//   kuiretto_window_bench start [runs]   run it under a display, e.g. xvfb-run
//   kuiretto_window_bench copy
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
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

#include "ApplicationSetup.h"
#include "QtDialogs.h"
#include "TForm1.h"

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

int MeasureCopy(int argc, char** argv)
{
    QApplication application(argc, argv);
    SilentDialogs dialogs;
    TForm1 form(dialogs);
    form.show();
    // 99999 values of 999 sub-addresses: the largest list the edits allow.
    form.findChild<QLineEdit*>("Edt_DataCount")->setText("99999");
    form.findChild<QLineEdit*>("Edt_SubAddress_MaxCount")->setText("999");
    form.findChild<QCheckBox*>("Chk_SubAddress_Enable")->setChecked(true);
    QCoreApplication::processEvents();

    // The longest stretch without a message handled, seen by a 5 ms timer.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    ticker.start(5);

    std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak from here
    const double before = StatusBytes("VmRSS");
    const auto start = Clock::now();
    sinceTick.start();
    const bool copied = form.CopyToClipboard();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double peak = StatusBytes("VmHWM");
    if (!copied)
        return 1;
    const double listBytes = QGuiApplication::clipboard()->mimeData()->data("text/plain").size();
    std::printf("copy of the largest list: %.0f MB in %.2f s (%.0f MB/s)\n", listBytes / 1e6, seconds,
                listBytes / 1e6 / seconds);
    std::printf("peak memory: %.0f MB above the %.0f MB before, %.2f times the list (goal < 3)\n",
                (peak - before) / 1e6, before / 1e6, (peak - before) / listBytes);
    std::printf("whole process peak: %.2f times the list\n", peak / listBytes);
    std::printf("longest time without handling messages: %lld ms\n", static_cast<long long>(longestGap));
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
    if (mode == "copy")
        return MeasureCopy(argc, argv);
    std::fprintf(stderr, "usage: %s start [runs] | copy\n", argv[0]);
    return 2;
}
