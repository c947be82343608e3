#include "assets/pictures.h"

namespace assets {

QIcon programIcon()
{
    return QIcon(QString::fromLatin1(iconPath));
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
