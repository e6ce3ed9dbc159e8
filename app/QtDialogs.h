#pragma once

#include <QString>

#include "Dialogs.h"

// The real boxes, parented to the active window so they stay on top of it.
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
    QString title_;
};
