#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

#include "SeriesGenerator.h"

// How lines end in text on the clipboard. The generated list ends its lines with
// CR LF, as the files do; a terminal or vim on Linux shows a CR LF list with a
// blank line after every entry, so there the clipboard gets LF alone.
enum class LineEnds { CrLf, Lf };
#ifdef Q_OS_WIN
inline constexpr LineEnds kClipboardLineEnds = LineEnds::CrLf;
#else
inline constexpr LineEnds kClipboardLineEnds = LineEnds::Lf;
#endif

// Receives the copy's list straight into the buffer that the clipboard then
// holds, so the largest list exists once in memory and is never widened to
// UTF-16 on its way there. Line ends are rewritten on the way in.
class ClipboardText {
public:
    explicit ClipboardText(uint64_t maxBytes, LineEnds lineEnds = kClipboardLineEnds);

    void Begin(uint64_t totalBytes);
    void Append(const char* data, std::size_t size);

    bool Empty() const { return text_.isEmpty(); }
    // Replaces what the clipboard holds with the text, as UTF-8 "text/plain" and
    // "text/plain;charset=utf-8".
    void PutOnClipboard();

private:
    uint64_t maxBytes_;
    LineEnds lineEnds_;
    QByteArray text_;
    qsizetype written_ = 0;
    uint64_t left_ = 0;  // announced bytes still to come
    // A CR that ended the last piece: dropped if the next piece starts with LF.
    bool heldCr_ = false;
};
