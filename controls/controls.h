#pragma once

#include "controls/forward.h"
#include "model/settings.h"
#include "reference_frame/recorded_layout.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QPixmap;
class QWidget;

namespace controls {

using reference_frame::TwipRect;

/// gives the control its name, which tests and accessibility tools look it up by, and its place
template<class Control> Control *placeControl(Control *control, const char *name, TwipRect rect)
{
    control->setObjectName(QLatin1String(name));
    reference_frame::placeInTwips(control, rect);
    return control;
}

// Each creates one control on a window, gives it its name (which tests and accessibility tools
// find it by) and its place in twips.

/// a fixed text that wraps within its box
Caption *makeCaption(QWidget *form, const char *name, TwipRect rect, const QString &text,
    const reference_frame::FontSpec &font, Qt::Alignment alignment = Qt::AlignLeft);

/// an empty readout beside its caption, which names it for a screen reader
Readout *makeReadout(QWidget *form, const char *name, TwipRect rect,
    const reference_frame::FontSpec &font, Caption *caption);

/// a horizontal slider from 0 to maximum, named for a screen reader after its caption;
/// valueDivisor as ScrollBar takes it
ScrollBar *makeSlider(QWidget *form, const char *name, TwipRect rect,
    const model::SliderRange &range, Caption *caption);

PushButton *makeButton(QWidget *form, const char *name, TwipRect rect, const QString &caption,
    const reference_frame::FontSpec &font);

/// from and to in twips
LineControl *makeLine(QWidget *form, const char *name, QPoint from, QPoint to);

/// left and top in twips; picture and denser as PictureBox takes them
PictureBox *makePictureBox(QWidget *form, const char *name, const QPixmap &picture,
    const QStringList &denser, int left, int top);

} // namespace controls
