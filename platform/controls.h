#pragma once

#include "platform/forward.h"
#include "platform/twips.h"

#include <QPoint>
#include <QStringList>
#include <Qt>

class QFont;
class QPixmap;
class QString;
class QWidget;

namespace platform {

// Each creates one control on a window, gives it its name (which tests and accessibility tools
// find it by) and its place in twips.

/// a fixed text that wraps within its box
Label *makeCaption(QWidget *form, const char *name, TwipRect rect, const QString &text,
    const QFont &font, Qt::Alignment alignment = Qt::AlignLeft);

/// an empty readout beside its caption, which names it for a screen reader
Readout *makeReadout(
    QWidget *form, const char *name, TwipRect rect, const QFont &font, Label *caption);

/// a horizontal slider from 0 to maximum, named for a screen reader after its caption;
/// valueDivisor as ScrollBar takes it
ScrollBar *makeSlider(QWidget *form, const char *name, TwipRect rect, int maximum, int largeChange,
    int valueDivisor, Label *caption);

PushButton *makeButton(
    QWidget *form, const char *name, TwipRect rect, const QString &caption, const QFont &font);

/// from and to in twips
LineControl *makeLine(QWidget *form, const char *name, QPoint from, QPoint to);

/// left and top in twips; picture and denser as PictureBox takes them
PictureBox *makePictureBox(QWidget *form, const char *name, const QPixmap &picture,
    const QStringList &denser, int left, int top);

} // namespace platform
