#pragma once

#include <QObject>

#include <functional>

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
// with Escape, one after the other as they come, then `window` is closed.
void CloseWindowForTheSystem(QWidget* window);
