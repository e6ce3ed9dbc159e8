#pragma once

#include <string>

namespace storage {

// Takes what the file readers and writers have to tell the user, one message at a time:
// the window shows each in a notice box, the command line prints it to standard error,
// tests record it. (The list's bytes go to a series::SeriesSink instead.)
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace storage
