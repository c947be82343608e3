#pragma once

#include <QIcon>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace window {

// A program's top-level window apart from what it holds: a caption and an icon, a
// description for a screen reader, a sizable frame with a system menu and a close box but no
// minimise or maximise button, centred on the screen when first shown and where it was left
// afterwards, and the zoom keys. Whatever lays out its client area, a change of zoom puts the
// contents in their pixels again and grows or shrinks the window about its centre, on the screen.
class TopLevelWindow : public QWidget
{
    Q_OBJECT

public:
    /// description: what the window is for, for a screen reader ("Ventana de simulación")
    TopLevelWindow(const QString &caption, const QString &description, const QIcon &icon);

    /// shows the window as the one that takes the input: centred on the screen the first
    /// time (or at its top-left corner where it does not fit), where it was left afterwards
    void showAsOnlyWindow();

    /// puts the window and its contents in their pixels at the zoom now; a window on the screen
    /// grows or shrinks about its centre, framed as the desktop frames it, and stays on the
    /// screen; a step and its opposite leave it where it was
    void applyZoom();

    /// shows the window beside the other (standBeside()); it does not take the input from the
    /// window it keeps company
    void showBeside(TopLevelWindow *neighbour);

    /// puts the window beside the other, where it does not stand beside it already: neither
    /// covering the other wherever the screen holds both side by side, the other moved along as
    /// little as it must, else this one narrowed to the room there is and never over the part of
    /// the other that must stay in sight (window/side_by_side.h)
    void standBeside(TopLevelWindow &neighbour);

    /// moves the window, framed, to make room for another. The zoom keeps the centre the window
    /// had where it stood before, so that a later step may bring it back there.
    void moveToMakeRoom(QPoint framedTopLeft);

    /// pixels, in the client area; what a window beside this one must never cover. By default
    /// all of it.
    virtual QRect keptInSight() const;

signals:
    /// Ctrl and + (or =, or the keypad's +): 1; Ctrl and -: -1; Ctrl+0: 0
    void zoomAsked(int step);

protected:
    /// puts the contents in their pixels at the zoom now and answers the size the client area
    /// takes there. By default every control placed in twips and every font set in points
    /// follows the zoom (reference_frame/recorded_layout.h), a layout follows its controls, and
    /// the client area grows or shrinks with the zoom from the size it was last given otherwise,
    /// never below what the layout needs.
    virtual QSize layOutAtZoom();

private:
    void addZoomKeys();
    /// notes the size now as the one to scale from at the next step, unless a step or the
    /// program's own placing gave it
    void keepUnzoomedSize();
    /// pixels; the frame the desktop draws around the client area, or none where it is not known
    QMargins frameMargins() const;
    void placeOnScreen();
    /// pixels; the client area moved so that the window with its frame stands on the free area
    QRect keptOnScreen(QRect client, const QRect &free) const;

    bool m_placed = false;
    /// half pixels, on the screen; the centre of the client area the zoom keeps
    QPoint m_doubledCentre;
    /// pixels; where the last zoom put the client area, told apart from the user's moving
    QRect m_zoomedGeometry;
    /// the zoom in percent the contents were last put in their pixels at
    int m_laidOutAtZoom;
    /// pixels; the size a step or the program's placing gave last, told apart from any other
    QSize m_zoomedSize;
    /// pixels; the size the window was given otherwise, and the zoom it was given at
    QSize m_unzoomedSize;
    int m_unzoomedAtZoom = 100;
};

} // namespace window
