#pragma once

#include "controls/readout.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

namespace accessibility {

// A readout reaches a reader as read-only text, named after its caption and labelled by it,
// whose text is the value the window shows. Captions and readouts are then never two objects of
// one role and one name, and a reader that reviews a readout hears its caption and its value.
class ReadoutAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadoutAccessible(controls::Readout *readout)
        : QAccessibleWidget(readout, QAccessible::EditableText)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return readout()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = false;
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        // From the caption's side: it is the Label of this readout.
        if ((match & QAccessible::Label) && readout()->caption())
            found.append({QAccessible::queryAccessibleInterface(
                              const_cast<controls::Caption *>(readout()->caption())),
                QAccessible::Label});
        return found;
    }

    // Read-only text: no selection, no cursor to move.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = readout()->text();
        if (endOffset < 0 || endOffset > shown.size())
            endOffset = int(shown.size());
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(readout()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = readout()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(readout()->font());
        const QRect box = readout()->textRect();
        const int x = box.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(
            x, box.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(readout()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QString shown = readout()->text();
        for (int offset = 0; offset < shown.size(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const controls::Readout *readout() const
    {
        return static_cast<const controls::Readout *>(widget());
    }
};

} // namespace accessibility
