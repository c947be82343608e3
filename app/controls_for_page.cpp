// What the page's tests read of the windows without reading pixels: every shown window and its
// named controls, with their texts, values and places on the page, as JSON, from the page as
// Module.shownControls(). It only reads.
#include "controls/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScrollBar>
#include <QWidget>

#include <emscripten/bind.h>

#include <string>

namespace {

QJsonObject placeOf(const QWidget *widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {{"x", topLeft.x()}, {"y", topLeft.y()}, {"width", widget->width()},
        {"height", widget->height()}};
}

QJsonObject describeControl(const QWidget *control)
{
    QJsonObject described = placeOf(control);
    described.insert("name", control->objectName());
    described.insert("kind", QString::fromLatin1(control->metaObject()->className()));
    described.insert("enabled", control->isEnabled());
    described.insert("visible", control->isVisible());
    described.insert("focus", control->hasFocus());
    if (const auto *box = qobject_cast<const controls::TextBox *>(control))
        described.insert("text", box->text());
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        described.insert("text", button->text());
    if (const auto *slider = qobject_cast<const QScrollBar *>(control))
        described.insert("value", slider->value());
    return described;
}

std::string shownControls()
{
    QJsonArray windows;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QJsonObject described = placeOf(window);
        described.insert("name", window->objectName());
        described.insert("title", window->windowTitle());
        if (const auto *box = qobject_cast<const QMessageBox *>(window))
            described.insert("text", box->text());
        described.insert("active", window->isActiveWindow());
        QJsonArray controls;
        for (const QWidget *control : window->findChildren<QWidget *>()) {
            if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
                controls.append(describeControl(control));
        }
        described.insert("controls", controls);
        windows.append(described);
    }
    return QJsonDocument(windows).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(controls_for_page)
{
    emscripten::function("shownControls", &shownControls);
}
