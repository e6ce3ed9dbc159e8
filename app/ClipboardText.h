#pragma once

#include <QByteArray>

#include <cstdint>

#include "SeriesGenerator.h"

// Receives the copy's list straight into the buffer that the clipboard then
// holds, so the largest list exists once in memory and is never widened to
// UTF-16 on its way there.
class ClipboardText {
public:
    explicit ClipboardText(uint64_t maxBytes);

    void Begin(uint64_t totalBytes);
    void Append(const char* data, std::size_t size);

    bool Empty() const { return text_.isEmpty(); }
    // Replaces what the clipboard holds with the text, as UTF-8 "text/plain".
    void PutOnClipboard();

private:
    uint64_t maxBytes_;
    QByteArray text_;
    qsizetype written_ = 0;
};
