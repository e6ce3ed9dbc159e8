#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "series/Clock.h"

class QWidget;

// What the window does while the generator writes a list. Long series have always let
// the window's messages run meanwhile; work the user waits for (a copy, a full preview,
// a save, the preview's copy of a selection) that takes longer than about half a second
// also shows a progress dialog with the share done and a cancel button, for as long as
// this lives. Meanwhile the window
// takes no input, as under a modal dialog, but a request to close it still reaches it
// (Qt would drop one for a window under a modal dialog): closing stops the work.
class GenerationProgress {
public:
    // Shown this long after the work first reports, by series::Clock.
    static constexpr std::chrono::milliseconds kShowAfter{500};

    // `label` says what the work is.
    GenerationProgress(QWidget* window, bool showDialog, QString label);
    ~GenerationProgress();
    GenerationProgress(const GenerationProgress&) = delete;
    GenerationProgress& operator=(const GenerationProgress&) = delete;

    // The work's report: `written` of `inAll` values (or bytes). Lets the window's messages
    // run when `pumpMessages` is set or the dialog is up. False once the user cancelled.
    bool Report(int64_t written, int64_t inAll, bool pumpMessages);

private:
    class InputHold;

    void ShowDialog();

    QWidget* window_;
    bool showDialog_;
    QString label_;
    std::optional<series::Clock::TimePoint> firstReport_;
    // Owned here; a guard, as the window that parents it might go first.
    QPointer<QProgressDialog> dialog_;
    std::unique_ptr<InputHold> inputHold_;
};
