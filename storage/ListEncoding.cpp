#include "storage/ListEncoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "series/Utf8.h"

namespace storage {

namespace {

// Large enough that a file writer takes each buffer as it is rather than copying it.
constexpr std::size_t kOutBytes = std::size_t{1} << 17;
// Room for the longest UTF-16 a step writes: a character of two units, or the three
// characters of a carried lead and the bytes that follow it.
constexpr std::size_t kStepBytes = 12;
constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint64_t kHighBits = 0x8080808080808080;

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

// Four ASCII bytes as four UTF-16 little-endian units, in the byte order of this machine.
uint64_t Widened(uint32_t bytes)
{
    uint64_t x = bytes;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFF;
    return (x | (x << 8)) & 0x00FF00FF00FF00FF;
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
        if constexpr (std::endian::native == std::endian::little) {
            // Runs of ASCII, eight bytes at a time.
            while (size - at >= 8 && kOutBytes - used_ >= 16 + kStepBytes) {
                uint64_t eight = 0;
                std::memcpy(&eight, data + at, 8);
                if ((eight & kHighBits) != 0)
                    break;
                const uint64_t low = Widened(static_cast<uint32_t>(eight));
                const uint64_t high = Widened(static_cast<uint32_t>(eight >> 32));
                std::memcpy(out_.get() + used_, &low, 8);
                std::memcpy(out_.get() + used_ + 8, &high, 8);
                used_ += 16;
                at += 8;
            }
            if (at == size)
                break;
        }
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
