#include "series/Clock.h"

namespace series {

namespace {

class SteadyClock final : public Clock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
};

SteadyClock steady;
Clock* current = &steady;

}  // namespace

Clock& Clock::Current() { return *current; }

void Clock::Use(Clock* clock) { current = clock ? clock : &steady; }

}  // namespace series
