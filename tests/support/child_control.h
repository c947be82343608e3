#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A window's control, found by its name as a user's tools find it. A missing control or one of
// another kind ends the test program at once with the name: every test needs its controls.
template<class Control> Control *child(const QObject *window, const char *name)
{
    auto *control = window->findChild<Control *>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "%s has no control %s of the expected kind\n",
            qPrintable(window->objectName()), name);
        std::abort();
    }
    return control;
}
