#pragma once

#include "window/click_clock.h"
#include "window/key_tracker.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace window {

// When one window takes the place of another, nothing the user began on the first acts on the
// second: the second click of a double-click on "Regresar" must not press "Salir", which the
// title window brings up under the pointer, nor must a key held down across the switch.
// On the windows shown last (a main window and the companions that come back with it), the
// guard drops
// - mouse presses and key presses (and their releases) that come within the desktop's
//   double-click interval of the input that caused the switch;
// - every event of a key that was held down when the window was shown, until its release
//   (seen on any window) or until another key goes down: a keyboard repeats only the key
//   pressed last, so a press after that is the key pressed again, its release lost on the way
//   (a window system hands a release to whichever window had the focus at that instant);
// - repeats of a key held down that the window never saw pressed, also where they look like a
//   key let go and pressed again;
// - the context menu of a right click whose press it dropped.
// A dropped press's release is dropped too, wherever it goes, and looked for no longer once it
// has gone elsewhere (to a menu, say) or another press has come. A deliberate click or key
// after that acts as always. The guard watches all input of the
// program for as long as it exists; whoever switches the windows owns it and tells it of each.
class SwitchGuard final : public QObject
{
    Q_OBJECT

public:
    SwitchGuard();
    ~SwitchGuard() override;

    /// the windows have just been shown, in place of others or as the first: the main window
    /// first, then any that came back beside it
    void windowsShown(const QList<QWidget *> &windows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onGuardedWindow(QObject *watched) const;
    bool dropsKey(QObject *watched, const QKeyEvent &key);
    bool dropsMouse(QObject *watched, const QMouseEvent &mouse);
    bool dropsContextMenu(QObject *watched, const QContextMenuEvent &menu) const;
    void keyWentDown(KeyTracker::PhysicalKey physical, const QKeyEvent &key);

    KeyTracker m_keys;
    ClickClock m_clock;
    QList<QPointer<QWidget>> m_windows;
    /// physical keys, as KeyTracker knows them
    QSet<KeyTracker::PhysicalKey> m_heldAcross;
    /// held across the switch, but another key went down since: they repeat no more
    QSet<KeyTracker::PhysicalKey> m_repeatsNoMore;
    QSet<KeyTracker::PhysicalKey> m_pressedHere;
    QSet<KeyTracker::PhysicalKey> m_droppedPresses;
    /// the buttons whose presses were dropped, their releases not seen yet
    Qt::MouseButtons m_droppedButtons;
    /// the last right press on the windows was dropped: so is its context menu
    bool m_rightPressDropped = false;
};

} // namespace window
