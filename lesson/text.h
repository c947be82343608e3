#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text a lesson is made of: UTF-8 checked strictly, since it comes from anywhere, and
// percent-encoding as a link's fragment needs it.
namespace lesson {

/// the number of characters of well-formed UTF-8 text that holds no control character, or
/// nothing where the bytes are not that (overlong forms, surrogates and stray bytes included)
std::optional<int> printableCharacters(std::string_view text);

/// the bytes the %XX escapes stand for, or nothing where a "%" is not followed by two
/// hexadecimal digits; every other byte stands for itself
std::optional<std::string> percentDecoded(std::string_view text);

/// every byte but ASCII letters, digits and "-._~,:!?@/" as %XX, so that the text holds no
/// space, "&", "=", "#", "%" or ";" of its own (the last a list's separator to many tools)
std::string percentEncoded(std::string_view text);

/// the text's first few characters, with "..." where it had more; the text is UTF-8
std::string shortened(std::string_view text);

} // namespace lesson
