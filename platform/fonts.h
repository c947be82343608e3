#pragma once

#include <QFont>
#include <QString>

namespace platform {

/// bold italic face of the given name and size in points; names that the system lacks
/// resolve to a metric-compatible sans-serif
QFont formFont(const QString &family, double points);

} // namespace platform
