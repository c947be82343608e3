#include "assets/pictures.h"

namespace assets {

// Decoded once: the application and both windows share the same icon. At 32 pixels it is the
// 16-colour icon itself; the smooth drawings serve every other size.
QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon sizes(QString::fromLatin1(iconPath));
        for (int size : iconSizes)
            if (size != 32)
                sizes.addFile(QStringLiteral(":/assets/icons/rotelia-%1.png").arg(size));
        return sizes;
    }();
    return icon;
}

QList<QPixmap> ballPictures()
{
    QList<QPixmap> pictures;
    int ratio = 1;
    for (const char *path : {ballPath, ":/assets/ball@2x.png", ":/assets/ball@3x.png"}) {
        QPixmap picture(QString::fromLatin1(path));
        picture.setDevicePixelRatio(ratio++);
        pictures.append(picture);
    }
    return pictures;
}

QPixmap logoPicture()
{
    return QPixmap(QString::fromLatin1(logoPath));
}

} // namespace assets
