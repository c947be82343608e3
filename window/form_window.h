#pragma once

#include "controls/control_list.h"

#include <QIcon>
#include <QList>
#include <QWidget>

namespace window {

// A top-level window laid out in twips: a caption and the program icon, a sizable frame with
// a system menu and a close box but no minimise or maximise button, the button-face colour
// as background, and a client area of a fixed designed size. Nothing is laid out by layout
// managers, so resizing the window moves and scales nothing.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    /// description: what the window is for, for a screen reader ("Ventana de simulación")
    FormWindow(const QString &caption, const QString &description, const QIcon &icon,
        int clientWidthTwips, int clientHeightTwips);

    /// twips; the client height with the reference caption bar and frame (450 + 60 twips), on
    /// every desktop, also while hidden or never shown (reference_frame/outer_height.h)
    float outerHeightTwips() const;

    /// shows the window as the one that takes the input: centred on the screen the first
    /// time (or at its top-left corner where it does not fit), where it was left afterwards
    void showAsOnlyWindow();

    /// puts the window and its controls in their pixels at the zoom now, the same places and
    /// sizes in twips; a shown window grows or shrinks about its centre and stays on the screen
    void applyZoom();
    /// pixels; the window with the reference frame at the given zoom, to see whether it fits
    QSize outerSizeAt(int zoomPercent) const;

    /// the order in which a screen reader goes through the window's controls; by default the
    /// order they were made in
    void setReadingOrder(const QList<QWidget *> &controls);
    QList<QWidget *> readingOrder() const;

signals:
    /// Ctrl and + (or =, or the keypad's +): 1; Ctrl and -: -1; Ctrl+0: 0
    void zoomAsked(int step);

protected:
    void resizeEvent(QResizeEvent *event) override;

    /// disables a control; where it has the focus, the focus stays on it until the caller gives
    /// it elsewhere, instead of Qt passing it on to the next control of the chain
    void disableHoldingFocus(QWidget *control);
    bool focusNextPrevChild(bool next) override;

private:
    void placeOnScreen();
    void addZoomKeys();
    /// twips; the size given, or what the user's resizing left, also before any resize event
    QSize clientTwips() const;

    /// twips; what the user's resizing left, or the designed size
    QSize m_clientTwips;
    /// pixels; the size the window last gave itself, told apart from the user's resizing
    QSize m_givenPixels;
    bool m_placed = false;
    bool m_holdingFocus = false;
    controls::ControlList m_readingOrder;
};

} // namespace window
