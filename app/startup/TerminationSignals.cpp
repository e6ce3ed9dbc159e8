#include "app/startup/TerminationSignals.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

#ifdef Q_OS_UNIX
// The handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void NoteSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
#endif

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close))
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        close_();
    });
    SetHandler(NoteSignal);
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    if (signalPipe[0] < 0)
        return;
    SetHandler(SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
#endif
}

namespace {

// Boxes closed at most before the window's own close is asked for all the same.
constexpr int kMostBoxes = 20;

void CloseBoxesThenWindow(const QPointer<QWidget>& window, int boxesLeft)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box || boxesLeft == 0) {
        if (window)
            window->close();
        return;
    }
    box->close();
    // The box's answer runs on and may bring the next one.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [window, boxesLeft] { CloseBoxesThenWindow(window, boxesLeft - 1); });
}

}  // namespace

void CloseWindowForTheSystem(QWidget* window) { CloseBoxesThenWindow(window, kMostBoxes); }

void RunWindowUntilClosed(const std::function<std::unique_ptr<QWidget>()>& make)
{
    QPointer<QWidget> shown;
    bool closeAsked = false;
    const TerminationSignals systemClose([&shown, &closeAsked] {
        closeAsked = true;
        CloseWindowForTheSystem(shown);
    });
    const std::unique_ptr<QWidget> window = make();
    if (closeAsked) {
        window->close();
        return;
    }
    shown = window.get();
    window->show();
    QApplication::exec();
}
