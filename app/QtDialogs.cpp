#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "SeriesHost.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Texts are shown as written: a "<" typed into a field must not turn into markup.
int RunBox(QMessageBox::Icon icon, const QString& caption, const std::string& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, ToQString(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

std::optional<std::string> RunFileDialog(QFileDialog::AcceptMode mode, QFileDialog::FileMode fileMode,
                                         const std::string& filter, const std::string& defaultSuffix)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    dialog.setNameFilter(ToQString(filter));
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

}  // namespace

QtDialogs::QtDialogs(const std::string& applicationTitle) : title_(ToQString(applicationTitle)) {}

void QtDialogs::Notice(const std::string& text)
{
    RunBox(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, QMessageBox::Ok);
}

int QtDialogs::AskOkCancel(const std::string& text, const std::string& caption)
{
    const int pressed = RunBox(QMessageBox::NoIcon, ToQString(caption), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return pressed == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

int QtDialogs::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    switch (RunBox(QMessageBox::NoIcon, ToQString(caption), text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:  // Cancel, Escape and the close box
        return BoxAnswer::Cancel;
    }
}

void QtDialogs::Error(const std::string& text)
{
    RunBox(QMessageBox::Critical, title_, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& filter, const std::string& defaultSuffix)
{
    // The file need not exist: the reader reports a missing one itself.
    return RunFileDialog(QFileDialog::AcceptOpen, QFileDialog::AnyFile, filter, defaultSuffix);
}

std::optional<std::string> QtDialogs::SaveFileName(const std::string& filter, const std::string& defaultSuffix)
{
    return RunFileDialog(QFileDialog::AcceptSave, QFileDialog::AnyFile, filter, defaultSuffix);
}
