#include "series/LineAssembly.h"

namespace series {

LineTails::LineTails(const ListLayout& layout)
    : setting_(layout.setting), subIndexes_(layout.subIndexes), subStart_(layout.subStart)
{
    constexpr std::size_t kCacheBytes = 4 << 20;
    offsets_.push_back(0);
    for (int32_t i = 0; i < layout.linesPerValue && text_.size() < kCacheBytes; ++i) {
        AppendTail(text_, i);
        offsets_.push_back(text_.size());
    }
}

std::string_view LineTails::Get(int32_t index, std::string& scratch) const
{
    if (index < Cached())
        return std::string_view(text_).substr(offsets_[index], offsets_[index + 1] - offsets_[index]);
    scratch.clear();
    AppendTail(scratch, index);
    return scratch;
}

std::string_view LineTails::SubIndexIn(std::string_view tail) const
{
    if (!setting_.SubAdd_Enable)
        return {};
    const std::size_t delimiter = setting_.SubAdd_Delimiter.size();
    return tail.substr(delimiter, tail.size() - delimiter - setting_.Suffix_Str.size());
}

void LineTails::AppendTail(std::string& out, int32_t index) const
{
    if (setting_.SubAdd_Enable)
        out += FormatSubAddress(setting_, subStart_ + index, subIndexes_);
    out += setting_.Suffix_Str;
}

ValueTexts::ValueTexts(const ListLayout& layout)
    : number(layout.numbers, layout.setting.Increment), fieldsOf_(&layout.line.values)
{
    for (const LineTemplate::ValueField& field : layout.line.values)
        fields.emplace_back(field.style, field.StepOf(layout.setting.Increment));
}

void ValueTexts::Set(int32_t value)
{
    number.Set(value);
    for (std::size_t slot = 0; slot < fields.size(); ++slot)
        fields[slot].Set((*fieldsOf_)[slot].Of(value));
}

}  // namespace series
