#pragma once

#include "reference_frame/twips.h"

#include <QString>

#include <optional>

class QWidget;

namespace reference_frame {

// What a control was laid out with, in twips and points, kept on the control itself so that a
// change of zoom can place it again without anybody else holding a list.

struct RecordedFont
{
    QString family;
    double points;
};

void recordPlace(QWidget *control, TwipRect rect);
std::optional<TwipRect> recordedPlace(const QWidget *control);

void recordFont(QWidget *control, const QString &family, double points);
std::optional<RecordedFont> recordedFont(const QWidget *control);

} // namespace reference_frame
