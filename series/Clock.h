#pragma once

#include <chrono>

namespace series {

// The time that the cadences of long work go by: how often the generator reports its
// progress, and when the window shows a progress dialog. A steady clock, unless a test
// puts one of its own in its place to decide when time passes.
class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() = 0;

    // The clock in use.
    static Clock& Current();
    // Puts `clock` in place of the steady clock until it is called again; nullptr puts
    // the steady clock back. Everything runs on one thread, so one clock serves all.
    static void Use(Clock* clock);
};

}  // namespace series
