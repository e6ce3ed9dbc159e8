/*
 * Carries refusals in the same std::error_code as errno failures and turns either into the
 * window's text. make_error_code ties a FileRefusal to one shared category object, and ReasonText
 * recognises refusals by that category before it considers errno values. A new refusal needs its
 * text in both switches.
 */
#include "storage/FileErrors.h"

#include <cerrno>

namespace storage {

namespace {

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "kuiretto file"; }
    std::string message(int value) const override
    {
        switch (static_cast<FileRefusal>(value)) {
        case FileRefusal::NotRegularFile:
            return "not a regular file";
        case FileRefusal::TooLarge:
            return "too large for a settings file (more than 1 MiB)";
        case FileRefusal::ForeignLink:
            return "a link that another user put in a shared folder is not followed";
        case FileRefusal::ForeignFile:
            return "a file that another user put in a shared folder is not written";
        case FileRefusal::Replaced:
            return "it was replaced by something else while it was being opened";
        }
        // Reached only by a number that matches no enumerator.
        return "refused";
    }
};

std::string RefusalText(FileRefusal refusal)
{
    switch (refusal) {
    case FileRefusal::NotRegularFile:
        return "通常のﾌｧｲﾙではありません。";
    case FileRefusal::TooLarge:
        return "設定ﾌｧｲﾙとしては大きすぎます。(1MB超)";
    case FileRefusal::ForeignLink:
        return "他のﾕｰｻﾞｰが共有ﾌｫﾙﾀﾞに置いたﾘﾝｸはたどりません。";
    case FileRefusal::ForeignFile:
        return "他のﾕｰｻﾞｰが共有ﾌｫﾙﾀﾞに置いたﾌｧｲﾙには書き込みません。";
    case FileRefusal::Replaced:
        return "開く前に別のものに置き換えられました。";
    }
    return {};
}

}  // namespace

const std::error_category& FileRefusalCategory()
{
    // Categories compare by address, so every refusal must refer to this one object.
    static const RefusalCategory category;
    return category;
}

// is_error_code_enum lets std::error_code convert from the enum through this function, so `error =
// FileRefusal::TooLarge` stores value 2 with the refusal category.
std::error_code make_error_code(FileRefusal refusal)
{
    return {static_cast<int>(refusal), FileRefusalCategory()};
}

std::string ReasonText(const std::error_code& error)
{
    // The category decides, not the number: 2 is TooLarge here but commonly ENOENT among errno
    // values.
    if (error.category() == FileRefusalCategory())
        return RefusalText(static_cast<FileRefusal>(error.value()));
    // A system_category code, as std::filesystem may give, becomes its generic errno counterpart
    // where it has one, so both kinds share the cases below.
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() == std::generic_category()) {
        switch (condition.value()) {
        case ENOSPC:
            return "ﾃﾞｨｽｸの空き容量が足りません。";
#ifdef EDQUOT
        case EDQUOT:
            return "ﾃﾞｨｽｸ使用量の上限に達しました。";
#endif
        case EACCES:
        case EPERM:
            return "ｱｸｾｽが拒否されました。";
        case EROFS:
            return "読み取り専用の場所です。";
        case ENOENT:
        case ENOTDIR:
            return "ﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。";
        case EISDIR:
            return "ﾌｫﾙﾀﾞです。";
        case EFBIG:
            return "ﾌｧｲﾙが大きすぎます。";
        case ENAMETOOLONG:
            return "ﾌｧｲﾙ名が長すぎます。";
        case ELOOP:
            return "ﾘﾝｸが多すぎます。";
        case EIO:
            return "入出力ｴﾗｰが発生しました。";
        default:
            break;
        }
    }
    // Errno values without a case and conditions outside the generic category end here.
    return "(" + error.message() + ")";
}

}  // namespace storage
