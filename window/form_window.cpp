#include "window/form_window.h"

#include "reference_frame/outer_height.h"
#include "reference_frame/recorded_layout.h"
#include "reference_frame/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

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
    m_clientTwips = QSize(clientWidthTwips, clientHeightTwips);
    m_givenPixels = reference_frame::pixelSize(clientWidthTwips, clientHeightTwips);
    resize(m_givenPixels);
    addZoomKeys();
}

// The keys every program zooms with; each window takes them while it has the input.
void FormWindow::addZoomKeys()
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

// Grows or shrinks about the window's centre; a window that would then stand off the screen's
// free area is moved back onto it, its top-left corner first.
void FormWindow::applyZoom()
{
    const QPoint centre = frameGeometry().center();
    reference_frame::applyZoomToControls(this);
    m_givenPixels = reference_frame::pixelSize(m_clientTwips.width(), m_clientTwips.height());
    resize(m_givenPixels);
    if (!m_placed)
        return;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect outer(QPoint(0, 0), reference_frame::outerSizePixels(m_givenPixels));
    outer.moveCenter(centre);
    outer.moveLeft(std::max(free.left(), std::min(outer.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::max(free.top(), std::min(outer.top(), free.bottom() + 1 - outer.height())));
    move(outer.topLeft());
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
