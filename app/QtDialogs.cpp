#include "QtDialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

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

// Columns of Qt's file list: the name, the size, the type, the date modified.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The file list's sizes and dates in the language of the window's texts (the default
// locale): Qt's file model writes them in the system's, English under the C locale.
class FileListInTextsLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QIdentityProxyModel::data(index, role)
                                  : QLocale().formattedDataSize(files->size(file));
    }
};

// Qt makes the date column as wide as an English date ("10/29/81 02:02PM"); a Japanese
// one is longer and would be cut short. Widened to a cell of a date of this year with
// every field at two digits, as the style lays the list's cells out.
void FitDateColumn(QFileDialog& dialog)
{
    // None in the platform's own dialog.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    // The window's style sheet sets the font the list writes in.
    list->ensurePolished();
    QStyleOptionViewItem cell;
    cell.initFrom(list);
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.font = list->font();
    cell.text =
        QLocale().toString(QDateTime(QDate(QDate::currentDate().year(), 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    const int needed = list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), list).width();
    QHeaderView* header = list->header();
    header->resizeSection(kDateColumn, std::max(header->sectionSize(kDateColumn), needed));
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
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return NameOnly(RunFileDialog(dialog, {filter}, defaultSuffix));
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
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return RunFileDialog(dialog, filters, defaultSuffix);
}

std::optional<TypedFileName> QtDialogs::RunFileDialog(QFileDialog& dialog, const std::vector<std::string>& filters,
                                                      const std::string& defaultSuffix)
{
    QStringList names;
    for (const std::string& filter : filters)
        names << ToQString(filter);
    dialog.setProxyModel(new FileListInTextsLanguage(&dialog));
    FitDateColumn(dialog);
    if (const auto folder = folders_.find(defaultSuffix); folder != folders_.end())
        dialog.setDirectory(folder->second);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    folders_[defaultSuffix] = QFileInfo(chosen).absolutePath();
    const qsizetype type = std::max<qsizetype>(names.indexOf(dialog.selectedNameFilter()), 0);
    // Native separators: the name reappears in messages, which show it as the system writes it.
    return TypedFileName{QDir::toNativeSeparators(chosen).toStdString(), static_cast<std::size_t>(type)};
}
