#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace assets {

/// the 32 x 32, 16-colour icon with its transparency mask, which both windows carry, together
/// with the same icon drawn at the other sizes a desktop asks for (16 to 256 pixels)
QIcon programIcon();

/// the 28 x 28 football at one, two and three times the density, each with its device pixel
/// ratio set; the first is the 16-colour GIF, whose transparent pixels show what lies behind
QList<QPixmap> ballPictures();

/// 162 x 142 maker's mark
QPixmap logoPicture();

inline constexpr const char *ballPath = ":/assets/ball.gif";
inline constexpr const char *logoPath = ":/assets/logo.gif";
inline constexpr const char *iconPath = ":/assets/rotelia.ico";
/// the sizes of ":/assets/icons/rotelia-N.png"
inline constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 96, 128, 256};

} // namespace assets
