// Replays the fuzzers' saved inputs through the parsers with the fuzzers' own checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ParserChecks.h"
#include "tests/support/TempFolder.h"

namespace storage {

namespace {

namespace fs = std::filesystem;

void Replay(const char* folder, std::string (*check)(std::string_view))
{
    const fs::path corpus = fs::path(KUIRETTO_CORPUS_DIR) / folder;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::u8string name = entry.path().u8string();
        EXPECT_EQ(check(FileContents(std::string(name.begin(), name.end()))), "") << entry.path();
        ++files;
    }
    EXPECT_GE(files, 10) << corpus;
}

TEST(CorpusReplay, LastSettings)
{
    Replay("last_settings", CheckLastSettingsParser);
}

TEST(CorpusReplay, SlotFile)
{
    Replay("slot_file", CheckSlotFileParser);
}

TEST(CorpusReplay, WindowState)
{
    Replay("window_state", CheckWindowStateParser);
}

TEST(CorpusReplay, PresetsFile)
{
    Replay("presets_file", CheckPresetsParser);
}

}  // namespace

}  // namespace storage
