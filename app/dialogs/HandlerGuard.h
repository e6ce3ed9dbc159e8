#pragma once

#include <functional>
#include <string>

class Dialogs;

// The error box's text for an exception's message: a full stop is added unless
// the message already ends with one.
std::string ErrorBoxText(const std::string& message);

// Runs one event handler so that no exception ever reaches Qt: a failure ends
// the handler, is shown in the error box, and the event loop goes on.
void RunHandler(Dialogs& dialogs, const std::function<void()>& handler) noexcept;
