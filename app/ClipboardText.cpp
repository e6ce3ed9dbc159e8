#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

ClipboardText::ClipboardText(uint64_t maxBytes) : maxBytes_(maxBytes) {}

void ClipboardText::Begin(uint64_t totalBytes)
{
    constexpr auto kLargest = static_cast<uint64_t>(std::numeric_limits<qsizetype>::max() / 2);
    if (totalBytes > maxBytes_ || totalBytes > kLargest)
        throw SeriesTooLarge(totalBytes);
    try {
        text_ = QByteArray(static_cast<qsizetype>(totalBytes), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        throw SeriesTooLarge(totalBytes);
    }
    written_ = 0;
}

void ClipboardText::Append(const char* data, std::size_t size)
{
    if (size > static_cast<std::size_t>(text_.size() - written_))
        throw std::length_error("the list is longer than announced");
    std::memcpy(text_.data() + written_, data, size);
    written_ += static_cast<qsizetype>(size);
}

void ClipboardText::PutOnClipboard()
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("text/plain"), text_);
    QGuiApplication::clipboard()->setMimeData(mime.release());
}
