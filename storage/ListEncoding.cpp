#include "storage/ListEncoding.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KUIRETTO_SSE2 1
#endif

#include "series/Utf8.h"

namespace storage {

namespace {

// Large enough that a file writer takes each buffer as it is rather than copying it.
constexpr std::size_t kOutBytes = std::size_t{1} << 17;
// Room for the longest UTF-16 a step writes: a character of two units, or the three
// characters of a carried lead and the bytes that follow it.
constexpr std::size_t kStepBytes = 12;
constexpr uint32_t kReplacement = 0xFFFD;

// How many bytes a character that begins with `lead` declares: 0 for a byte that begins none.
std::size_t DeclaredLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

std::optional<ListEncoding> ListEncodingNamed(std::string_view name)
{
    for (const ListEncodingName& known : kListEncodingNames) {
        if (known.name == name)
            return known.encoding;
    }
    return std::nullopt;
}

std::string_view NameOf(ListEncoding encoding)
{
    for (const ListEncodingName& known : kListEncodingNames) {
        if (known.encoding == encoding)
            return known.name;
    }
    return {};
}

ListEncoder::ListEncoder(ListEncoding encoding)
    : encoding_(encoding), out_(encoding == ListEncoding::Utf16Le ? new char[kOutBytes] : nullptr)
{}

ListEncoder::ListEncoder(ListEncoder&&) noexcept = default;
ListEncoder& ListEncoder::operator=(ListEncoder&&) noexcept = default;
ListEncoder::~ListEncoder() = default;

std::string_view ListEncoder::Bom() const
{
    switch (encoding_) {
    case ListEncoding::Utf8Bom:
        return "\xEF\xBB\xBF";
    case ListEncoding::Utf16Le:
        return "\xFF\xFE";
    case ListEncoding::Utf8:
    case ListEncoding::Cp932:
        break;
    }
    return {};
}

void ListEncoder::PutUnit(uint32_t unit)
{
    out_[used_] = static_cast<char>(unit & 0xFF);
    out_[used_ + 1] = static_cast<char>(unit >> 8);
    used_ += 2;
}

std::size_t ListEncoder::PutCharacter(std::string_view text, std::size_t at, bool whole)
{
    const auto byte = [text](std::size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(text[k])); };
    const std::size_t declared = DeclaredLength(static_cast<unsigned char>(text[at]));
    if (declared > text.size() - at && !whole)
        return 0;
    const std::size_t length = series::Utf8CharacterLength(text, at);
    switch (length) {
    case 1:
        PutUnit(byte(at));
        break;
    case 2:
        PutUnit((byte(at) & 0x1F) << 6 | (byte(at + 1) & 0x3F));
        break;
    case 3:
        PutUnit((byte(at) & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 | (byte(at + 2) & 0x3F));
        break;
    case 4: {
        const uint32_t value = ((byte(at) & 0x07) << 18 | (byte(at + 1) & 0x3F) << 12 | (byte(at + 2) & 0x3F) << 6 |
                                (byte(at + 3) & 0x3F)) -
                               0x10000;
        PutUnit(0xD800 + (value >> 10));
        PutUnit(0xDC00 + (value & 0x3FF));
        break;
    }
    default:
        PutUnit(kReplacement);
        return 1;
    }
    return length;
}

std::size_t ListEncoder::ToUtf16(std::string_view piece, std::size_t at)
{
    if (carried_ > 0) {
        // The carried bytes and the first of this piece, as many as finish the character.
        std::array<char, 7> joint{};
        std::memcpy(joint.data(), carry_.data(), carried_);
        const std::size_t taken = std::min<std::size_t>(piece.size(), 3);
        std::memcpy(joint.data() + carried_, piece.data(), taken);
        const std::string_view text(joint.data(), carried_ + taken);
        std::size_t next = 0;
        while (next < carried_) {
            const std::size_t length = PutCharacter(text, next, false);
            if (length == 0) {
                // The piece ends within the character too.
                carried_ = text.size() - next;
                std::memcpy(carry_.data(), text.data() + next, carried_);
                return piece.size();
            }
            next += length;
        }
        at = next - carried_;
        carried_ = 0;
    }
    const char* const data = piece.data();
    const std::size_t size = piece.size();
    while (at < size && kOutBytes - used_ >= kStepBytes) {
#ifdef KUIRETTO_SSE2
        // Runs of ASCII, 64 bytes at a time, each widened by a zero byte.
        const __m128i zero = _mm_setzero_si128();
        char* out = out_.get() + used_;
        const char* const outEnd = out_.get() + kOutBytes - kStepBytes;
        while (size - at >= 64 && outEnd - out >= 128) {
            const auto* in = reinterpret_cast<const __m128i*>(data + at);
            const __m128i a = _mm_loadu_si128(in);
            const __m128i b = _mm_loadu_si128(in + 1);
            const __m128i c = _mm_loadu_si128(in + 2);
            const __m128i d = _mm_loadu_si128(in + 3);
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0)
                break;
            auto* to = reinterpret_cast<__m128i*>(out);
            _mm_storeu_si128(to, _mm_unpacklo_epi8(a, zero));
            _mm_storeu_si128(to + 1, _mm_unpackhi_epi8(a, zero));
            _mm_storeu_si128(to + 2, _mm_unpacklo_epi8(b, zero));
            _mm_storeu_si128(to + 3, _mm_unpackhi_epi8(b, zero));
            _mm_storeu_si128(to + 4, _mm_unpacklo_epi8(c, zero));
            _mm_storeu_si128(to + 5, _mm_unpackhi_epi8(c, zero));
            _mm_storeu_si128(to + 6, _mm_unpacklo_epi8(d, zero));
            _mm_storeu_si128(to + 7, _mm_unpackhi_epi8(d, zero));
            out += 128;
            at += 64;
        }
        used_ = static_cast<std::size_t>(out - out_.get());
        if (at == size)
            break;
#endif
        if (static_cast<unsigned char>(data[at]) < 0x80) {
            PutUnit(static_cast<unsigned char>(data[at]));
            ++at;
            continue;
        }
        const std::size_t length = PutCharacter(piece, at, false);
        if (length == 0) {
            carried_ = size - at;
            std::memcpy(carry_.data(), data + at, carried_);
            return size;
        }
        at += length;
    }
    return at;
}

void ListEncoder::FinishUtf16()
{
    const std::string_view text(carry_.data(), carried_);
    for (std::size_t at = 0; at < text.size();)
        at += PutCharacter(text, at, true);
    carried_ = 0;
}

}  // namespace storage
