#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "series/SettingCheck.h"

namespace series {

// What the generator promises whoever takes its text: where the text goes, how a list
// too large for its destination is refused, and the ways a generation ends. The writer
// of the lines, the generator and every destination (a text, a stream, the clipboard's
// buffer) include this, and nothing more of each other.

// The list would need more bytes than the destination can take.
class SeriesTooLarge : public std::length_error {
public:
    explicit SeriesTooLarge(uint64_t bytes)
        : std::length_error("series of " + std::to_string(bytes) + " bytes is too large"), bytes_(bytes)
    {}
    uint64_t Bytes() const { return bytes_; }

private:
    uint64_t bytes_;
};

// Where the generated text goes: any object with
//   void Begin(uint64_t totalBytes);  the exact total, announced before any Append; throws
//                                     SeriesTooLarge when the destination cannot hold it
//   void Append(const char* data, std::size_t size);
// The object is held by reference with two plain functions, so the generator pays one
// indirect call per chunk, whatever the destination.
class SeriesSink {
public:
    // clang-format 14 misplaces a requires clause.
    // clang-format off
    template <class Target>
        requires(!std::same_as<std::remove_cv_t<Target>, SeriesSink>)
    SeriesSink(Target& target)  // NOLINT(google-explicit-constructor): a destination is a sink
        : target_(&target),
          begin_([](void* t, uint64_t totalBytes) { static_cast<Target*>(t)->Begin(totalBytes); }),
          append_([](void* t, const char* data, std::size_t size) { static_cast<Target*>(t)->Append(data, size); })
    {
    }
    // clang-format on

    void Begin(uint64_t totalBytes) const { begin_(target_, totalBytes); }
    void Append(const char* data, std::size_t size) const { append_(target_, data, size); }

private:
    void* target_;
    void (*begin_)(void*, uint64_t);
    void (*append_)(void*, const char*, std::size_t);
};

// The ways a generation ends.
struct SeriesWritten {  // the list went to the sink, possibly no lines at all
    // A shown list (SeriesOptions::shown) with lines too long to show whole: they are cut,
    // and the list stops as a quiet one does, so it is not the list a copy gets.
    bool cut = false;
    bool operator==(const SeriesWritten&) const = default;
};
struct WidthTooSmall {  // nothing was written
    int32_t longest;    // the length of the longest number text
    int32_t digits;     // the setting's digit count
    bool operator==(const WidthTooSmall&) const = default;
};
struct SeriesStopped {  // the progress callback asked to stop; the sink holds part of the list
    bool operator==(const SeriesStopped&) const = default;
};
using SeriesOutcome = std::variant<SeriesWritten, CheckFailure, WidthTooSmall, SeriesStopped>;

}  // namespace series
