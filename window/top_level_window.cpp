#include "window/top_level_window.h"

#include "reference_frame/outer_height.h"
#include "reference_frame/recorded_layout.h"
#include "reference_frame/zoom.h"
#include "window/side_by_side.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace window {

TopLevelWindow::TopLevelWindow(
    const QString &caption, const QString &description, const QIcon &icon)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint),
      m_laidOutAtZoom(reference_frame::zoomPercent())
{
    setWindowTitle(caption);
    setAccessibleDescription(description);
    setWindowIcon(icon);
    addZoomKeys();
}

// The keys every program zooms with; each window takes them while it has the input.
void TopLevelWindow::addZoomKeys()
{
    const auto add = [this](QKeySequence keys, int step) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { emit zoomAsked(step); });
    };
    add(QKeySequence::ZoomIn, 1);
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), 1);
    add(QKeySequence::ZoomOut, -1);
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), -1);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
    add(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0), 0);
}

void TopLevelWindow::showAsOnlyWindow()
{
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    show();
    activateWindow();
}

void TopLevelWindow::showBeside(TopLevelWindow *neighbour)
{
    if (neighbour)
        standBeside(*neighbour);
    show();
}

QRect TopLevelWindow::keptInSight() const
{
    return rect();
}

QMargins TopLevelWindow::frameMargins() const
{
    const QRect framed = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - framed.left(), inner.top() - framed.top(),
        framed.right() - inner.right(), framed.bottom() - inner.bottom()};
}

// A window not shown yet has no frame of its own: the desktop frames it as it framed the other.
void TopLevelWindow::standBeside(TopLevelWindow &neighbour)
{
    const QScreen *screen
        = neighbour.screen() ? neighbour.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins frame = frameMargins();
    if (frame.isNull())
        frame = neighbour.frameMargins();
    const QRect main = neighbour.frameGeometry();
    const QRect kept = neighbour.keptInSight().translated(neighbour.geometry().topLeft());
    // A window laid out by Qt's layouts narrows as far as they let it; one laid out in twips
    // keeps its size.
    const QSize narrowest = layout() ? minimumSize() : size();
    const SideBySide places = sideBySide(main, kept, geometry().marginsAdded(frame), m_placed,
        narrowest.grownBy(frame), screen->availableGeometry());
    if (places.main != main)
        neighbour.moveToMakeRoom(places.main.topLeft());
    const QRect client = places.companion.marginsRemoved(frame);
    keepUnzoomedSize();
    m_placed = true;
    setGeometry(client);
    m_zoomedGeometry = geometry();
    m_zoomedSize = size();
    m_doubledCentre = client.topLeft() * 2 + QPoint(client.width(), client.height());
}

void TopLevelWindow::moveToMakeRoom(QPoint framedTopLeft)
{
    const QRect client = geometry();
    if (client != m_zoomedGeometry)
        m_doubledCentre = client.topLeft() * 2 + QPoint(client.width(), client.height());
    move(framedTopLeft);
    m_zoomedGeometry = geometry();
}

void TopLevelWindow::keepUnzoomedSize()
{
    if (size() != m_zoomedSize) {
        m_unzoomedSize = size();
        m_unzoomedAtZoom = m_laidOutAtZoom;
    }
}

// The size is scaled from the one the window was last given by anything but a zoom or the
// program's placing, so that a step and its opposite give that size back to the pixel.
QSize TopLevelWindow::layOutAtZoom()
{
    keepUnzoomedSize();
    reference_frame::applyZoomToControls(this);
    if (layout())
        layout()->activate();
    m_laidOutAtZoom = reference_frame::zoomPercent();
    const double scale = double(m_laidOutAtZoom) / m_unzoomedAtZoom;
    return QSize(qRound(m_unzoomedSize.width() * scale), qRound(m_unzoomedSize.height() * scale))
        .expandedTo(minimumSize());
}

// The centre is kept in half pixels, exactly, for as long as the window stays where the zoom put
// it: a step and its opposite give the same place back to the pixel, however the sizes round.
// The frame is the one the desktop draws, measured around the client area, so that the window
// as the user sees it grows about its centre; one that would then stand off the screen's free
// area is moved back onto it, its top-left corner first, and the centre it was zoomed about is
// kept for the next step.
void TopLevelWindow::applyZoom()
{
    const QRect client = geometry();
    const QSize size = layOutAtZoom();
    if (!m_placed) {
        resize(size);
        m_zoomedSize = this->size();
        return;
    }
    if (client != m_zoomedGeometry)
        m_doubledCentre = client.topLeft() * 2 + QPoint(client.width(), client.height());
    const auto half = [](int doubled) { return int(std::floor(doubled / 2.0)); };
    QRect wanted(
        QPoint(half(m_doubledCentre.x() - size.width()), half(m_doubledCentre.y() - size.height())),
        size);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        wanted = keptOnScreen(wanted, screen->availableGeometry());
    setGeometry(wanted);
    m_zoomedGeometry = geometry();
    m_zoomedSize = this->size();
}

// The frame is known once the desktop has drawn it; a hidden window keeps the one it last had.
QRect TopLevelWindow::keptOnScreen(QRect client, const QRect &free) const
{
    const QMargins frame = frameMargins();
    QRect outer = client.marginsAdded(frame);
    outer.moveLeft(std::max(free.left(), std::min(outer.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::max(free.top(), std::min(outer.top(), free.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(frame);
}

// Centred on the screen's free area; a window too large for it starts at the area's top or
// left edge instead, so that its caption bar can always be grabbed and the window moved.
void TopLevelWindow::placeOnScreen()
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
