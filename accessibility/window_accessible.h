#pragma once

#include "controls/line_control.h"
#include "window/form_window.h"

#include <QAccessibleWidget>

namespace accessibility {

// A window reaches a screen reader as a window ("frame"), named by its caption and described by
// what it is for. Its controls are listed in reading order, row by row, and the lines, which
// only draw, are left out.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(window::FormWindow *window)
        : QAccessibleWidget(window, QAccessible::Window)
    { }

    int childCount() const override { return int(readable().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readable();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(readable().indexOf(child->object()));
    }

private:
    QList<QWidget *> readable() const
    {
        const auto *window = static_cast<const window::FormWindow *>(widget());
        QList<QWidget *> children = window->readingOrder();
        if (children.isEmpty())
            children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        children.removeIf([](const QWidget *w) {
            return w->isWindow() || qobject_cast<const controls::LineControl *>(w)
                || !w->isVisibleTo(w->window());
        });
        return children;
    }
};

} // namespace accessibility
