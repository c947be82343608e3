#include "assets/pictures.h"

namespace assets {

// Decoded once: the application and both windows share the same icon. At 32 pixels it is the
// 16-colour icon itself; the smooth drawings serve the other sizes. Every size is decoded at the
// start and sent to the window system with each window, so the icon carries only the sizes a
// window needs, from a file of plain bitmaps that decodes quickly.
QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon sizes(QString::fromLatin1(iconPath));
        sizes.addFile(QStringLiteral(":/assets/rotelia-window.ico"));
        return sizes;
    }();
    return icon;
}

QPixmap ballPicture()
{
    return QPixmap(QString::fromLatin1(ballPath));
}

QStringList denserBallPictures()
{
    return {QStringLiteral(":/assets/ball@2x.png"), QStringLiteral(":/assets/ball@3x.png")};
}

QPixmap logoPicture()
{
    return QPixmap(QString::fromLatin1(logoPath));
}

} // namespace assets
