#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs/Dialogs.h"

// One box or file dialog as the user would have seen it.
struct Box {
    enum Kind { Notice, OkCancel, YesNoCancel, Error, OpenFile, SaveFile, Text };
    Kind kind;
    std::string text;     // a file dialog's filters, ";;" between them
    std::string caption;  // empty for the boxes captioned with the application title; a file dialog's default suffix

    bool operator==(const Box&) const = default;
};
void PrintTo(const Box& box, std::ostream* os);

// Records every box and dialog, answers every question from `answers` and every
// file dialog from `fileNames`; one without an answer left fails the test and is
// cancelled.
class ScriptedDialogs : public Dialogs {
public:
    // Scripted boxes show nowhere: there is no window for them to stand over.
    void SetWindow(QWidget*) override {}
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
                                                   const TypedFileName& offered) override;

    std::vector<Box> shown;
    std::deque<BoxAnswer> answers;
    // What each text question gives, in turn; nothing is the user's Cancel.
    std::deque<std::optional<std::string>> texts;
    // What each file dialog gives, in turn; nothing is the user's Cancel.
    std::deque<std::optional<std::string>> fileNames;
    // The file type each dialog offering several gives, in turn; none left: the type
    // it was opened with.
    std::deque<std::size_t> fileTypes;
    // What each dialog offering several file types was opened with, in turn.
    std::vector<TypedFileName> suggested;
    // Runs while each box is up, for what a test wants to look at then.
    std::function<void(const Box&)> whileShown;

private:
    void Show(Box box);
    BoxAnswer Answer(const Box& question);
    std::optional<std::string> FileName(const Box& dialog);
};
