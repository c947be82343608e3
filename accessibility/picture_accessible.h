#pragma once

#include "spoken_description.h"

#include "controls/picture_box.h"

#include <QAccessibleWidget>

namespace accessibility {

// A picture reaches a reader as a graphic whose description says what it shows now, asked
// afresh at every request; a picture that tells its description has it spoken at once where it
// has the focus. A description the focus announcer lends it for a moment comes first.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(controls::PictureBox *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
        QObject::connect(picture, &controls::PictureBox::descriptionTold, picture,
            [picture](const QString &text) { tellDescription(picture, text); });
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<const controls::PictureBox *>(widget())->description();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace accessibility
