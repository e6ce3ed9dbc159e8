#pragma once

#include <QPlainTextEdit>

#include <string>
#include <vector>

// A few lines of text, each an item of its own (the lines of a list's header), that
// takes only characters code page 932 writes and reads back unchanged, as the window's
// edits do: what is typed, committed by an input method, pasted or dropped. A paste
// that would bring in another character is refused whole. Tab moves the focus, as it
// does from every other field, and long lines scroll rather than wrap, as the lines of
// a file do.
class LinesEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit LinesEdit(QWidget* parent = nullptr);

    // The lines, in order; none for an empty edit.
    std::vector<std::string> lines() const;
    void setLines(const std::vector<std::string>& lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
