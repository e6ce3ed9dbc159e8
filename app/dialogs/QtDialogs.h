#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

#include "app/dialogs/Dialogs.h"

class QFileDialog;

// The real boxes, parented to the program's window so that they stay on top of it and
// write in its font. A file dialog opens in the folder where the last file of its type
// was chosen while the program runs, as the Windows program's dialogs do (where they
// know none, in the folder the program was started from).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(const std::string& applicationTitle);

    void SetWindow(QWidget* window) override;
    void Notice(const std::string& text) override;
    BoxAnswer AskOkCancel(const std::string& text, const std::string& caption) override;
    BoxAnswer AskYesNoCancel(const std::string& text, const std::string& caption) override;
    void Error(const std::string& text) override;
    std::optional<std::string> AskText(const std::string& text, const std::string& caption,
                                       const std::string& suggested) override;
    std::optional<std::string> OpenFileName(const std::string& filter, const std::string& defaultSuffix) override;
    std::optional<std::string> SaveFileName(const std::string& filter, const std::string& defaultSuffix) override;
    std::optional<TypedFileName> SaveTypedFileName(const std::vector<std::string>& filters,
                                                   const std::string& defaultSuffix,
                                                   const TypedFileName& suggested) override;

private:
    // Runs `dialog` in the folder of the last file of its type, `suggested` filled in.
    std::optional<TypedFileName> RunFileDialog(QFileDialog& dialog, const std::vector<std::string>& filters,
                                               const std::string& defaultSuffix, const TypedFileName& suggested);

    QString title_;
    // Guarded: the window may close before the last box, the error box of a failed start.
    QPointer<QWidget> window_;
    // The folder of the last file chosen, by its default suffix (the file's type).
    std::map<std::string, QString> folders_;
};
