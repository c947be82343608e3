/*
 * Builds one fixed dark QPalette from constants and returns it by value; roles it does not set,
 * such as Link, stay as a default-constructed QPalette has them.
 */
#pragma once

#include <QColor>
#include <QPalette>

// What a dark desktop theme gives an application: a dark button face and window, light text.
inline QPalette darkPalette()
{
    const QColor face(53, 53, 53);
    const QColor light(238, 238, 238);
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, face);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, light);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    // The bevel shades keep their order around the face's 53: 90 and 70 above it, then 40, 25 and
    // black below, so raised and sunken edges stay distinct.
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // setColor() without a group writes the Disabled group too, so these greys must come after the
    // loop that sets 238, or it would overwrite them.
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return dark;
}
