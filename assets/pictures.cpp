#include "assets/pictures.h"

namespace assets {

// Decoded once: the application and both windows share the same icon.
QIcon programIcon()
{
    static const QIcon icon(QString::fromLatin1(iconPath));
    return icon;
}

QPixmap ballPicture()
{
    return QPixmap(QString::fromLatin1(ballPath));
}

QPixmap logoPicture()
{
    return QPixmap(QString::fromLatin1(logoPath));
}

} // namespace assets
