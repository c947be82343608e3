/*
 * Builds the controls of a form, one per function: each is constructed with the form, named,
 * placed and returned to the caller. A caption has to be made before its slider and readout,
 * because their functions register the new control with it.
 */
#include "controls/controls.h"

#include "controls/caption.h"
#include "controls/line_control.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/readout.h"
#include "controls/scroll_bar.h"

namespace controls {

Caption *makeCaption(QWidget *form, const char *name, TwipRect rect, const QString &text,
    const reference_frame::FontSpec &font, Qt::Alignment alignment)
{
    auto *label = placeControl(new Caption(text, alignment, form), name, rect);
    reference_frame::setFormFont(label, font);
    return label;
}

Readout *makeReadout(QWidget *form, const char *name, TwipRect rect,
    const reference_frame::FontSpec &font, Caption *caption)
{
    auto *readout = placeControl(new Readout(caption, form), name, rect);
    reference_frame::setFormFont(readout, font);
    // The caption must not be null. It lists its controls in the order they are registered, so the
    // order of the make calls decides which comes first.
    caption->addLabelled(readout);
    return readout;
}

ScrollBar *makeSlider(QWidget *form, const char *name, TwipRect rect,
    const model::SliderRange &range, Caption *caption)
{
    auto *bar = placeControl(new ScrollBar(range, form), name, rect);
    caption->addLabelled(bar);
    // The text is read here, once, so the caption should already have its final wording.
    bar->setAccessibleName(caption->text());
    return bar;
}

PushButton *makeButton(QWidget *form, const char *name, TwipRect rect, const QString &caption,
    const reference_frame::FontSpec &font)
{
    auto *button = placeControl(new PushButton(caption, form), name, rect);
    reference_frame::setFormFont(button, font);
    return button;
}

LineControl *makeLine(QWidget *form, const char *name, QPoint from, QPoint to)
{
    // A line is given by two end points rather than a rectangle, so it does not go through
    // placeControl.
    auto *line = new LineControl(from, to, form);
    line->setObjectName(QLatin1String(name));
    return line;
}

PictureBox *makePictureBox(QWidget *form, const char *name, const QPixmap &picture,
    const QStringList &denser, int left, int top)
{
    auto *box = new PictureBox(picture, denser, form);
    box->setObjectName(QLatin1String(name));
    // Only the position is set, in twips; no size is given here.
    box->setLeft(float(left));
    box->setTop(float(top));
    return box;
}

} // namespace controls
