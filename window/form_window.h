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

    /// the order in which a screen reader goes through the window's controls; by default the
    /// order they were made in
    void setReadingOrder(const QList<QWidget *> &controls);
    QList<QWidget *> readingOrder() const;

protected:
    /// disables a control; where it has the focus, the focus stays on it until the caller gives
    /// it elsewhere, instead of Qt passing it on to the next control of the chain
    void disableHoldingFocus(QWidget *control);
    bool focusNextPrevChild(bool next) override;

private:
    void placeOnScreen();

    bool m_placed = false;
    bool m_holdingFocus = false;
    controls::ControlList m_readingOrder;
};

} // namespace window
