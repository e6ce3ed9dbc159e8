#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace storage {

// The encodings a list is written in. The generator writes UTF-8, or code page 932 when
// the setting's and the format's texts were made code page 932 before it began
// (series::SeriesFormat::cp932); the others are made from its UTF-8 on the way out.
enum class ListEncoding { Utf8, Utf8Bom, Utf16Le, Cp932 };

struct ListEncodingName {
    ListEncoding encoding;
    std::string_view name;
};
// The names kuiretto-gen and the presets file give them, in the order --help lists them.
inline constexpr std::array<ListEncodingName, 4> kListEncodingNames = {{{ListEncoding::Utf8, "utf-8"},
                                                                        {ListEncoding::Utf8Bom, "utf-8-bom"},
                                                                        {ListEncoding::Utf16Le, "utf-16le"},
                                                                        {ListEncoding::Cp932, "cp932"}}};
std::optional<ListEncoding> ListEncodingNamed(std::string_view name);
std::string_view NameOf(ListEncoding encoding);

// Writes a list in its encoding: takes the list's bytes as the generator writes them,
// piece after piece, and gives the encoded bytes to `put(const char*, std::size_t)`.
// UTF-8 and code page 932 pass as they are; UTF-8 with a BOM begins with EF BB BF, and
// UTF-16 little-endian begins with its BOM FF FE, each before the first byte of the list,
// so a list of no bytes stays empty. A character may be split between pieces. The
// UTF-8 the generator writes is whole, its texts checked before; a byte of UTF-16's
// input that begins no character is written as U+FFFD, and so is a character that the
// list ends within (Finish).
class ListEncoder {
public:
    explicit ListEncoder(ListEncoding encoding);
    ListEncoder(ListEncoder&&) noexcept;
    ListEncoder& operator=(ListEncoder&&) noexcept;
    ~ListEncoder();

    template <class Put>
    void Encode(std::string_view piece, Put&& put)
    {
        if (piece.empty())
            return;
        if (!begun_) {
            begun_ = true;
            if (const std::string_view bom = Bom(); !bom.empty())
                put(bom.data(), bom.size());
        }
        if (encoding_ != ListEncoding::Utf16Le) {
            put(piece.data(), piece.size());
            return;
        }
        for (std::size_t at = 0; at < piece.size();) {
            at = ToUtf16(piece, at);
            if (used_ > 0)
                put(out_.get(), used_);
            used_ = 0;
        }
    }

    // The end of the list: what is left of a character it ends within.
    template <class Put>
    void Finish(Put&& put)
    {
        if (carried_ == 0)
            return;
        FinishUtf16();
        put(out_.get(), used_);
        used_ = 0;
    }

private:
    std::string_view Bom() const;
    // Writes the UTF-16 of `piece` from byte `at` into out_ until out_ is full or the
    // piece is used up; gives the byte of the piece to go on at. A character that the
    // piece ends within is carried to the next piece.
    std::size_t ToUtf16(std::string_view piece, std::size_t at);
    void FinishUtf16();
    // Writes the UTF-16 of the character at byte `at` of `text` and gives its length; 0
    // when `text` ends within it, unless the text is `whole`, which makes that U+FFFD.
    std::size_t PutCharacter(std::string_view text, std::size_t at, bool whole);
    void PutUnit(uint32_t unit);

    ListEncoding encoding_;
    bool begun_ = false;
    std::unique_ptr<char[]> out_;  // UTF-16 only
    std::size_t used_ = 0;
    std::array<char, 4> carry_{};  // the first bytes of a character split between pieces
    std::size_t carried_ = 0;
};

}  // namespace storage
