#pragma once

#include <QString>

#include <map>
#include <string>

#include "Dialogs.h"

class QFileDialog;

// The real boxes, parented to the active window so they stay on top of it. A file
// dialog opens in the folder where the last file of its type was chosen while the
// program runs, as the Windows program's dialogs do (where they know none, in the
// folder the program was started from).
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(const std::string& applicationTitle);

    void Notice(const std::string& text) override;
    BoxAnswer AskOkCancel(const std::string& text, const std::string& caption) override;
    BoxAnswer AskYesNoCancel(const std::string& text, const std::string& caption) override;
    void Error(const std::string& text) override;
    std::optional<std::string> OpenFileName(const std::string& filter, const std::string& defaultSuffix) override;
    std::optional<std::string> SaveFileName(const std::string& filter, const std::string& defaultSuffix) override;
    std::optional<TypedFileName> SaveTypedFileName(const std::vector<std::string>& filters,
                                                   const std::string& defaultSuffix) override;

private:
    // Runs `dialog` in the folder of the last file of its type; any name is taken.
    std::optional<TypedFileName> RunFileDialog(QFileDialog& dialog, const std::vector<std::string>& filters,
                                               const std::string& defaultSuffix);

    QString title_;
    // The folder of the last file chosen, by its default suffix (the file's type).
    std::map<std::string, QString> folders_;
};
