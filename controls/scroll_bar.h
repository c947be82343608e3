#pragma once

#include "model/settings.h"

#include <QScrollBar>

namespace controls {

// A horizontal scroll bar as the windows expect one: valueChanged() is its Change
// notification and comes only for committed changes (an arrow or trough click, a key, the
// release of a dragged thumb, never during the drag); it takes the keyboard focus and answers
// the keys the way a native horizontal scroll bar does.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    /// range: its positions and steps, and what the position is divided by to give the value
    /// its readout shows (1 for degrees, 10 for tenths, 100 for hundredths); a screen reader is
    /// told that value
    ScrollBar(const model::SliderRange &range, QWidget *parent);

    int valueDivisor() const { return m_valueDivisor; }
    /// the position in the unit its readout shows: the position divided by valueDivisor
    double shownValue() const { return value() / double(m_valueDivisor); }

    /// where the thumb is drawn now, in the bar's own pixels
    QRect thumbRect() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect thumbRect(const QStyleOptionSlider &option) const;

    int m_valueDivisor;
};

} // namespace controls
