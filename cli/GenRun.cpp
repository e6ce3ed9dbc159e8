#include "cli/GenRun.h"

#include <exception>
#include <new>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "cli/BaseSetting.h"
#include "cli/GenMessages.h"
#include "cli/GenPresets.h"
#include "cli/GenSetting.h"
#include "series/FieldResults.h"
#include "series/SeriesGenerator.h"
#include "storage/ListFile.h"

using series::CheckFailure;
using series::FilledScreen;

namespace {

// Every line of a message begins with the program's name, so that each one read alone
// (in a log, through grep) still says where it comes from.
void Say(std::ostream& err, const std::string& text)
{
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        err << kGenMessagePrefix << std::string_view(text).substr(begin, end - begin) << '\n';
    err << kGenMessagePrefix << std::string_view(text).substr(begin) << '\n';
}

int Refuse(const CheckFailure& failure, std::ostream& err)
{
    Say(err, RefusalMessage(failure.message, failure.field));
    return GenExit::Refused;
}

// The file readers' messages, printed as they come.
class StandardErrorMessages : public storage::MessageReceiver {
public:
    explicit StandardErrorMessages(std::ostream& err) : err_(err) {}
    void ShowMessage(const std::string& text) override { Say(err_, text); }

private:
    std::ostream& err_;
};

int Generate(const GenOptions& given, std::ostream& out, std::ostream& err)
{
    StandardErrorMessages messages(err);
    const std::vector<storage::ListPreset> userPresets = UserPresets(given, messages);
    if (given.listPresets) {
        out << PresetList(userPresets) << std::flush;
        return GenExit::Ok;
    }
    storage::ListOptions baseOptions;
    series::SERIES_SETTING base = BaseSetting(given, messages, baseOptions);
    const GenOptions options = WithBaseOptions(WithPreset(given, userPresets), baseOptions);
    const series::SeriesFormat format = FormatFromOptions(options);
    const bool startEntered = StartEntered(options, base);
    series::SERIES_SETTING setting = SettingFromOptions(options, std::move(base), format);
    // Checked interactively even for a preview, to have the check's message to print.
    if (const std::optional<CheckFailure> failure =
            series::CheckSetting(setting, FilledScreen(setting, startEntered), true))
        return Refuse(*failure, err);
    if (const std::optional<std::string> refusal = series::CheckFieldResults(setting, format)) {
        Say(err, options.origins.templateText + ": " + *refusal);
        return GenExit::Refused;
    }

    // Opened once the list is written, so a refused setting leaves an existing file alone.
    storage::ListFile output(options.output, options.encoding.value_or(storage::ListEncoding::Utf8));
    series::SeriesOptions generation;
    generation.Interactive = !options.preview;
    generation.width = options.fixWidth ? series::WidthAnswer::Ask : series::WidthAnswer::KeepAsIs;
    generation.format = format;
    series::SeriesOutcome outcome =
        series::GenerateSeries(setting, FilledScreen(setting, startEntered), generation, output);
    // --fix-width: the digit count becomes the longest number's width, checked and generated anew.
    while (const auto* width = std::get_if<series::WidthTooSmall>(&outcome)) {
        setting.Digits = width->longest;
        outcome = series::GenerateSeries(setting, FilledScreen(setting, startEntered), generation, output);
    }
    if (const auto* failure = std::get_if<CheckFailure>(&outcome))
        return Refuse(*failure, err);
    if (output.Bytes() == 0 && output.ReplacesFile()) {
        // As the window's copy leaves the clipboard alone when there is nothing to copy.
        Say(err, "no lines to write; " + output.Name() + " is not written");
        return GenExit::Ok;
    }
    output.Commit();
    return GenExit::Ok;
}

}  // namespace

int RunGen(const GenOptions& options, std::ostream& out, std::ostream& err)
{
    try {
        return Generate(options, out, err);
    } catch (const UnknownPreset& e) {
        Say(err, e.what());
        return GenExit::BadOptions;
    } catch (const RefusedOptions& e) {
        Say(err, e.what());
        return GenExit::Refused;
    } catch (const UnreadableSettings&) {
        return GenExit::FileError;
    } catch (const UnreadablePresets&) {
        return GenExit::FileError;
    } catch (const std::system_error& e) {
        // A reader that closed its end of the pipe wants no more: end quietly, as filters do.
        if (e.code() != std::errc::broken_pipe)
            Say(err, e.what());
        return GenExit::FileError;
    } catch (const std::bad_alloc&) {
        Say(err, "out of memory");
        return GenExit::FileError;
    } catch (const std::exception& e) {
        Say(err, e.what());
        return GenExit::FileError;
    }
}
