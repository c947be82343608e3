#pragma once

#include "atspi_value_text.h"

#include "controls/scroll_bar.h"
#include "display/number_forms.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>

namespace accessibility {

// A slider tells and takes its value in the unit its readout shows (degrees, tenths,
// hundredths, time units), and takes none while it is disabled. A value set through it lands
// on the nearest position as one committed change, as a key press makes.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(controls::ScrollBar *bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        // Asked by a reader's bridge: it is up, and the value text can be served beside it.
        serveValueTexts(&valueText);
        return QAccessibleWidget::state();
    }

    /// the value as the slider's readout shows it ("2,5", "0,07", "1000"), for a reader to say;
    /// a slider with a text of its own for its value (a "valueText" property) is heard by it
    static QString valueText(QObject *object)
    {
        const auto *bar = qobject_cast<const controls::ScrollBar *>(object);
        if (!bar)
            return QString();
        const QVariant own = bar->property("valueText");
        return own.isValid() ? own.toString() : display::generalForm(bar->shownValue());
    }

    QVariant currentValue() const override { return bar()->shownValue(); }
    QVariant maximumValue() const override { return bar()->maximum() / divisor(); }
    QVariant minimumValue() const override { return bar()->minimum() / divisor(); }
    QVariant minimumStepSize() const override { return bar()->singleStep() / divisor(); }

    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || !std::isfinite(wanted) || !bar()->isEnabled())
            return;
        const double position = std::clamp(
            std::round(wanted * divisor()), double(bar()->minimum()), double(bar()->maximum()));
        bar()->setValue(int(position));
    }

private:
    controls::ScrollBar *bar() const { return static_cast<controls::ScrollBar *>(widget()); }
    double divisor() const { return bar()->valueDivisor(); }
};

} // namespace accessibility
