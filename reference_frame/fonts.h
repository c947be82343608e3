#pragma once

#include <QFont>
#include <QString>

namespace reference_frame {

/// bold italic face of the given name and size in points, set in pixels at 15 twips a pixel;
/// a name that the system lacks resolves to an installed face with the same metrics
/// (Liberation Sans, Arimo, Arial ...)
QFont formFont(const QString &family, double points);

/// pixels at 15 twips a pixel, to the nearest pixel
int pixelsFromPoints(double points);

} // namespace reference_frame
