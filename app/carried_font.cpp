#include "carried_font.h"

#include <QFontDatabase>

#include <cstdio>

void carryFormFont()
{
    // Liberation Sans has Arial's metrics, for which the windows were laid out; every form font
    // is its bold italic (reference_frame/fonts.cpp). Qt's own faces serve everything else.
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-BoldItalic.ttf"))
        < 0)
        std::fputs("The carried face Liberation Sans Bold Italic could not be loaded\n", stderr);
}
