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

    /// twips; the whole height with caption bar and frame, also while hidden or never shown
    float outerHeightTwips() const;

    /// shows the window as the one that takes the input: centred on the screen the first
    /// time, where it was left afterwards
    void showAsOnlyWindow();

private:
    bool m_placed = false;
};

} // namespace platform
