#include "app/preview/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

ClipboardText::ClipboardText(uint64_t maxBytes, LineEnds lineEnds) : maxBytes_(maxBytes), lineEnds_(lineEnds) {}

void ClipboardText::Begin(uint64_t totalBytes)
{
    constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<qsizetype>::max() / 2);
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
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    if (TakesAsItIs(bytes)) {
        SharePart(text, bytes);
        return;
    }
    Begin(bytes.size());
    Append(bytes.data(), bytes.size());
}

bool ClipboardText::TakesAsItIs(std::string_view bytes) const
{
    // Append rewrites CR LF alone; a lone CR stays as it is.
    return lineEnds_ == LineEnds::CrLf || bytes.find("\r\n") == std::string_view::npos;
}

void ClipboardText::SharePart(const QByteArray& text, std::string_view part)
{
    if (part.data() == text.constData() && part.size() == static_cast<std::size_t>(text.size())) {
        text_ = text;
    } else {
        // A byte array of Qt 6 may begin anywhere in its block (the room a prepend
        // leaves before it), so a part is the block with a start and a size of its own;
        // holding a reference, it keeps the block alive as long as it is kept.
        QByteArray::DataPointer shared = const_cast<QByteArray&>(text).data_ptr();
        shared.ptr += part.data() - text.constData();
        shared.size = static_cast<qsizetype>(part.size());
        text_ = QByteArray(std::move(shared));
    }
    written_ = text_.size();
    left_ = 0;
    heldCr_ = false;
}

QByteArray ClipboardText::Text()
{
    if (heldCr_)
        text_[written_++] = '\r';
    heldCr_ = false;
    text_.truncate(written_);  // keeps the buffer: no copy of the list
    return text_;
}

const QMimeData* ClipboardText::PutOnClipboard(QClipboard::Mode mode)
{
    const QByteArray text = Text();
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("text/plain"), text);
    mime->setData(QStringLiteral("text/plain;charset=utf-8"), text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(mime.release(), mode);
    return clipboard->mimeData(mode);
}
