#include "app/widgets/GenerationProgress.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

#include "app/dialogs/Dialogs.h"

namespace {

// Steps of the bar: fine enough for the largest list to move at least every few
// hundred milliseconds.
constexpr int kSteps = 1000;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Drops the user's input to the window's own widgets; the dialog, other windows and
// every other event (painting, a close) go on.
class GenerationProgress::InputHold : public QObject {
public:
    explicit InputHold(QWidget* window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_ || !IsUserInput(event->type()))
            return false;
        // Taken by the widget: no shortcut of the window runs for the key either.
        event->accept();
        return true;
    }

private:
    QWidget* window_;
};

GenerationProgress::GenerationProgress(QWidget* window, bool showDialog, QString label)
    : window_(window), showDialog_(showDialog), label_(std::move(label))
{}

GenerationProgress::~GenerationProgress() { delete dialog_.data(); }

bool GenerationProgress::Report(int64_t written, int64_t inAll, bool pumpMessages)
{
    const series::Clock::TimePoint now = series::Clock::Current().Now();
    if (!firstReport_)
        firstReport_ = now;
    if (!dialog_ && showDialog_ && now - *firstReport_ >= kShowAfter)
        ShowDialog();
    if (dialog_ && inAll > 0)
        dialog_->setValue(static_cast<int>(written * kSteps / inAll));
    if (dialog_ || pumpMessages)
        QCoreApplication::processEvents();
    return !(dialog_ && dialog_->wasCanceled());
}

void GenerationProgress::ShowDialog()
{
    // Shown at once: the half second has passed already.
    dialog_ = new QProgressDialog(label_, QStringLiteral("ｷｬﾝｾﾙ"), 0, kSteps, window_);
    dialog_->setWindowTitle(QString::fromUtf8(kApplicationTitle));
    // Not modal: Qt drops the close of a window under a modal dialog. The hold keeps the
    // window's input away instead.
    dialog_->setWindowModality(Qt::NonModal);
    inputHold_ = std::make_unique<InputHold>(window_);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // Escape rejects the dialog, which would only hide it.
    QObject::connect(dialog_, &QDialog::rejected, dialog_, &QProgressDialog::cancel);
    dialog_->show();
}
