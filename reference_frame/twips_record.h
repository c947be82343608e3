#pragma once

#include "reference_frame/fonts.h"
#include "reference_frame/twips.h"

#include <optional>

class QWidget;

namespace reference_frame {

// What a control was laid out with, in twips and points, kept on the control itself so that a
// change of zoom can place it again without anybody else holding a list.

void recordPlace(QWidget *control, TwipRect rect);
std::optional<TwipRect> recordedPlace(const QWidget *control);

void recordFont(QWidget *control, const FontSpec &font);
std::optional<FontSpec> recordedFont(const QWidget *control);

} // namespace reference_frame
