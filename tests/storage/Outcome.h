#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/RecordedMessages.h"

// A file operation either succeeded without a word (an empty `message`) or failed after
// showing exactly `message`.
inline void ExpectOutcome(int result, const RecordedMessages& recorded, const std::string& message)
{
    if (message.empty()) {
        EXPECT_EQ(result, 1);
        EXPECT_THAT(recorded.messages, testing::IsEmpty());
    } else {
        EXPECT_EQ(result, -1);
        EXPECT_THAT(recorded.messages, testing::ElementsAre(message));
    }
}
