#include "EditText.h"

#include "Cp932.h"

std::string Cp932Text(const QString& text)
{
    const std::string utf8 = text.toStdString();
    std::string cp932;
    return Utf8ToCp932(utf8, cp932) ? cp932 : utf8;
}

EditTextValidator::EditTextValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State EditTextValidator::validate(QString& input, int&) const
{
    std::string cp932;
    if (!Utf8ToCp932(input.toStdString(), cp932))
        return Invalid;
    if (maxBytes_ > 0 && cp932.size() > static_cast<std::size_t>(maxBytes_))
        return Invalid;
    return Acceptable;
}
