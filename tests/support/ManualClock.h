#pragma once

#include "series/Clock.h"

// A clock that moves only when the test moves it: by Advance, or by a tick at each
// reading, for work that must see time pass as it goes however fast the machine is.
// It is the clock in use while it lives.
class ManualClock final : public series::Clock {
public:
    explicit ManualClock(Duration tick = Duration::zero()) : tick_(tick) { Use(this); }
    ~ManualClock() override { Use(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    TimePoint Now() override
    {
        now_ += tick_;
        return now_;
    }
    void Advance(Duration by) { now_ += by; }
    // How far each reading moves it from now on.
    void Tick(Duration tick) { tick_ = tick; }

private:
    TimePoint now_{};
    Duration tick_;
};
