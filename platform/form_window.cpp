#include "platform/form_window.h"

#include "platform/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace platform {

namespace {

// What a caption bar and frame add on the display the geometry was designed on. A window
// that has not been framed yet (never shown, or on a platform without decorations) reports
// no frame of its own, and this stands in for it.
constexpr int referenceFrameAboveTwips = 450;
constexpr int referenceFrameBelowTwips = 60;
constexpr int referenceFrameSideTwips = 60;

} // namespace

FormWindow::FormWindow(
    const QString &caption, const QIcon &icon, int clientWidthTwips, int clientHeightTwips)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setWindowIcon(icon);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
    resize(pixelSize(clientWidthTwips, clientHeightTwips));
}

float FormWindow::outerHeightTwips() const
{
    const int frame = frameGeometry().height() - geometry().height();
    const int frameTwips
        = frame > 0 ? frame * twipsPerPixel : referenceFrameAboveTwips + referenceFrameBelowTwips;
    return static_cast<float>(height() * twipsPerPixel + frameTwips);
}

void FormWindow::showAsOnlyWindow()
{
    if (!m_placed) {
        m_placed = true;
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (screen) {
            const int side = pixelsFromTwips(referenceFrameSideTwips);
            QRect outer(0, 0, width() + 2 * side,
                height() + pixelsFromTwips(referenceFrameAboveTwips + referenceFrameBelowTwips));
            outer.moveCenter(screen->availableGeometry().center());
            move(outer.topLeft());
        }
    }
    show();
    activateWindow();
}

} // namespace platform
