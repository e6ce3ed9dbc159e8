// The user's presets file where kuiretto-gen looks for it by itself, in the configuration
// folder that the environment names (XDG_CONFIG_HOME, else HOME's .config), as the window
// keeps its settings there.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/GenProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// An environment variable set, or unset, while it lives; a child started meanwhile inherits it.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class GenDefaultPresetsTest : public testing::Test {
protected:
    void WritePresets(const std::filesystem::path& config, const std::string& bytes)
    {
        std::filesystem::create_directories(config / "kuiretto");
        WriteFile((config / "kuiretto" / "presets.txt").string(), bytes);
    }

    TempFolder folder_;
    std::filesystem::path config_ = folder_.Path() / "config";
    EnvironmentVariable xdg_{"XDG_CONFIG_HOME", config_.string()};
};

TEST_F(GenDefaultPresetsTest, ThePresetsOfTheConfigurationFolder)
{
    WritePresets(config_, "[mine]\nabout = Mine\ntemplate = M{n}\neol = lf\n");
    GenResult result = RunGenProcess({"--preset", "mine", "--start", "0", "--count", "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "M1\nM2\n");
    result = RunGenProcess({"--list-presets"});
    EXPECT_THAT(result.out, HasSubstr("\nmine "));
}

TEST_F(GenDefaultPresetsTest, NoFileIsNoError)
{
    GenResult result = RunGenProcess({"--preset", "studio5000", "--start", "0", "--count", "1", "--header", "H"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, IsEmpty());
    result = RunGenProcess({"--list-presets"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, Not(HasSubstr("user")));
}

// The file is read only when a preset is asked for: a list without one is not held up by it.
TEST_F(GenDefaultPresetsTest, ABadFileStopsOnlyWhatAsksForAPreset)
{
    WritePresets(config_, "[a]\nbad\n");
    GenResult result = RunGenProcess({"--start", "0", "--count", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "0\r\n");
    result = RunGenProcess({"--preset", "studio5000", "--start", "0", "--count", "1"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.err, "kuiretto-gen: " + (config_ / "kuiretto" / "presets.txt").string() +
                              ":2: 'bad' is neither [name], key = value nor a comment\n");
    EXPECT_THAT(result.out, IsEmpty());
}

TEST_F(GenDefaultPresetsTest, HomesConfigWithoutXdgConfigHome)
{
    const std::filesystem::path home = folder_.Path() / "home";
    WritePresets(home / ".config", "[at-home]\ntemplate = H{n}\n");
    const EnvironmentVariable homeVariable("HOME", home.string());
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>("")}) {
        SCOPED_TRACE(xdg ? "empty" : "unset");
        const EnvironmentVariable xdgVariable("XDG_CONFIG_HOME", xdg);
        const GenResult result = RunGenProcess({"--preset", "at-home", "--start", "0", "--count", "1"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "H1\r\n");
    }
}

}  // namespace
