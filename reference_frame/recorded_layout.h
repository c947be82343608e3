#pragma once

#include "reference_frame/fonts.h"
#include "reference_frame/twips.h"

class QWidget;

namespace reference_frame {

// What a control was laid out with, in twips and points, kept on the control itself, so that a
// change of zoom can put it in its pixels again without anybody else holding a list.

/// places the widget, and keeps its place in twips for a change of zoom
void placeInTwips(QWidget *widget, TwipRect rect);

/// sets formFont(family, points) on the widget, and keeps it in points for a change of zoom
void setFormFont(QWidget *widget, const FontSpec &font);

/// puts every control of the window that was placed with placeInTwips() and every font set
/// with setFormFont() in its pixels at the zoom now, then sends each control the zoomChanged()
/// event, for those that place themselves
void applyZoomToControls(QWidget *window);

} // namespace reference_frame
