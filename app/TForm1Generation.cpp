// Generations under way: the window's messages are pumped while long lists are
// built, so every handler, a close included, can run nested inside one.
#include <QCoreApplication>
#include <QTimer>

#include <new>

#include "Dialogs.h"
#include "IntegerText.h"
#include "SeriesGenerator.h"
#include "TForm1.h"

namespace {

std::string TooLargeText(uint64_t bytes)
{
    constexpr uint64_t kMegabyte = 1000 * 1000;
    // Rounded up to whole megabytes, so the figure is never below the real size: 1,000,001 bytes
    // give (1,000,001 + 999,999) / 1,000,000 = 2, while exactly 1,000,000 give 1.
    return "ﾃﾞｰﾀが大きすぎるため作成できません。(約" + IntToStr(static_cast<int64_t>((bytes + kMegabyte - 1) / kMegabyte)) +
           "MB)\nｶｳﾝﾄを減らして下さい。";
}

}  // namespace

bool TForm1::RunGeneration(const std::function<void()>& generate)
{
    struct Frame {
        TForm1& form;
        explicit Frame(TForm1& f) : form(f) { ++form.generations_; }
        ~Frame()
        {
            // Runs on every way out, exceptions included. Only the outermost frame brings the
            // count to 0, so a nested generation leaves the request set and the ones around it
            // stop too. The close is queued, not called here, because the generation's callers are
            // still on the stack.
            if (--form.generations_ == 0 && form.closeRequested_) {
                form.closeRequested_ = false;
                QTimer::singleShot(0, &form, &QWidget::close);
            }
        }
    } frame(*this);
    try {
        generate();
        return true;
    } catch (const GenerationStopped&) {
        return false;
    } catch (const SeriesTooLarge& e) {
        dialogs_.Error(TooLargeText(e.Bytes()));
        return false;
    } catch (const std::bad_alloc&) {
        dialogs_.Error("ﾒﾓﾘが不足しているため作成できません。");
        return false;
    }
}

void TForm1::ProcessMessages()
{
    QCoreApplication::processEvents();
    // Thrown through the generator up to RunGeneration, which turns it into false without a
    // message.
    if (closeRequested_)
        throw GenerationStopped{};
}
