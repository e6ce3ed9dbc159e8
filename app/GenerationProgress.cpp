#include "GenerationProgress.h"

#include <QCoreApplication>

#include "Dialogs.h"

namespace {

// Steps of the bar: fine enough for the largest list to move at least every few
// hundred milliseconds.
constexpr int kSteps = 1000;

}  // namespace

GenerationProgress::GenerationProgress(QWidget* window, bool showDialog) : window_(window), showDialog_(showDialog) {}

GenerationProgress::~GenerationProgress() { delete dialog_.data(); }

bool GenerationProgress::Report(int64_t written, int64_t inAll, bool pumpMessages)
{
    if (!clock_.isValid())
        clock_.start();
    if (!dialog_ && showDialog_ && clock_.elapsed() >= kShowAfterMs)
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
    dialog_ = new QProgressDialog(QStringLiteral("連番を作成しています..."), QStringLiteral("ｷｬﾝｾﾙ"), 0, kSteps, window_);
    dialog_->setWindowTitle(QString::fromUtf8(kApplicationTitle));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // Escape rejects the dialog, which would only hide it.
    QObject::connect(dialog_, &QDialog::rejected, dialog_, &QProgressDialog::cancel);
    dialog_->show();
}
