#pragma once

#include <QObject>

#include <functional>
#include <memory>

// SIGTERM and SIGHUP (a shutdown, a logout, a closed terminal) close the program through
// its event loop, as the user's own close would, so that it saves what it saves at a
// close: `close` runs in the event loop once the signal came. The default handling is
// back once this is gone. Nothing on Windows, whose sessions end otherwise.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> close, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> close_;
};

// What the window does on such a signal: the boxes that wait for an answer are closed as
// with Escape, one after the other as they come, then `window` is closed (when there is
// one yet).
void CloseWindowForTheSystem(QWidget* window);

// The program's window from its start to its close: made by `make` while SIGTERM and
// SIGHUP are already watched, shown, and run in the event loop until it closes. A signal
// that comes while a box of the start is open (a settings file's message) closes that
// box and those after it as with Escape; the window is then closed as soon as it is
// made, without being shown, so its close saves what it saves.
void RunWindowUntilClosed(const std::function<std::unique_ptr<QWidget>()>& make);
