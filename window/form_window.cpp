#include "window/form_window.h"

#include "reference_frame/outer_height.h"
#include "reference_frame/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace window {

FormWindow::FormWindow(const QString &caption, const QString &description, const QIcon &icon,
    int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setAccessibleDescription(description);
    setWindowIcon(icon);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(reference_frame::pixelSize(clientWidthTwips, clientHeightTwips));
}

float FormWindow::outerHeightTwips() const
{
    return reference_frame::outerHeightTwips(height());
}

void FormWindow::setReadingOrder(const QList<QWidget *> &controls)
{
    m_readingOrder = controls;
}

QList<QWidget *> FormWindow::readingOrder() const
{
    return m_readingOrder.alive();
}

void FormWindow::showAsOnlyWindow()
{
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    show();
    activateWindow();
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

// Centred on the screen's free area; a window too large for it starts at the area's top or
// left edge instead, so that its caption bar can always be grabbed and the window moved.
void FormWindow::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect outer(QPoint(0, 0), reference_frame::outerSizePixels(size()));
    outer.moveCenter(free.center());
    if (outer.width() > free.width())
        outer.moveLeft(free.left());
    if (outer.height() > free.height())
        outer.moveTop(free.top());
    move(outer.topLeft());
}

} // namespace window
