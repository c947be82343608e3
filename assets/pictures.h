#pragma once

#include <QIcon>
#include <QPixmap>

namespace assets {

/// 32 x 32, 16 colours with a transparency mask; both windows carry it
QIcon programIcon();

/// 28 x 28 football; its transparent pixels show what lies behind
QPixmap ballPicture();

/// 162 x 142 maker's mark
QPixmap logoPicture();

inline constexpr const char *ballPath = ":/assets/ball.gif";
inline constexpr const char *logoPath = ":/assets/logo.gif";
inline constexpr const char *iconPath = ":/assets/rotelia.ico";

} // namespace assets
