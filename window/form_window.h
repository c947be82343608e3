#pragma once

#include "controls/control_list.h"
#include "window/top_level_window.h"

#include <QIcon>
#include <QList>
#include <QSize>

namespace window {

// A top-level window laid out in twips, with the button-face colour as background and a client
// area of a fixed designed size. Nothing is laid out by layout managers, so resizing the window
// moves and scales nothing; a change of zoom puts every control in its pixels again.
class FormWindow : public TopLevelWindow
{
    Q_OBJECT

public:
    FormWindow(const QString &caption, const QString &description, const QIcon &icon,
        int clientWidthTwips, int clientHeightTwips);

    /// twips; the client height with the reference caption bar and frame (450 + 60 twips), on
    /// every desktop, also while hidden or never shown (reference_frame/outer_height.h)
    float outerHeightTwips() const;

    /// pixels; the window with the reference frame at the given zoom, to see whether it fits
    QSize outerSizeAt(int zoomPercent) const;

    /// the order in which a screen reader goes through the window's controls; by default the
    /// order they were made in
    void setReadingOrder(const QList<QWidget *> &controls);
    QList<QWidget *> readingOrder() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    /// the same places and sizes in twips, the client area too
    QSize layOutAtZoom() override;

    /// disables a control; where it has the focus, the focus stays on it until the caller gives
    /// it elsewhere, instead of Qt passing it on to the next control of the chain
    void disableHoldingFocus(QWidget *control);
    bool focusNextPrevChild(bool next) override;

private:
    /// twips; the size given, or what the user's resizing left, also before any resize event
    QSize clientTwips() const;

    /// twips; what the user's resizing left, or the designed size
    QSize m_clientTwips;
    /// pixels; the size the window last gave itself, told apart from the user's resizing
    QSize m_givenPixels;
    bool m_holdingFocus = false;
    controls::ControlList m_readingOrder;
};

} // namespace window
