#include "series/CopyRun.h"

#include <algorithm>
#include <cstddef>

#include "series/Invariant.h"

namespace series {

CopyRun CopyRun::Begin(OutputBuffer& out, const ValueBlock& block, int64_t count)
{
    const std::size_t size = block.text.size();
    if (size > out.Capacity() - out.Used())
        out.Flush();
    CopyRun run{};
    run.room = size == 0 ? count : std::min<int64_t>(count, static_cast<int64_t>((out.Capacity() - out.Used()) / size));
    run.start = out.End();
    run.buffer = out.Data();
    run.laidOutEnd = run.buffer + block.copiesInBuffer;
    // Copies of the block from an earlier pass over the buffer lie in place up to
    // laidOutEnd, lined up with the start: only their digits are written.
    run.inPlace = size != 0 && run.start < run.laidOutEnd
                      ? std::min<int64_t>(run.room, (run.laidOutEnd - run.start) / static_cast<int64_t>(size))
                      : 0;
    KUIRETTO_ASSERT(out.Used() + static_cast<uint64_t>(run.room) * size <= out.Capacity());
    KUIRETTO_ASSERT(run.inPlace == 0 || (run.start - run.buffer) % static_cast<std::ptrdiff_t>(size) == 0);
    run.at = run.start;
    run.done = 0;
    run.onlyDigits = true;
    return run;
}

void CopyRun::End(OutputBuffer& out, ValueBlock& block) const
{
    block.copiesInBuffer = static_cast<std::size_t>(laidOutEnd - buffer);
    block.cursorInShape = onlyDigits;
    out.Advance(static_cast<std::size_t>(at - start));
}

}  // namespace series
