/*
 * Turns text into a Lesson, or into the first Problem met. readLesson bounds the size, trims with
 * lessonPart, checks the characters and cuts the rest into pairs. The version is judged before the
 * other keys, so a text of a newer form is told as newer and not as one with an unknown key. Each
 * value then goes to readPosition or readText, which write to the lesson only once the value has
 * passed.
 */
#include "lesson/reader.h"

#include "text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace lesson {

namespace {

// Both are views into the text given to readLesson, still percent-encoded, so a pair must not
// outlive that text.
struct Pair
{
    std::string_view key;
    std::string_view value;
};

// Key and value are copied as strings, so a Problem stays valid after the text it quotes is gone.
Problem problem(Fault fault, std::string_view key = {}, std::string_view value = {})
{
    return {fault, shortened(key), shortened(value)};
}

// A lesson's fields: the sliders' positions in their order, then the version and the texts.
constexpr std::size_t versionField = sliderKeys.size();
constexpr std::size_t titleField = versionField + 1;
constexpr std::size_t instructionsField = titleField + 1;
// Sizes the seen flags in readLesson, so it must stay one past the last field.
constexpr std::size_t fieldCount = instructionsField + 1;

// A slider's result is also its index in sliderKeys and lesson.positions. Keys are compared as
// written, with no decoding and no folding of case.
std::optional<std::size_t> fieldOf(std::string_view key)
{
    for (std::size_t i = 0; i < sliderKeys.size(); ++i) {
        if (sliderKeys[i].key == key)
            return i;
    }
    if (key == versionKey)
        return versionField;
    if (key == titleKey)
        return titleField;
    if (key == instructionsKey)
        return instructionsField;
    return std::nullopt;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What of a file or a link is the lesson: without a byte-order mark, the white space and line
// breaks an editor leaves around it, a link's address or a fragment's "#".
std::string_view lessonPart(std::string_view text)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // The mark has to be gone by now: isBlank does not know its bytes and would stop at it.
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.starts_with("http://") || text.starts_with("https://")) {
        const std::size_t fragment = text.find('#');
        // A link without a fragment becomes empty text, which readLesson tells as Empty.
        text = fragment == std::string_view::npos ? std::string_view() : text.substr(fragment);
    }
    if (text.starts_with('#'))
        text.remove_prefix(1);
    return text;
}

std::optional<Problem> splitPairs(std::string_view text, std::vector<Pair> &pairs)
{
    while (!text.empty()) {
        // Without a further "&", find gives npos and min makes it the text's end.
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view part = text.substr(0, end);
        // Takes the "&" along, but no more than there is: "a=1&b=2" loses 4 characters, then the
        // last 3.
        text.remove_prefix(std::min(end + 1, text.size()));
        // An empty part, as a doubled or trailing "&" leaves, holds nothing.
        if (part.empty())
            continue;
        // The first "=" divides, so "a=b=c" has the value "b=c"; an empty key or value passes here
        // and is judged later.
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return problem(Fault::NotAPair, part);
        pairs.push_back({part.substr(0, equals), part.substr(equals + 1)});
    }
    return std::nullopt;
}

// A whole number written with digits alone, or with a minus sign before them; at most a few
// digits, since nothing longer is within any range.
std::optional<int> wholeNumber(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    // Nine digits give at most 999999999, which a 32-bit int holds, so the sum below cannot
    // overflow. Leading zeros count as digits.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return negative ? -number : number;
}

std::optional<Problem> readVersion(const std::vector<Pair> &pairs)
{
    // Finds the version wherever it stands among the pairs; a second one is left for readLesson to
    // refuse as repeated.
    const auto version = std::find_if(
        pairs.begin(), pairs.end(), [](const Pair &pair) { return pair.key == versionKey; });
    if (version == pairs.end())
        return problem(Fault::NotALesson);
    const std::optional<int> number = wholeNumber(version->value);
    if (!number || *number < 1)
        return problem(Fault::UnknownVersion, versionKey, version->value);
    if (*number > formVersion)
        return problem(Fault::NewerVersion, versionKey, version->value);
    return std::nullopt;
}

std::optional<Problem> readPosition(const Pair &pair, const SliderKey &slider, int &position)
{
    const model::SliderRange &range = slider.range;
    const std::optional<int> number = wholeNumber(pair.value);
    // The empty case is tested first, since *number may not be read then. In a range of 0 to 360,
    // "361" is OutOfRange and "3.5" is NotWhole.
    if (!number || *number < range.minimum || *number > range.maximum) {
        Problem wrong = problem(number ? Fault::OutOfRange : Fault::NotWhole, pair.key, pair.value);
        wrong.minimum = range.minimum;
        wrong.maximum = range.maximum;
        return wrong;
    }
    position = *number;
    return std::nullopt;
}

std::optional<Problem> readText(const Pair &pair, int largest, std::string &text)
{
    // Decoding comes before counting, so the limit is in characters: "%C3%A9" is one, not six. The
    // check is needed again because an escape such as "%0A" can bring in a control character that
    // the raw text did not show.
    const std::optional<std::string> decoded = percentDecoded(pair.value);
    if (!decoded)
        return problem(Fault::BadEscape, pair.key);
    const std::optional<int> characters = printableCharacters(*decoded);
    if (!characters)
        return problem(Fault::TextNotText, pair.key);
    if (*characters > largest) {
        Problem wrong = problem(Fault::TextTooLong, pair.key);
        wrong.maximum = largest;
        return wrong;
    }
    text = *decoded;
    return std::nullopt;
}

} // namespace

Reading readLesson(std::string_view text)
{
    if (text.size() > largestText)
        return problem(Fault::TooLarge);
    // Trimming precedes the check, which would refuse the byte-order mark and line breaks as
    // control characters.
    text = lessonPart(text);
    // Tests whether there is a count, not its size: empty text gives 0, passes, and is told as
    // Empty next.
    if (!printableCharacters(text))
        return problem(Fault::NotText);
    if (text.empty())
        return problem(Fault::Empty);

    std::vector<Pair> pairs;
    if (auto wrong = splitPairs(text, pairs))
        return *wrong;
    if (auto wrong = readVersion(pairs))
        return *wrong;

    Lesson lesson;
    std::array<bool, fieldCount> seen {};
    for (const Pair &pair : pairs) {
        const std::optional<std::size_t> field = fieldOf(pair.key);
        if (!field)
            return problem(Fault::UnknownKey, pair.key);
        // A repeated key is refused even with the same value, so no pair silently overrides
        // another.
        if (seen[*field])
            return problem(Fault::RepeatedKey, pair.key);
        seen[*field] = true;
        // Stays empty for the version, which has no branch below because readVersion has already
        // judged it.
        std::optional<Problem> wrong;
        if (*field < sliderKeys.size())
            wrong = readPosition(pair, sliderKeys[*field], lesson.positions[*field]);
        else if (*field == titleField)
            wrong = readText(pair, largestTitle, lesson.title);
        else if (*field == instructionsField)
            wrong = readText(pair, largestInstructions, lesson.instructions);
        if (wrong)
            return *wrong;
    }
    // Only the sliders are required here: the version was found earlier, and a missing title or
    // instructions leaves the Lesson's own initial value.
    for (std::size_t i = 0; i < sliderKeys.size(); ++i) {
        if (!seen[i])
            return problem(Fault::MissingKey, sliderKeys[i].key);
    }
    return lesson;
}

} // namespace lesson
