#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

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

// Stays open while the folder of the chosen name does not exist, rather than
// handing the writer a path it can only fail on.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.constFirst()).dir().exists()) {
            RunBox(QMessageBox::Warning, windowTitle(),
                   QDir::toNativeSeparators(files.constFirst()).toStdString() + "\nﾌｫﾙﾀﾞが見つかりません。",
                   QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        QFileDialog::accept();
    }
};

// Any name is taken: the open dialog leaves a missing file to the reader's message.
std::optional<TypedFileName> RunFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode,
                                           const std::vector<std::string>& filters, const std::string& defaultSuffix)
{
    QStringList names;
    for (const std::string& filter : filters)
        names << ToQString(filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype type = std::max<qsizetype>(names.indexOf(dialog.selectedNameFilter()), 0);
    // Native separators: the name reappears in messages, which show it as the system writes it.
    return TypedFileName{QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString(),
                         static_cast<std::size_t>(type)};
}

std::optional<std::string> NameOnly(const std::optional<TypedFileName>& file)
{
    if (!file)
        return std::nullopt;
    return file->name;
}

}  // namespace

QtDialogs::QtDialogs(const std::string& applicationTitle) : title_(ToQString(applicationTitle)) {}

void QtDialogs::Notice(const std::string& text)
{
    RunBox(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, QMessageBox::Ok);
}

BoxAnswer QtDialogs::AskOkCancel(const std::string& text, const std::string& caption)
{
    const int pressed = RunBox(QMessageBox::NoIcon, ToQString(caption), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return pressed == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

BoxAnswer QtDialogs::AskYesNoCancel(const std::string& text, const std::string& caption)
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
    QFileDialog dialog(QApplication::activeWindow());
    return NameOnly(RunFileDialog(dialog, QFileDialog::AcceptOpen, {filter}, defaultSuffix));
}

std::optional<std::string> QtDialogs::SaveFileName(const std::string& filter, const std::string& defaultSuffix)
{
    return NameOnly(SaveTypedFileName({filter}, defaultSuffix));
}

// Qt's save dialog asks before replacing an existing file unless told otherwise.
std::optional<TypedFileName> QtDialogs::SaveTypedFileName(const std::vector<std::string>& filters,
                                                          const std::string& defaultSuffix)
{
    SaveDialog dialog(QApplication::activeWindow());
    return RunFileDialog(dialog, QFileDialog::AcceptSave, filters, defaultSuffix);
}
