#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// The answers of the question boxes, with the values of the Windows message box.
enum class BoxAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// A file name and which of the offered file types the user picked (0 the first).
struct TypedFileName {
    std::string name;
    std::size_t type = 0;

    bool operator==(const TypedFileName&) const = default;
};

// Captions the plain notices and the error box; the window's own caption adds the version.
inline constexpr const char* kApplicationTitle = "クイレット";

// Every modal box and file dialog of the window. The program shows real ones
// (QtDialogs); tests answer from a script, so no test waits on a box.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The window every box and file dialog belongs to from now on: each stands over it
    // and writes in its font. None: they belong to no window.
    virtual void SetWindow(QWidget* window) = 0;

    // Plain notice under the application title: OK only, no icon.
    virtual void Notice(const std::string& text) = 0;
    // OK and Cancel, no icon; returns BoxAnswer::Ok or BoxAnswer::Cancel.
    virtual BoxAnswer AskOkCancel(const std::string& text, const std::string& caption) = 0;
    // Yes, No and Cancel with Yes the default, no icon.
    virtual BoxAnswer AskYesNoCancel(const std::string& text, const std::string& caption) = 0;
    // Error box under the application title, with the stop icon.
    virtual void Error(const std::string& text) = 0;
    // A line of text the user types, under `text` and `caption`, OK and Cancel, with
    // `suggested` filled in; nothing when the user cancels.
    virtual std::optional<std::string> AskText(const std::string& text, const std::string& caption,
                                               const std::string& suggested) = 0;

    // `filter` is one entry, "description (*.ext)"; a name typed without an
    // extension gets `defaultSuffix`. Only an existing file is taken. Nothing when the
    // user cancels.
    virtual std::optional<std::string> OpenFileName(const std::string& filter, const std::string& defaultSuffix) = 0;
    // Asks before replacing an existing file; the folder must exist.
    virtual std::optional<std::string> SaveFileName(const std::string& filter, const std::string& defaultSuffix) = 0;
    // The same offering several file types, `filters` one entry each, with `suggested`
    // filled in: its name in the name field (none when empty), its type chosen at first.
    // Gives the type picked with the name.
    virtual std::optional<TypedFileName> SaveTypedFileName(const std::vector<std::string>& filters,
                                                           const std::string& defaultSuffix,
                                                           const TypedFileName& suggested) = 0;
};
