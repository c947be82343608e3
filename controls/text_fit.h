#pragma once

#include <QString>

class QPushButton;

namespace controls {

class Caption;

/// the button's text fits, on one line, the part of the button its style draws text in
bool buttonTextFits(const QPushButton &button);

/// the longest beginning of the caption's text, in whole words, that fits its box
QString fittingBeginning(const Caption &caption);

/// the longest beginning of the button's text, in whole words, that fits the button
QString fittingBeginning(const QPushButton &button);

} // namespace controls
