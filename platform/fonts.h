#pragma once

#include <QFont>
#include <QString>

namespace platform {

/// bold italic face of the given name and size in points; a name that the system lacks
/// resolves to an installed face with the same metrics (Liberation Sans, Arimo, Arial ...)
QFont formFont(const QString &family, double points);

} // namespace platform
