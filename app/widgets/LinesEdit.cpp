#include "app/widgets/LinesEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "app/widgets/EditText.h"

LinesEdit::LinesEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

std::vector<std::string> LinesEdit::lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    std::vector<std::string> lines;
    for (const QString& line : text.split(u'\n'))
        lines.push_back(line.toStdString());
    return lines;
}

void LinesEdit::setLines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    const QString text = texts.join(u'\n');
    // Unchanged text is not written again: the caret and the scroll stay where they are.
    if (text != toPlainText())
        setPlainText(text);
}

void LinesEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty() && !Cp932Holds(event->text())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LinesEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (Cp932Holds(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The composition goes on; only what it would commit is dropped.
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&withoutCommit);
}

void LinesEdit::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText() && !Cp932Holds(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}
