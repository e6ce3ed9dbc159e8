#include "series/FieldCopies.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>

#include "series/Invariant.h"
#include "series/SaturatingMath.h"

namespace series {

namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The digits of a source that counts up a copy by one digit of its step (the number, a
// value field or a count), all of them held in the last bytes of a word, the others 0:
// the copies take them from here, and the cursor catches up once they are written.
struct CountingDigits {
    uint64_t digits;
    uint64_t raises;  // steps before the raised digit carries
    uint64_t raise;   // what a step adds to the word: `by` at `position`
    unsigned by;
    int position;
    const char* characters;  // the base's digits or letters
    unsigned base;
    char top;        // the last digit or letter, after which a carry runs
    char bottom;     // what the carry leaves behind it
    char afterNine;  // what follows 9: the next hexadecimal digit, or nothing

    CountingDigits(const NumberStyle& style, DigitRaise step, const char* digitsEnd, uint64_t mask)
        : by(step.by), position(step.position), base(style.base)
    {
        characters = style.base == kLetterBase ? LetterCharacters(style) : DigitCharacters(style);
        raise = uint64_t{by} << ShiftOf(position);
        top = characters[style.base - 1];
        bottom = characters[0];
        afterNine = style.base == 16 ? characters[10] : '\0';
        std::memcpy(&digits, digitsEnd - sizeof digits, sizeof digits);
        digits &= mask;
        MeasureRaises<false>();
    }

    static constexpr int ShiftOf(int fromLast) { return kLittleEndian ? 56 - 8 * fromLast : 8 * fromLast; }
    char At(int fromLast) const { return static_cast<char>(digits >> ShiftOf(fromLast)); }

    // Hexadecimal letters do not follow 9 in the character set, so 9 ends a run too.
    // kByOne: the last digit is raised by one, as in most lists.
    template <bool kByOne>
    void MeasureRaises()
    {
        const char raised = At(kByOne ? 0 : position);
        const auto room = static_cast<uint64_t>((raised <= '9' && top > '9' ? '9' : top) - raised);
        raises = kByOne ? room : room / by;
    }
    // `steps` steps, all but the last within `raises`: the raised digit moved, then
    // carried as far as it must. The caller keeps the steps within the digits' shape, so
    // no carry runs past the first digit.
    template <bool kByOne>
    void Step(uint64_t steps)
    {
        if (raises >= steps) {
            raises -= steps;
            digits += kByOne ? steps << ShiftOf(0) : steps * raise;
            return;
        }
        digits += kByOne ? raises << ShiftOf(0) : raises * raise;
        if (!kByOne) {
            StepByDigit();
            return;
        }
        for (int k = 0;; ++k) {
            const char c = At(k);
            if (c != top) {
                const char next = c == '9' && afterNine != 0 ? afterNine : static_cast<char>(c + 1);
                digits += static_cast<uint64_t>(static_cast<unsigned char>(next - c)) << ShiftOf(k);
                break;
            }
            digits -= static_cast<uint64_t>(static_cast<unsigned char>(top - bottom)) << ShiftOf(k);
        }
        MeasureRaises<true>();
    }
    // One step past a run of raises, in a base of digits: `by` added at `position`, and
    // a carry of one to the digits before it.
    void StepByDigit()
    {
        unsigned add = by;
        for (int k = position;; ++k) {
            const unsigned sum = DigitValueOf(At(k)) + add;
            const unsigned carry = sum >= base ? 1 : 0;
            const uint64_t digit = static_cast<unsigned char>(characters[sum - carry * base]);
            digits = (digits & ~(uint64_t{0xFF} << ShiftOf(k))) | digit << ShiftOf(k);
            if (carry == 0)
                break;
            add = 1;
        }
        MeasureRaises<false>();
    }
};

// A place's word in a copy: the digits of its source with the bytes before them.
struct PlaceWord {
    // Where the word goes from the start of the copy: digits near its start have it
    // begin up to a word before it, in the copy before or the buffer's headroom.
    std::ptrdiff_t at;
    uint32_t source;
    uint64_t around;
    uint64_t raise;  // its source's
};

constexpr uint64_t kRaiseLast = uint64_t{1} << CountingDigits::ShiftOf(0);

// Writes `copies` copies of the places' words from `to`, a copy every `size` bytes, every
// word raised by its source's raise after each copy (the last digit by one, when
// kByOne); returns the end. The words are held in registers where there are few of them.
template <std::size_t kWords, bool kByOne>
char* PutRaisedWords(char* to, const PlaceWord* places, const CountingDigits* sources, std::size_t size,
                     uint64_t copies)
{
    std::ptrdiff_t at[kWords];
    uint64_t words[kWords];
    uint64_t raises[kWords];
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kWords; ++i) {
        at[i] = places[i].at;
        words[i] = sources[places[i].source].digits | places[i].around;
        raises[i] = kByOne ? kRaiseLast : places[i].raise;
    }
    for (uint64_t copy = 0; copy < copies; ++copy) {
#pragma GCC unroll 8
        for (std::size_t i = 0; i < kWords; ++i) {
            const uint64_t word = words[i];
            std::memcpy(to + at[i], &word, sizeof word);
            words[i] = word + (kByOne ? kRaiseLast : raises[i]);
        }
        to += size;
    }
    return to;
}

template <bool kByOne>
char* PutRaisedWords(char* to, const std::vector<PlaceWord>& places, const CountingDigits* sources, std::size_t size,
                     uint64_t copies)
{
    switch (places.size()) {
    case 1:
        return PutRaisedWords<1, kByOne>(to, places.data(), sources, size, copies);
    case 2:
        return PutRaisedWords<2, kByOne>(to, places.data(), sources, size, copies);
    case 3:
        return PutRaisedWords<3, kByOne>(to, places.data(), sources, size, copies);
    case 4:
        return PutRaisedWords<4, kByOne>(to, places.data(), sources, size, copies);
    default:
        for (uint64_t copy = 0; copy < copies; ++copy) {
            for (const PlaceWord& place : places) {
                const uint64_t word = (sources[place.source].digits | place.around) + copy * place.raise;
                std::memcpy(to + place.at, &word, sizeof word);
            }
            to += size;
        }
        return to;
    }
}

// Writes the copies from `copies` to `last` from `to`, run by run: the words raised while
// no digit carries, then every source stepped past its carry. Returns the end.
template <bool kByOne>
char* PutRaisedRuns(char* to, const std::vector<PlaceWord>& words, CountingDigits* firstDigits,
                    CountingDigits* endDigits, std::size_t size, uint64_t& copies, uint64_t last)
{
    while (copies < last) {
        // The copies in which every raised digit is only raised, and the one after them,
        // after which some carry.
        uint64_t raised = last - copies - 1;
        for (const CountingDigits* source = firstDigits; source != endDigits; ++source)
            raised = std::min(raised, source->raises);
        to = PutRaisedWords<kByOne>(to, words, firstDigits, size, raised + 1);
        copies += raised + 1;
        if (copies == last)
            break;
        for (CountingDigits* source = firstDigits; source != endDigits; ++source)
            source->Step<kByOne>(raised + 1);
    }
    return to;
}

}  // namespace

FieldCopies::FieldCopies(const ValueBlock& block, ValueTexts& texts, std::vector<CountCursor>& counts,
                         int64_t entriesPerValue)
    : block_(block), texts_(texts), counts_(counts), entriesPerValue_(entriesPerValue)
{
    sources_.reserve(1 + texts.fields.size() + counts.size());
    const auto addSource = [this](const NumberPieces& text) {
        sources_.push_back({text.buffer + NumberPieces::kMaxDigits, text.digitCount});
    };
    addSource(texts.number.Text());
    for (const NumberCursor& field : texts.fields)
        addSource(field.Text());
    for (const CountCursor& count : counts)
        addSource(count.Text());
}

template <bool kInPlace>
void FieldCopies::PutPlaces(CopyRun& run, int64_t until)
{
    // Held in locals: the stores of characters could otherwise change any member.
    const std::size_t size = block_.text.size();
    const char* const block = block_.text.data();
    const DigitSource* const sources = sources_.data();
    const DigitPlace* const firstValue = block_.valuePlaces.data();
    const DigitPlace* const endValue = firstValue + block_.valuePlaces.size();
    const int64_t entries = counts_.empty() ? 0 : entriesPerValue_;
    const std::size_t perEntry = counts_.empty() ? 0 : block_.countPlaces.size() / static_cast<std::size_t>(entries);
    const DigitPlace* const firstCount = block_.countPlaces.data();
    CountCursor* const countsBegin = counts_.data();
    CountCursor* const countsEnd = countsBegin + counts_.size();
    NumberCursor& number = texts_.number;
    NumberCursor* const fieldsBegin = texts_.fields.data();
    NumberCursor* const fieldsEnd = fieldsBegin + texts_.fields.size();
    char* to = run.at;
    char* laidOut = run.laidOutEnd;
    int64_t copies = run.done;
    bool kept = run.onlyDigits;
    while (copies < until && kept) {
        if (!kInPlace) {
            std::memcpy(to, block, size);
            if (to == laidOut)
                laidOut += size;
        }
        for (const DigitPlace* place = firstValue; place != endValue; ++place)
            PutDigits<kInPlace>(to, *place, sources[place->source]);
        const DigitPlace* place = firstCount;
        for (int64_t entry = 0; entry < entries; ++entry) {
            for (const DigitPlace* const end = place + perEntry; place != end; ++place)
                PutDigits<kInPlace>(to, *place, sources[place->source]);
            for (CountCursor* count = countsBegin; count != countsEnd; ++count)
                kept = count->Step() && kept;
        }
        to += size;
        ++copies;
        kept = number.Step() && kept;
        for (NumberCursor* field = fieldsBegin; field != fieldsEnd; ++field)
            kept = field->Step() && kept;
    }
    run.at = to;
    run.laidOutEnd = laidOut;
    run.done = copies;
    run.onlyDigits = kept;
}

void FieldCopies::PutInPlace(CopyRun& run, int64_t until)
{
    PutPlaces<true>(run, until);
}

void FieldCopies::LayDown(CopyRun& run, int64_t until)
{
    PutPlaces<false>(run, until);
}

bool FieldCopies::TakesWords() const
{
    if (!block_.everyPlaceAWord)
        return false;
    // Every source with places must raise one of its digits a copy.
    const auto raisesOwnDigit = [](const auto& cursor) {
        const std::optional<DigitRaise> raise = cursor.Raise();
        return raise && static_cast<std::size_t>(raise->position) < cursor.Text().digitCount;
    };
    return std::all_of(counts_.begin(), counts_.end(), raisesOwnDigit) &&
           std::all_of(block_.valuePlaces.begin(), block_.valuePlaces.end(), [&](const DigitPlace& place) {
               return raisesOwnDigit(place.source == 0 ? texts_.number : texts_.fields[place.source - 1]);
           });
}

void FieldCopies::PutWords(CopyRun& run, int64_t until)
{
    const int64_t done = run.done;
    // The sources: the number, the value fields, the counts.
    std::vector<NumberCursor*> numbers{&texts_.number};
    for (NumberCursor& field : texts_.fields)
        numbers.push_back(&field);
    const auto textOf = [&](std::size_t source) -> const NumberPieces& {
        return source < numbers.size() ? numbers[source]->Text() : counts_[source - numbers.size()].Text();
    };
    const auto styleOf = [&](std::size_t source) -> const NumberStyle& {
        return source < numbers.size() ? numbers[source]->Style() : counts_[source - numbers.size()].Style();
    };
    const auto raiseOf = [&](std::size_t source) {
        return *(source < numbers.size() ? numbers[source]->Raise() : counts_[source - numbers.size()].Raise());
    };

    // The copies stop before a source changes its shape.
    uint64_t last = kSaturated;
    const auto shapeLimit = [&](uint64_t steps) {
        if (steps < kSaturated - static_cast<uint64_t>(done))
            last = std::min(last, static_cast<uint64_t>(done) + steps + 1);
    };
    for (const NumberCursor* number : numbers)
        shapeLimit(number->StepsInShape());
    for (const CountCursor& count : counts_)
        shapeLimit(count.StepsInShape());
    const uint64_t inShape = last;
    last = std::min(last, static_cast<uint64_t>(until));

    // The digits of the sources that have places; the others only catch up at the end.
    std::vector<CountingDigits> digits;
    std::vector<std::size_t> digitsOf(numbers.size() + counts_.size(), SIZE_MAX);
    std::vector<PlaceWord> words;
    bool byOne = true;  // every source raises its last digit by one, as most lists do
    for (const DigitPlace& place : block_.wordPlaces) {
        std::size_t& index = digitsOf[place.source];
        if (index == SIZE_MAX) {
            index = digits.size();
            const NumberPieces& text = textOf(place.source);
            digits.emplace_back(styleOf(place.source), raiseOf(place.source), text.buffer + NumberPieces::kMaxDigits,
                                DigitsMask(text.digitCount));
            byOne = byOne && digits.back().raise == kRaiseLast;
        }
        // The first copy's word may begin before the buffer, in its headroom.
        KUIRETTO_ASSERT(place.store.back <= OutputBuffer::kHeadroom);
        words.push_back({static_cast<std::ptrdiff_t>(place.start) - static_cast<std::ptrdiff_t>(place.store.back),
                         static_cast<uint32_t>(index), place.store.around, digits[index].raise});
    }

    const std::size_t size = block_.text.size();
    char* to = run.at;
    const auto first = static_cast<uint64_t>(done);
    uint64_t copies = first;
    CountingDigits* const firstDigits = digits.data();
    CountingDigits* const endDigits = firstDigits + digits.size();
    to = byOne ? PutRaisedRuns<true>(to, words, firstDigits, endDigits, size, copies, last)
               : PutRaisedRuns<false>(to, words, firstDigits, endDigits, size, copies, last);
    // The cursors take the steps their digits took.
    const uint64_t steps = copies - first;
    for (NumberCursor* number : numbers)
        number->Skip(steps);
    for (CountCursor& count : counts_)
        count.Skip(steps);
    run.at = to;
    run.done = static_cast<int64_t>(copies);
    run.onlyDigits = copies < inShape;
}

}  // namespace series
