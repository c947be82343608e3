#include "platform/form_window.h"

#include "platform/accessibility.h"
#include "platform/switch_guard.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace platform {

namespace {

// What a caption bar and frame add on the display the geometry was designed on.
constexpr int referenceFrameAboveTwips = 450;
constexpr int referenceFrameBelowTwips = 60;
constexpr int referenceFrameSideTwips = 60;

} // namespace

FormWindow::FormWindow(const QString &caption, const QString &description, const QIcon &icon,
    int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    enableAccessibility();
    setWindowTitle(caption);
    setAccessibleDescription(description);
    setWindowIcon(icon);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    resize(pixelSize(clientWidthTwips, clientHeightTwips));
}

// Always the reference frame, never the frame this desktop draws: frames differ from one
// desktop to another and are known only once a window has been shown, and the balls must
// circle their axes alike everywhere and not move when the title window is first framed.
float FormWindow::outerHeightTwips() const
{
    return static_cast<float>(
        height() * twipsPerPixel + referenceFrameAboveTwips + referenceFrameBelowTwips);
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
    SwitchGuard::instance().windowShown(this);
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
    const int side = pixelsFromTwips(referenceFrameSideTwips);
    QRect outer(0, 0, width() + 2 * side,
        height() + pixelsFromTwips(referenceFrameAboveTwips + referenceFrameBelowTwips));
    outer.moveCenter(free.center());
    if (outer.width() > free.width())
        outer.moveLeft(free.left());
    if (outer.height() > free.height())
        outer.moveTop(free.top());
    move(outer.topLeft());
}

} // namespace platform
