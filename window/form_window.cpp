#include "window/form_window.h"

#include "reference_frame/outer_height.h"
#include "reference_frame/recorded_layout.h"
#include "reference_frame/twips.h"

#include <QResizeEvent>

namespace window {

FormWindow::FormWindow(const QString &caption, const QString &description, const QIcon &icon,
    int clientWidthTwips, int clientHeightTwips)
    : TopLevelWindow(caption, description, icon)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    m_clientTwips = QSize(clientWidthTwips, clientHeightTwips);
    m_givenPixels = reference_frame::pixelSize(clientWidthTwips, clientHeightTwips);
    resize(m_givenPixels);
}

float FormWindow::outerHeightTwips() const
{
    return reference_frame::outerHeightTwips(clientTwips().height());
}

// A window resized before it was ever shown has had no resize event yet: its twips are worked
// out from its pixels here too.
QSize FormWindow::clientTwips() const
{
    if (size() == m_givenPixels)
        return m_clientTwips;
    return {reference_frame::twipsFromPixels(width()), reference_frame::twipsFromPixels(height())};
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    m_clientTwips = clientTwips();
    QWidget::resizeEvent(event);
}

QSize FormWindow::outerSizeAt(int zoomPercent) const
{
    return reference_frame::outerSizeAt(m_clientTwips, zoomPercent);
}

QSize FormWindow::layOutAtZoom()
{
    reference_frame::applyZoomToControls(this);
    m_givenPixels = reference_frame::pixelSize(m_clientTwips.width(), m_clientTwips.height());
    return m_givenPixels;
}

void FormWindow::setReadingOrder(const QList<QWidget *> &controls)
{
    m_readingOrder = controls;
}

QList<QWidget *> FormWindow::readingOrder() const
{
    return m_readingOrder.alive();
}

void FormWindow::disableHoldingFocus(QWidget *control)
{
    m_holdingFocus = true;
    control->setEnabled(false);
    m_holdingFocus = false;
}

// Qt moves the focus off a control being disabled by asking its window for the next one.
bool FormWindow::focusNextPrevChild(bool next)
{
    return m_holdingFocus || QWidget::focusNextPrevChild(next);
}

} // namespace window
