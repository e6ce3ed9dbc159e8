#pragma once

#include <QValidator>

#include <string>

// An edit's text in code page 932, the bytes the original counts and converts.
// Characters without a CP932 form (only a program write can put them there) keep
// their UTF-8 bytes.
std::string Cp932Text(const QString& text);

// Whether code page 932 writes every character of `text` and reads it back unchanged.
bool Cp932Holds(const QString& text);

// What the user may type or paste into an edit: characters that code page 932 writes
// and reads back unchanged, at most `maxBytes` CP932 bytes of them (0: no limit). Program
// writes pass untouched, so an edit can hold a longer text taken from a file, as the
// original's can.
class EditTextValidator : public QValidator {
    Q_OBJECT
public:
    enum class Blanks {
        Anywhere,
        // The setting files keep a text as one word: white space between two other
        // characters would cut it there and put the reading out of step. Blanks at
        // either end, or nothing but blanks, are written and read as they always were.
        OnlyAtTheEnds
    };

    EditTextValidator(int maxBytes, Blanks blanks, QObject* parent);

    State validate(QString& input, int& pos) const override;
    int MaxBytes() const { return maxBytes_; }
    Blanks AllowedBlanks() const { return blanks_; }

private:
    int maxBytes_;
    Blanks blanks_;
};
