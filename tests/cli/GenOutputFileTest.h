#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/GenProcess.h"
#include "tests/support/TempFolder.h"

// The lines, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// kuiretto-gen writing to --output FILE, in a fresh folder.
class GenOutputFileTest : public testing::Test {
protected:
    GenResult Run(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--output", path_});
        return RunGenProcess(args);
    }
    std::size_t EntriesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                                                      std::filesystem::directory_iterator()));
    }

    TempFolder folder_;
    std::string path_ = folder_.File("list.txt");
};
