#include "series/EndCount.h"

#include <limits>

namespace series {

// Counted in 64 bits, where no 32-bit value can overflow.
std::variant<int32_t, EndRefusal> CountToEnd(int32_t start, int32_t end, int32_t step)
{
    if (step == 0)
        return EndRefusal{EndRefusal::Why::ZeroStep};
    const int64_t distance = int64_t{end} - start;
    if (distance != 0 && (distance < 0) != (step < 0))
        return EndRefusal{EndRefusal::Why::AwayFromEnd};
    const int64_t count = distance / step + 1;
    if (count > std::numeric_limits<int32_t>::max())
        return EndRefusal{EndRefusal::Why::TooMany, count};
    return static_cast<int32_t>(count);
}

}  // namespace series
