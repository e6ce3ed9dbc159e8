#pragma once

#include <string>
#include <vector>

#include "storage/MessageReceiver.h"

// Keeps every message the files show, in order.
class RecordedMessages : public storage::MessageReceiver {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }

    std::vector<std::string> messages;
};
