#include "GenRun.h"

#include <exception>
#include <ostream>

#include "BaseSetting.h"
#include "CliHost.h"
#include "GenSetting.h"
#include "IntegerText.h"
#include "OutputFile.h"
#include "SeriesGenerator.h"
#include "StreamSink.h"

namespace {

constexpr const char* kProgram = "kuiretto-gen: ";

int Refuse(const CliHost& host, std::ostream& err)
{
    // The count check is the one check without a message of its own.
    if (host.Messages().empty())
        err << kProgram << "--count must not be 0\n";
    for (const std::string& message : host.Messages())
        err << message << '\n';
    return GenExit::Refused;
}

// The file readers' messages, printed as they come.
class ErrorStreamSink : public MessageSink {
public:
    explicit ErrorStreamSink(std::ostream& err) : err_(err) {}
    void ShowMessage(const std::string& text) override { err_ << text << '\n'; }

private:
    std::ostream& err_;
};

int Generate(const GenOptions& options, std::ostream& err)
{
    ErrorStreamSink messages(err);
    SERIES_SETTING setting = SettingFromOptions(options, BaseSetting(options, messages));
    CliHost host(setting, options.fixWidth);
    // Checked interactively even for a preview, to have the check's message to print.
    if (!CheckSetting(setting, true, host))
        return Refuse(host, err);

    // Opened only now, so a refused setting leaves an existing file alone.
    OutputFile output(options.output);
    StreamSink sink(output.Fd(), output.Name());
    SeriesOutcome outcome;
    do {
        outcome = GenerateSeries(setting, !options.preview, host, sink);
    } while (outcome == SeriesOutcome::Retry);
    if (outcome != SeriesOutcome::Written)
        return Refuse(host, err);
    sink.Flush();
    output.Close();
    return GenExit::Ok;
}

}  // namespace

int RunGen(const GenOptions& options, std::ostream& err)
{
    try {
        return Generate(options, err);
    } catch (const EConvertError& e) {
        err << e.what() << '\n';
        return GenExit::Refused;
    } catch (const UnreadableSettings&) {
        return GenExit::Refused;
    } catch (const UnencodableText& e) {
        err << kProgram << e.what() << '\n';
        return GenExit::Refused;
    } catch (const std::exception& e) {
        err << kProgram << e.what() << '\n';
        return GenExit::Failed;
    }
}
