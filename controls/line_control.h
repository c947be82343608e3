#pragma once

#include <QPoint>
#include <QWidget>

namespace controls {

// A straight horizontal or vertical line one pixel wide in the window-text colour, given by
// its two end points in twips.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    LineControl(QPoint fromTwips, QPoint toTwips, QWidget *parent);

    /// twips
    QPoint from() const { return m_from; }
    /// twips
    QPoint to() const { return m_to; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPoint m_from;
    QPoint m_to;
};

} // namespace controls
