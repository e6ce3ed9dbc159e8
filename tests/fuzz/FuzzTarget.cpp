// One libFuzzer entry for the setting-file parsers, the window state's, the presets
// file's and template lists; the build picks the check with KUIRETTO_FUZZ_CHECK.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/ParserChecks.h"
#include "tests/support/TemplateListCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string problem = KUIRETTO_FUZZ_CHECK(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
