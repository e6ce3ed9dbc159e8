// Replays the template fuzzer's saved inputs through its own check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TemplateListCheck.h"

namespace series {

namespace {

namespace fs = std::filesystem;

TEST(CorpusReplay, TemplateLists)
{
    const fs::path corpus = fs::path(KUIRETTO_CORPUS_DIR) / "template_list";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(CheckTemplateList(bytes), "") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 10) << corpus;
}

}  // namespace

}  // namespace series
