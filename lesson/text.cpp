/*
 * Checks UTF-8 and converts percent escapes. takeCharacter decodes for both printableCharacters,
 * which counts, and shortened, which cuts, so a cut falls between characters. The percent
 * functions work on single bytes and do not check UTF-8, so decoded text needs printableCharacters
 * afterwards.
 */
#include "text.h"

#include <cstdint>

namespace lesson {

namespace {

// Characters that must not reach a caption or a message: C0 and C1 controls, DEL, the line and
// paragraph separators, and the invisible marks that reorder or hide text.
bool isControl(std::uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200B || c == 0x200E
        || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)
        || c == 0xFEFF;
}

// One character from the front of the text, or nothing where the bytes are not UTF-8.
std::optional<std::uint32_t> takeCharacter(std::string_view &text)
{
    // The cast matters where char is signed: 0xC3 would otherwise be negative and miss every range
    // below.
    const auto byte = [&](std::size_t i) { return std::uint8_t(text[i]); };
    // The text must not be empty; both callers test that first.
    const std::uint8_t first = byte(0);
    int length = 0;
    std::uint32_t c = 0;
    std::uint32_t smallest = 0;
    if (first < 0x80) {
        length = 1;
        c = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        c = first & 0x1F;
        smallest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        c = first & 0x0F;
        smallest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        c = first & 0x07;
        smallest = 0x10000;
    } else
        return std::nullopt;
    // Must precede the loop, which would otherwise read past the end of a truncated character.
    if (text.size() < std::size_t(length))
        return std::nullopt;
    // Each following byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Refuses what the byte patterns alone let through: E0 80 80 gives 0, below 0x800, and F4 90
    // 80 80 gives 0x110000.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    // The view moves only on success.
    text.remove_prefix(length);
    return c;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool keptAsItIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || std::string_view("-._~,:!?@/").find(c) != std::string_view::npos;
}

} // namespace

std::optional<int> printableCharacters(std::string_view text)
{
    int count = 0;
    while (!text.empty()) {
        const std::optional<std::uint32_t> c = takeCharacter(text);
        if (!c || isControl(*c))
            return std::nullopt;
        ++count;
    }
    return count;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must exist: "%41" at the very end passes, "%4" does not.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += char(high * 16 + low);
        // Steps over the digits, so the result is not decoded again: "%2541" gives "%41".
        i += 2;
    }
    return decoded;
}

std::string percentEncoded(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (keptAsItIs(c)) {
            encoded += c;
            continue;
        }
        // Unsigned, so that the shift gives an index from 0 to 15; 0xE9 becomes "%E9".
        const auto byte = std::uint8_t(c);
        encoded += '%';
        encoded += digits[byte >> 4];
        encoded += digits[byte & 0x0F];
    }
    return encoded;
}

std::string shortened(std::string_view text)
{
    constexpr int shownCharacters = 24;
    std::string_view rest = text;
    for (int i = 0; i < shownCharacters && !rest.empty(); ++i) {
        if (!takeCharacter(rest))
            return "...";
    }
    // Text of exactly 24 characters ends here too, whole and without dots.
    if (rest.empty())
        return std::string(text);
    // The difference in sizes is the bytes taken: 25 characters of two bytes keep 48.
    return std::string(text.substr(0, text.size() - rest.size())) + "...";
}

} // namespace lesson
