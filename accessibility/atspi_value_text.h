#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace accessibility {

/// the text a reader should say for an object's value, or a null string for none
using ValueText = std::function<QString(QObject *object)>;

// Qt 6.4 gives a screen reader no object attributes over AT-SPI; Orca 43 says a value as the
// object's "valuetext" attribute where there is one, and otherwise formats the number itself,
// always with a point ("2.5" where the screen shows "2,5"). Once Qt's bridge is on the
// accessibility bus, this answers the attribute calls for objects with a value text and leaves
// everything else to Qt. Call it whenever a reader may be asking; the first call after Qt's
// bridge is up does it. Where there is no AT-SPI bus (Windows), it does nothing: the build
// takes atspi_value_text_none.cpp there.
void serveValueTexts(const ValueText &valueText);

} // namespace accessibility
