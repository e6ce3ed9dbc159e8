#include "tests/app/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <utility>


void PrintTo(const Box& box, std::ostream* os)
{
    static const char* const kKinds[] = {"Notice", "OkCancel", "YesNoCancel", "Error", "OpenFile", "SaveFile", "Text"};
    *os << kKinds[box.kind] << "(" << ::testing::PrintToString(box.text);
    if (!box.caption.empty())
        *os << ", " << ::testing::PrintToString(box.caption);
    *os << ")";
}

namespace {

// The next scripted answer to `asked`; none left fails the test and gives `cancel`.
template <class Answer>
Answer Take(std::deque<Answer>& script, const Box& asked, Answer cancel)
{
    if (script.empty()) {
        ADD_FAILURE() << "unexpected " << ::testing::PrintToString(asked);
        return cancel;
    }
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
}

}  // namespace

void ScriptedDialogs::Show(Box box)
{
    shown.push_back(box);
    if (whileShown)
        whileShown(box);
}

BoxAnswer ScriptedDialogs::Answer(const Box& question)
{
    Show(question);
    return Take(answers, question, BoxAnswer::Cancel);
}

std::optional<std::string> ScriptedDialogs::FileName(const Box& dialog)
{
    Show(dialog);
    return Take(fileNames, dialog, std::optional<std::string>());
}

void ScriptedDialogs::Notice(const std::string& text) { Show({Box::Notice, text, ""}); }

BoxAnswer ScriptedDialogs::AskOkCancel(const std::string& text, const std::string& caption)
{
    return Answer({Box::OkCancel, text, caption});
}

BoxAnswer ScriptedDialogs::AskYesNoCancel(const std::string& text, const std::string& caption)
{
    return Answer({Box::YesNoCancel, text, caption});
}

void ScriptedDialogs::Error(const std::string& text) { Show({Box::Error, text, ""}); }

std::optional<std::string> ScriptedDialogs::AskText(const std::string& text, const std::string& caption,
                                                    const std::string&)
{
    const Box question{Box::Text, text, caption};
    Show(question);
    return Take(texts, question, std::optional<std::string>());
}

std::optional<std::string> ScriptedDialogs::OpenFileName(const std::string& filter, const std::string& defaultSuffix)
{
    return FileName({Box::OpenFile, filter, defaultSuffix});
}

std::optional<std::string> ScriptedDialogs::SaveFileName(const std::string& filter, const std::string& defaultSuffix)
{
    return FileName({Box::SaveFile, filter, defaultSuffix});
}

std::optional<TypedFileName> ScriptedDialogs::SaveTypedFileName(const std::vector<std::string>& filters,
                                                                const std::string& defaultSuffix,
                                                                const TypedFileName& offered)
{
    std::string joined;
    for (const std::string& filter : filters)
        joined += (joined.empty() ? "" : ";;") + filter;
    suggested.push_back(offered);
    std::optional<std::string> name = FileName({Box::SaveFile, joined, defaultSuffix});
    std::size_t type = offered.type;
    if (!fileTypes.empty()) {
        type = fileTypes.front();
        fileTypes.pop_front();
    }
    if (!name)
        return std::nullopt;
    return TypedFileName{*std::move(name), type};
}
