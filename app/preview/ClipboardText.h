#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QtGlobal>

#include <cstdint>
#include <limits>
#include <string_view>

#include "series/SeriesContract.h"

// How lines end in text on the clipboard. The generated list ends its lines with
// CR LF, as the files do; a terminal or vim on Linux shows a CR LF list with a
// blank line after every entry, so there the clipboard gets LF alone.
enum class LineEnds { CrLf, Lf };
#ifdef Q_OS_WIN
inline constexpr LineEnds kClipboardLineEnds = LineEnds::CrLf;
#else
inline constexpr LineEnds kClipboardLineEnds = LineEnds::Lf;
#endif

// Text as the clipboard takes it: a generated list, or a selection of one, is
// received straight into the buffer that the clipboard then holds, so the largest
// list exists once in memory and is never widened to UTF-16 on its way there.
// Line ends are rewritten on the way in. The memo keeps its list in this form too,
// so the clipboard can share the memo's buffer instead of holding a second copy.
class ClipboardText {
public:
    explicit ClipboardText(uint64_t maxBytes = std::numeric_limits<uint64_t>::max(),
                           LineEnds lineEnds = kClipboardLineEnds);

    void Begin(uint64_t totalBytes);
    void Append(const char* data, std::size_t size);
    // Takes a whole text instead of Begin and Append. Its buffer is shared, not copied,
    // when the text is in this form already, as the memo keeps its list; else it is
    // written in as Append writes it.
    void Take(const QByteArray& text);
    // Whether `bytes` are in this form already: no line end to rewrite.
    bool TakesAsItIs(std::string_view bytes) const;
    // Takes `part`, bytes of `text` that TakesAsItIs, instead of Begin and Append: a new
    // reference to the text's buffer, however long the part is.
    void SharePart(const QByteArray& text, std::string_view part);

    bool Empty() const { return written_ == 0 && !heldCr_; }
    // The finished text, sharing the buffer it was written into.
    QByteArray Text();
    // Replaces what the clipboard (or the primary selection) holds with the text, as
    // UTF-8 "text/plain" and "text/plain;charset=utf-8". Gives the data the clipboard
    // then holds, by which its owner knows it again.
    const QMimeData* PutOnClipboard(QClipboard::Mode mode = QClipboard::Clipboard);

private:
    uint64_t maxBytes_;
    LineEnds lineEnds_;
    QByteArray text_;
    qsizetype written_ = 0;
    uint64_t left_ = 0;  // announced bytes still to come
    // A CR that ended the last piece: dropped if the next piece starts with LF.
    bool heldCr_ = false;
};
