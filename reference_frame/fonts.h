#pragma once

#include <QFont>
#include <QString>

namespace reference_frame {

/// one of the windows' fonts as they were laid out: a face and a size in points
struct FontSpec
{
    QString family;
    double points;
};

/// bold italic face of the given name and size in points, set in pixels at the zoom now;
/// a name that the system lacks resolves to an installed face with the same metrics
/// (Liberation Sans, Arimo, Arial ...)
QFont formFont(const QString &family, double points);

/// pixels at the zoom now, to the nearest pixel
int pixelsFromPoints(double points);

} // namespace reference_frame
