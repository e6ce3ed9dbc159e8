#pragma once

#include <cstdint>
#include <variant>

namespace series {

// Why no count reaches an end value from a start.
struct EndRefusal {
    enum class Why {
        ZeroStep,     // a step of 0 never moves
        AwayFromEnd,  // the step moves away from the end
        TooMany       // more values than a count can hold: `count` of them
    } why;
    int64_t count = 0;

    bool operator==(const EndRefusal&) const = default;
};

// The count of values from `start` in steps of `step` up to and including the last one
// that does not pass `end` (the end itself when a step lands on it), exactly.
std::variant<int32_t, EndRefusal> CountToEnd(int32_t start, int32_t end, int32_t step);

}  // namespace series
