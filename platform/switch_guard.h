#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QKeyEvent;

namespace platform {

// When one window takes the place of another, nothing the user began on the first acts on the
// second: the second click of a double-click on "Regresar" must not press "Salir", which the
// title window brings up under the pointer, nor must a key held down across the switch.
// On the window shown last, the guard drops
// - mouse presses and key presses (and their releases) that come within the desktop's
//   double-click interval of the input that caused the switch;
// - every event of a key that was held down when the window was shown, until its release;
// - repeats of a key held down that the window never saw pressed, also where they look like a
//   key let go and pressed again.
// A deliberate click or key after that acts as always.
class SwitchGuard : public QObject
{
    Q_OBJECT

public:
    /// the one guard, watching all input of the program from its first use
    static SwitchGuard &instance();

    /// the window has just been shown in place of another
    void windowShown(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SwitchGuard();

    bool onGuardedWindow(QObject *watched) const;
    static int keyId(const QKeyEvent &key);
    bool dropsKey(QObject *watched, QEvent *event);
    bool dropsMouse(QObject *watched, QEvent *event);
    bool droppedInTheInterval(ulong time);

    QSet<int> m_keysDown;
    QPointer<QWidget> m_window;
    QSet<int> m_heldAcross;
    QSet<int> m_pressedHere;
    QHash<int, ulong> m_lastRelease;
    bool m_seenInput = false;
    ulong m_lastInputTime = 0;
    bool m_guardsTime = false;
    QSet<int> m_droppedPresses;
    ulong m_switchTime = 0;
    bool m_droppingRelease = false;
};

} // namespace platform
