#include "app/widgets/EditText.h"

#include <algorithm>

#include "storage/Cp932.h"
#include "storage/TokenReader.h"

using storage::IsTokenSpace;

namespace {

bool HasBlankInside(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsTokenSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsTokenSpace).base();
    return first < last && std::any_of(first, last, IsTokenSpace);
}

}  // namespace

std::string Cp932Text(const QString& text)
{
    const std::string utf8 = text.toStdString();
    std::string cp932;
    return storage::Utf8ToCp932(utf8, cp932) ? cp932 : utf8;
}

bool Cp932Holds(const QString& text)
{
    std::string cp932;
    return storage::Utf8ToCp932(text.toStdString(), cp932);
}

EditTextValidator::EditTextValidator(int maxBytes, Blanks blanks, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), blanks_(blanks)
{
}

QValidator::State EditTextValidator::validate(QString& input, int&) const
{
    const std::string utf8 = input.toStdString();
    std::string cp932;
    if (!storage::Utf8ToCp932(utf8, cp932))
        return Invalid;
    if (maxBytes_ > 0 && cp932.size() > static_cast<std::size_t>(maxBytes_))
        return Invalid;
    if (blanks_ == Blanks::OnlyAtTheEnds && HasBlankInside(utf8))
        return Invalid;
    return Acceptable;
}
