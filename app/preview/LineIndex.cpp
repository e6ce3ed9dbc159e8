#include "app/preview/LineIndex.h"

#include <algorithm>
#include <cstring>

#include "series/Utf8.h"

namespace {

// Line feeds in [data, data + size). Written as byte counters that the compiler turns
// into vector compares: a gigabyte takes about a tenth of a second.
int64_t CountLineFeeds(const char* data, std::size_t size)
{
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kRounds = 255;  // a byte counter holds 255 hits
    int64_t count = 0;
    std::size_t i = 0;
    while (size - i >= kLanes) {
        const std::size_t rounds = std::min(kRounds, (size - i) / kLanes);
        uint8_t lanes[kLanes] = {};
        for (std::size_t r = 0; r < rounds; ++r, i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k)
                lanes[k] += data[i + k] == '\n';
        for (uint8_t lane : lanes)
            count += lane;
    }
    for (; i < size; ++i)
        count += data[i] == '\n';
    return count;
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_(text)
{
    const std::size_t blocks = (text_.size() + kBlockBytes - 1) / kBlockBytes;
    breaksBefore_ = std::vector<int64_t>(blocks + 1);
    int64_t breaks = 0;
    for (std::size_t k = 0; k < blocks; ++k) {
        breaksBefore_[k] = breaks;
        const std::size_t begin = k * kBlockBytes;
        breaks += CountLineFeeds(text_.data() + begin, std::min(kBlockBytes, text_.size() - begin));
    }
    breaksBefore_[blocks] = breaks;
    lineCount_ = breaks + (!text_.empty() && text_.back() != '\n' ? 1 : 0);
}

std::size_t LineIndex::FindBreak(int64_t n, std::size_t from, int64_t known) const
{
    // The last block that starts with no more than n breaks before it holds break n;
    // start there when it is further on, so that no search crosses more than a block.
    const auto block = static_cast<std::size_t>(std::upper_bound(breaksBefore_.begin(), breaksBefore_.end(), n) -
                                                breaksBefore_.begin() - 1);
    if (block * kBlockBytes > from) {
        from = block * kBlockBytes;
        known = breaksBefore_[block];
    }
    const char* data = text_.data();
    const char* end = data + text_.size();
    for (const char* p = data + from;; ++p, ++known) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (known == n)
            return static_cast<std::size_t>(p - data);
    }
}

std::size_t LineIndex::LineStart(int64_t index) const
{
    if (index <= 0)
        return 0;
    if (index >= lineCount_)
        return text_.size();
    return FindBreak(index - 1, 0, 0) + 1;
}

LineIndex::Span LineIndex::LineSpanFrom(int64_t index, std::size_t start) const
{
    if (index >= breaksBefore_.back())  // the last line, without a break
        return {start, text_.size(), text_.size()};
    const std::size_t brk = FindBreak(index, start, index);
    const std::size_t end = brk > start && text_[brk - 1] == '\r' ? brk - 1 : brk;
    return {start, end, brk + 1};
}

LineIndex::Span LineIndex::LineSpan(int64_t index) const
{
    return LineSpanFrom(index, LineStart(index));
}

std::string_view LineIndex::Line(int64_t index) const
{
    if (index < 0 || index >= lineCount_)
        return {};
    const Span span = LineSpan(index);
    return text_.substr(span.start, span.end - span.start);
}

int64_t LineIndex::LineLength(int64_t index) const
{
    return static_cast<int64_t>(Line(index).size());
}

std::string_view LineIndex::ClippedBytes(const Span& span, std::size_t cap) const
{
    const std::size_t length = span.end - span.start;
    std::size_t size = std::min(length, cap);
    while (size < length && size > 0 && series::IsUtf8Continuation(text_[span.start + size]))
        --size;  // clip before a whole character
    return text_.substr(span.start, size);
}

LineIndex::Position LineIndex::End() const
{
    if (lineCount_ == 0)
        return {};
    return {lineCount_ - 1, LineLength(lineCount_ - 1)};
}

LineIndex::Position LineIndex::CharacterBefore(Position p) const
{
    if (p.column > 0) {
        const std::size_t start = LineStart(p.line);
        do
            --p.column;
        while (p.column > 0 && series::IsUtf8Continuation(text_[start + static_cast<std::size_t>(p.column)]));
    } else if (p.line > 0) {
        --p.line;
        p.column = LineLength(p.line);
    }
    return p;
}

LineIndex::Position LineIndex::CharacterAfter(Position p) const
{
    if (p.line < 0 || p.line >= lineCount_)
        return p;
    const Span span = LineSpan(p.line);
    const auto length = static_cast<int64_t>(span.end - span.start);
    if (p.column < length) {
        do
            ++p.column;
        while (p.column < length && series::IsUtf8Continuation(text_[span.start + static_cast<std::size_t>(p.column)]));
    } else if (p.line < lineCount_ - 1) {
        p = {p.line + 1, 0};
    }
    return p;
}

std::string_view LineIndex::Between(Position from, Position to) const
{
    if (from == to)
        return {};
    const std::size_t begin = LineStart(from.line) + static_cast<std::size_t>(from.column);
    // Every line selected is the whole text: a list's final line break belongs to it.
    if (begin == 0 && to == End())
        return text_;
    return text_.substr(begin, LineStart(to.line) + static_cast<std::size_t>(to.column) - begin);
}
