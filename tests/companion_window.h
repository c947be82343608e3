#pragma once

#include "window/form_window.h"

#include <QIcon>

#include <memory>

// A window that keeps the simulation window company, as a window of data or of help would: the
// flow shows it beside the simulation window and hides it with it.
inline std::unique_ptr<window::FormWindow> makeCompanionWindow()
{
    auto companion = std::make_unique<window::FormWindow>(
        QStringLiteral("Rotelia."), QStringLiteral("Ventana acompañante"), QIcon(), 4500, 3000);
    companion->setObjectName(QStringLiteral("Companion"));
    return companion;
}
