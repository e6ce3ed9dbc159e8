#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include "SeriesHost.h"

void PrintTo(const Box& box, std::ostream* os)
{
    static const char* const kKinds[] = {"Notice", "OkCancel", "YesNoCancel", "Error"};
    *os << kKinds[box.kind] << "(" << ::testing::PrintToString(box.text);
    if (!box.caption.empty())
        *os << ", " << ::testing::PrintToString(box.caption);
    *os << ")";
}

void ScriptedDialogs::Show(Box box)
{
    shown.push_back(box);
    if (whileShown)
        whileShown(box);
}

int ScriptedDialogs::Answer(const Box& question)
{
    Show(question);
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << ::testing::PrintToString(question);
        return BoxAnswer::Cancel;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::Notice(const std::string& text) { Show({Box::Notice, text, ""}); }

int ScriptedDialogs::AskOkCancel(const std::string& text, const std::string& caption)
{
    return Answer({Box::OkCancel, text, caption});
}

int ScriptedDialogs::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    return Answer({Box::YesNoCancel, text, caption});
}

void ScriptedDialogs::Error(const std::string& text) { Show({Box::Error, text, ""}); }

std::optional<std::string> ScriptedDialogs::OpenFileName(const std::string& filter, const std::string&)
{
    ADD_FAILURE() << "unexpected open dialog: " << filter;
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::SaveFileName(const std::string& filter, const std::string&)
{
    ADD_FAILURE() << "unexpected save dialog: " << filter;
    return std::nullopt;
}
