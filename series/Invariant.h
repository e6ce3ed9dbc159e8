#pragma once

#include <cstdio>
#include <cstdlib>

namespace series {

// KUIRETTO_ASSERT(condition): a check of what a fast path relies on but does not test
// itself. It is on where NDEBUG is not defined (a Debug build) and where
// KUIRETTO_CHECKED is (the series tests link a build of the library with it, so that
// every generator test checks the invariants too); elsewhere, the programs and the
// benchmarks included, it is compiled out and the condition is not evaluated.
// A failed check prints the condition and its place, and aborts.
#if defined(KUIRETTO_CHECKED) || !defined(NDEBUG)
inline constexpr bool kInvariantsChecked = true;
#define KUIRETTO_ASSERT(condition)                                                                                     \
    ((condition) ? void(0) : ::series::KuirettoInvariantFailed(#condition, __FILE__, __LINE__))
#else
inline constexpr bool kInvariantsChecked = false;
// The condition is named but not evaluated, so what only a check reads stays used.
#define KUIRETTO_ASSERT(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif

[[noreturn]] inline void KuirettoInvariantFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace series
