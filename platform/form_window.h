#pragma once

#include <QIcon>
#include <QWidget>

namespace platform {

// A top-level window laid out in twips: a caption and the program icon, a sizable frame with
// a system menu and a close box but no minimise or maximise button, the button-face colour
// as background, and a client area of a fixed designed size. Nothing is laid out by layout
// managers, so resizing the window moves and scales nothing.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    FormWindow(
        const QString &caption, const QIcon &icon, int clientWidthTwips, int clientHeightTwips);

    /// twips; the client height with the reference caption bar and frame (450 + 60 twips), on
    /// every desktop, also while hidden or never shown
    float outerHeightTwips() const;

    /// shows the window as the one that takes the input: centred on the screen the first
    /// time (or at its top-left corner where it does not fit), where it was left afterwards
    void showAsOnlyWindow();

private:
    void placeOnScreen();

    bool m_placed = false;
};

} // namespace platform
