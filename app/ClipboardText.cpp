/*
 * Collects text in one buffer allocated up front and hands it to the clipboard. Begin fixes how
 * many bytes may come, Append fills the buffer piece by piece, and PutOnClipboard closes it
 * through Text. Take does the same for a finished text and shares its buffer when no CR has to go.
 * heldCr_ carries a CR from the end of one piece to the next.
 */
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

ClipboardText::ClipboardText(uint64_t maxBytes, LineEnds lineEnds) : maxBytes_(maxBytes), lineEnds_(lineEnds) {}

void ClipboardText::Begin(uint64_t totalBytes)
{
    constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<qsizetype>::max() / 2);
    // Checked before the cast below, so the size fits a qsizetype.
    if (totalBytes > maxBytes_ || totalBytes > kLargest)
        throw series::SeriesTooLarge(totalBytes);
    // With LF line ends the text comes out shorter; the unused end of the buffer is
    // never touched, so it takes no memory.
    try {
        text_ = QByteArray(static_cast<qsizetype>(totalBytes), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        throw series::SeriesTooLarge(totalBytes);
    }
    written_ = 0;
    left_ = totalBytes;
    heldCr_ = false;
}

void ClipboardText::Append(const char* data, std::size_t size)
{
    if (size > left_)
        throw std::length_error("the list is longer than announced");
    left_ -= size;  // no more bytes come out than go in, so they fit
    char* out = text_.data() + written_;
    if (lineEnds_ == LineEnds::CrLf) {
        std::memcpy(out, data, size);
        written_ += static_cast<qsizetype>(size);
        return;
    }
    if (heldCr_ && size > 0) {
        // With LF ends, "a\r" followed by "\nb" gives "a\nb"; before any other byte the held CR is
        // written after all.
        if (data[0] != '\n')
            *out++ = '\r';
        heldCr_ = false;
    }
    const char* const end = data + size;
    while (data < end) {
        const auto* cr = static_cast<const char*>(std::memchr(data, '\r', static_cast<std::size_t>(end - data)));
        const char* const stop = cr ? cr : end;
        std::memcpy(out, data, static_cast<std::size_t>(stop - data));
        out += stop - data;
        if (!cr)
            break;
        // A CR is dropped only before an LF, which the next round copies; a lone CR stays.
        data = cr + 1;
        if (data == end)
            heldCr_ = true;
        else if (*data != '\n')
            *out++ = '\r';
    }
    written_ = out - text_.constData();
}

void ClipboardText::Take(const QByteArray& text)
{
    // Without a CR nothing would be rewritten.
    if (lineEnds_ == LineEnds::CrLf || !text.contains('\r')) {
        text_ = text;
        written_ = text.size();
        left_ = 0;
        heldCr_ = false;
        return;
    }
    Begin(static_cast<uint64_t>(text.size()));
    Append(text.constData(), static_cast<std::size_t>(text.size()));
}

QByteArray ClipboardText::Text()
{
    // No piece followed, so this was a lone CR and belongs to the text.
    if (heldCr_)
        text_[written_++] = '\r';
    heldCr_ = false;
    text_.truncate(written_);  // keeps the buffer: no copy of the list
    return text_;
}

void ClipboardText::PutOnClipboard()
{
    const QByteArray text = Text();
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("text/plain"), text);
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
    // The clipboard takes ownership of the QMimeData.
    QGuiApplication::clipboard()->setMimeData(mime.release());
}
