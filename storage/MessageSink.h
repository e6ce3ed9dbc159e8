#pragma once

#include <string>

namespace storage {

// Where the file readers and writers report to the user: the window shows a modal
// notice, the command line prints to standard error, tests record.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace storage
