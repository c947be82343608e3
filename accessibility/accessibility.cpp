#include "accessibility/accessibility.h"

#include "caption_accessible.h"
#include "focus_announcer.h"
#include "page_reader.h"
#include "picture_accessible.h"
#include "readout_accessible.h"
#include "slider_accessible.h"
#include "window_accessible.h"

#include "controls/picture_box.h"
#include "window/top_level_window.h"

namespace accessibility {

namespace {

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    const QByteArray name = className.toLatin1();
    if (name == window::FormWindow::staticMetaObject.className())
        return new WindowAccessible(static_cast<window::FormWindow *>(object));
    if (name == controls::Readout::staticMetaObject.className())
        return new ReadoutAccessible(static_cast<controls::Readout *>(object));
    if (name == controls::Caption::staticMetaObject.className())
        return new CaptionAccessible(static_cast<controls::Caption *>(object));
    if (name == controls::ScrollBar::staticMetaObject.className())
        return new SliderAccessible(static_cast<controls::ScrollBar *>(object));
    // A window laid out by Qt's layouts, such as the data window, lists its children as Qt has
    // them.
    if (name == window::TopLevelWindow::staticMetaObject.className())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (name == controls::PictureBox::staticMetaObject.className())
        return new PictureAccessible(static_cast<controls::PictureBox *>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed
        = (QAccessible::installFactory(accessibleFor), startTellingThePage(), true);
    Q_UNUSED(installed);
}

void tellReader(const QWidget *window, const QString &text, const QString &key)
{
    FocusAnnouncer::instance().tell(window, text, key);
}

} // namespace accessibility
