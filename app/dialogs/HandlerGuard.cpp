#include "app/dialogs/HandlerGuard.h"

#include <exception>

#include "app/dialogs/Dialogs.h"

std::string ErrorBoxText(const std::string& message)
{
    if (message.empty() || message.back() == '.')
        return message;
    return message + ".";
}

namespace {

void ShowFailure(Dialogs& dialogs, const char* message) noexcept
{
    try {
        dialogs.Error(ErrorBoxText(message));
    } catch (...) {
        // Nothing is left to tell the user with; the event loop must go on regardless.
    }
}

}  // namespace

void RunHandler(Dialogs& dialogs, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowFailure(dialogs, e.what());
    } catch (...) {
        ShowFailure(dialogs, "予期しないｴﾗｰが発生しました");
    }
}
