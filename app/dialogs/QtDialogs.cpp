#include "app/dialogs/QtDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>

#include <algorithm>

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Texts are shown as written: a "<" typed into a field must not turn into markup.
int RunBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const std::string& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, ToQString(text), buttons, owner);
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
            RunBox(this, QMessageBox::Warning, windowTitle(),
                   QDir::toNativeSeparators(files.constFirst()).toStdString() + "\nﾌｫﾙﾀﾞが見つかりません。",
                   QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        QFileDialog::accept();
    }
};

// Columns of Qt's file list: the name, the size, the type, the date modified.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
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

// Qt sizes the file list's columns for English texts in the dialog's font before the
// window's style sheet reaches it ("mp3Folder" for a type, "10/29/81 02:02PM" for a
// date, 26 "w" for a name), or takes the widths any Qt program's dialog last had:
// Japanese texts ("平文テキストドキュメント", a date of the locale) in the window's font
// are cut short, while the names leave room to spare. This keeps the size, type and
// date columns as wide as the cells of the folder shown need, as the style lays them
// out, and gives the names the room left in the view, as much as their own cells need
// at least: as files come in, when another folder is shown and when the view's width
// changes.
class ColumnsFitted : public QObject {
public:
    ColumnsFitted(QFileDialog& dialog, QTreeView* list) : QObject(list), list_(list)
    {
        list->viewport()->installEventFilter(this);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& folder) {
            // The model reads other folders too: the one Qt opens the dialog in first.
            if (folder == list_->rootIndex())
                Fit();
        });
        // Queued: the list shows the new folder only once the model has taken it.
        if (const auto* files = dialog.findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::rootPathChanged, this, &ColumnsFitted::Fit, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        QHeaderView* header = list_->header();
        const QAbstractItemView* cells = list_;  // QTreeView hides the measure of a column's cells
        int others = 0;
        for (const int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
            header->resizeSection(column, std::max(cells->sizeHintForColumn(column), header->sectionSizeHint(column)));
            others += header->sectionSize(column);
        }
        header->resizeSection(kNameColumn,
                              std::max(cells->sizeHintForColumn(kNameColumn), list_->viewport()->width() - others));
    }

    QTreeView* list_;
};

void FitColumnsToTheirCells(QFileDialog& dialog)
{
    // None in the platform's own dialog.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        new ColumnsFitted(dialog, list);
}

std::optional<std::string> NameOnly(const std::optional<TypedFileName>& file)
{
    if (!file)
        return std::nullopt;
    return file->name;
}

}  // namespace

QtDialogs::QtDialogs(const std::string& applicationTitle) : title_(ToQString(applicationTitle)) {}

void QtDialogs::SetWindow(QWidget* window)
{
    window_ = window;
}

void QtDialogs::Notice(const std::string& text)
{
    RunBox(window_, QMessageBox::NoIcon, title_, text, QMessageBox::Ok, QMessageBox::Ok);
}

BoxAnswer QtDialogs::AskOkCancel(const std::string& text, const std::string& caption)
{
    const int pressed = RunBox(window_, QMessageBox::NoIcon, ToQString(caption), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return pressed == QMessageBox::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}

BoxAnswer QtDialogs::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    switch (RunBox(window_, QMessageBox::NoIcon, ToQString(caption), text,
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
    RunBox(window_, QMessageBox::Critical, title_, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<std::string> QtDialogs::AskText(const std::string& text, const std::string& caption,
                                              const std::string& suggested)
{
    QInputDialog dialog(window_);
    dialog.setWindowTitle(ToQString(caption));
    dialog.setLabelText(ToQString(text));
    dialog.setTextValue(ToQString(suggested));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFileName(const std::string& filter, const std::string& defaultSuffix)
{
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's dialog tells the user of a name without a file, and stays open.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return NameOnly(RunFileDialog(dialog, {filter}, defaultSuffix, {}));
}

std::optional<std::string> QtDialogs::SaveFileName(const std::string& filter, const std::string& defaultSuffix)
{
    return NameOnly(SaveTypedFileName({filter}, defaultSuffix, {}));
}

// Qt's save dialog asks before replacing an existing file unless told otherwise.
std::optional<TypedFileName> QtDialogs::SaveTypedFileName(const std::vector<std::string>& filters,
                                                          const std::string& defaultSuffix,
                                                          const TypedFileName& suggested)
{
    SaveDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, filters, defaultSuffix, suggested);
}

std::optional<TypedFileName> QtDialogs::RunFileDialog(QFileDialog& dialog, const std::vector<std::string>& filters,
                                                      const std::string& defaultSuffix, const TypedFileName& suggested)
{
    QStringList names;
    for (const std::string& filter : filters)
        names << ToQString(filter);
    dialog.setProxyModel(new FileListInTextsLanguage(&dialog));
    FitColumnsToTheirCells(dialog);
    if (const auto folder = folders_.find(defaultSuffix); folder != folders_.end())
        dialog.setDirectory(folder->second);
    dialog.setNameFilters(names);
    if (suggested.type < filters.size())
        dialog.selectNameFilter(names.at(static_cast<qsizetype>(suggested.type)));
    dialog.setDefaultSuffix(ToQString(defaultSuffix));
    if (!suggested.name.empty())
        dialog.selectFile(ToQString(suggested.name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    folders_[defaultSuffix] = QFileInfo(chosen).absolutePath();
    const qsizetype type = std::max<qsizetype>(names.indexOf(dialog.selectedNameFilter()), 0);
    // Native separators: the name reappears in messages, which show it as the system writes it.
    return TypedFileName{QDir::toNativeSeparators(chosen).toStdString(), static_cast<std::size_t>(type)};
}
