#pragma once

#include "lesson/lesson.h"

#include <string>
#include <string_view>
#include <variant>

// Reads a lesson from untrusted text: a file a student double-clicked or a link's fragment. A
// text is a lesson only if every part of it is right; nothing is clamped, guessed or left out,
// and what is wrong is told with the key and the range it concerns.
namespace lesson {

enum class Fault {
    /// the text is longer than largestText bytes
    TooLarge,
    /// the bytes are not UTF-8 text, or hold control characters
    NotText,
    /// there is nothing to read
    Empty,
    /// there is no "rotelia" key: it is not a lesson at all
    NotALesson,
    /// a part holds no "=" (key: the part)
    NotAPair,
    /// the version is newer than this program reads (value: the version)
    NewerVersion,
    /// the version is not a version (value)
    UnknownVersion,
    /// key is none of a lesson's keys
    UnknownKey,
    /// key is given twice
    RepeatedKey,
    /// a slider's key is missing (key)
    MissingKey,
    /// a slider's value is not a whole number (key, value, minimum, maximum)
    NotWhole,
    /// a slider's value is outside its range (key, value, minimum, maximum)
    OutOfRange,
    /// a "%" not followed by two hexadecimal digits (key)
    BadEscape,
    /// a text decodes to bytes that are not UTF-8, or to control characters (key)
    TextNotText,
    /// a text is longer than it may be (key; maximum: the characters it may have)
    TextTooLong,
};

struct Problem
{
    Fault fault;
    /// as the text wrote it, shortened to a few characters where it is long
    std::string key;
    /// as the text wrote it, shortened to a few characters where it is long
    std::string value;
    int minimum = 0;
    int maximum = 0;

    bool operator==(const Problem &) const = default;
};

using Reading = std::variant<Lesson, Problem>;

/// the lesson the text holds, or the first thing wrong with it. The text may start with a
/// byte-order mark or "#", may end with white space and line breaks, and may be a whole link
/// ("https://.../#rotelia=1&..."), whose fragment is then read.
Reading readLesson(std::string_view text);

} // namespace lesson
