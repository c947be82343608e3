#pragma once

#include "controls/caption.h"

#include <QAccessibleWidget>

namespace accessibility {

// A caption is named by its text and labels the slider and the readout beside it.
class CaptionAccessible : public QAccessibleWidget
{
public:
    explicit CaptionAccessible(controls::Caption *caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const controls::Caption *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
        // Qt tells a relation from the other object's side: the slider is Labelled by this.
        if (match & QAccessible::Labelled)
            for (QWidget *labelled : static_cast<const controls::Caption *>(widget())->labelled())
                found.append(
                    {QAccessible::queryAccessibleInterface(labelled), QAccessible::Labelled});
        return found;
    }
};

} // namespace accessibility
