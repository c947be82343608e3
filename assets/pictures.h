#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace assets {

/// the 32 x 32, 16-colour icon with its transparency mask, which both windows carry, together
/// with the same icon drawn at the sizes a window's caption and a task bar ask for, also on
/// screens of twice the density (16 to 64 pixels); menus take the larger ones from the
/// desktop's icon theme
QIcon programIcon();

/// the 28 x 28 football, the 16-colour GIF, whose transparent pixels show what lies behind
QPixmap ballPicture();
/// the same football at two and three times the density
QStringList denserBallPictures();

/// the 162 x 142 maker's mark, or the logo a school built the program with (a GIF or a PNG)
QPixmap logoPicture();

inline constexpr const char *ballPath = ":/assets/ball.gif";
inline constexpr const char *logoPath = ":/assets/logo";
inline constexpr const char *iconPath = ":/assets/rotelia.ico";
/// the sizes the program icon carries: 32 from the 16-colour icon, the others from
/// ":/assets/rotelia-window.ico"
inline constexpr int windowIconSizes[] = {16, 24, 32, 48, 64};

} // namespace assets
