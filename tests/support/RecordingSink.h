#pragma once

#include <string>
#include <vector>

#include "MessageSink.h"

// Keeps every message the files show, in order.
class RecordingSink : public storage::MessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> messages;
};
