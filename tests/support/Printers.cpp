#include "tests/support/Printers.h"

namespace series {

void PrintTo(const SERIES_SETTING& s, std::ostream* os)
{
    *os << "{Radix " << s.Radix << ", Start_No " << s.Start_No << ", Count " << s.Count << ", Increment " << s.Increment
        << ", Prefix '" << s.Prefix_Str << "', Suffix '" << s.Suffix_Str << "', Padding " << s.Padding << ", Digits "
        << s.Digits << ", SubAdd_Enable " << s.SubAdd_Enable << ", SubAdd_Padding " << s.SubAdd_Padding
        << ", Delimiter '" << s.SubAdd_Delimiter << "', SubAdd_Count " << s.SubAdd_Count << "}";
}

}  // namespace series

namespace storage {

void PrintTo(const SCREEN_VALUES& v, std::ostream* os)
{
    *os << "{StoreIndex " << v.StoreIndex << ", Radix " << v.ScrRadix << ", StartNo " << v.ScrStartNo << ", Count "
        << v.ScrCount << ", Increment " << v.ScrIncrement << ", PrefixOn " << v.ScrPrefixOn << ", Prefix '"
        << v.ScrPrefix << "', SuffixOn " << v.ScrSuffixOn << ", Suffix '" << v.ScrSuffix << "', Padding "
        << v.ScrPadding << ", Digits " << v.ScrDigits << ", SubAddOn " << v.ScrSubAddOn << ", SubAddPadding "
        << v.ScrSubAddPadding << ", Delimiter '" << v.ScrSubAddDelimiter << "', SubAddCount " << v.ScrSubAddCount
        << "}";
}

void PrintTo(const WindowState& state, std::ostream* os)
{
    *os << "{place ";
    if (state.place)
        *os << state.place->left << ", " << state.place->top;
    else
        *os << "none";
    *os << ", expanded " << state.expanded << ", list area " << state.listArea << "}";
}

void PrintTo(const ListPreset& p, std::ostream* os)
{
    *os << "{[" << p.name << "] about '" << p.about << "', header";
    for (const std::string& line : p.header)
        *os << " '" << line << "'";
    *os << ", template '" << p.templateText.value_or("(none)") << "', columns "
        << (p.columns ? std::to_string(*p.columns) : "(none)") << ", join '" << p.join.value_or("(none)")
        << "', encoding " << (p.encoding ? NameOf(*p.encoding) : "(none)") << ", eol "
        << (p.lineEnd ? (*p.lineEnd == "\n" ? "lf" : "crlf") : "(none)") << "}";
}

void PrintTo(const ListOptions& o, std::ostream* os)
{
    *os << "{binary " << o.binary << ", lower " << o.lowercase << ", sub radix " << o.subRadix << ", sub start "
        << o.subStart << ", repeat " << o.repeat << ", end " << (o.useEnd ? "on" : "off") << " '" << o.endText
        << "', template '" << o.templateText << "', header";
    for (const std::string& line : o.header)
        *os << " '" << line << "'";
    *os << ", columns " << o.columns << ", join '" << o.join.value_or("(none)") << "', preset '" << o.preset
        << "', encoding " << (o.encoding ? NameOf(*o.encoding) : "(none)") << ", eol " << (o.lfLineEnds ? "lf" : "crlf")
        << "}";
}

}  // namespace storage
