#pragma once

#include "controls/caption.h"
#include "controls/text_box.h"

#include <QPointer>

namespace controls {

// A box that shows a value written by the program: white, with a sunken single border. Its
// text is in the desktop's button-text colour where that is readable on white, as on a light
// theme, and black where it is not, as on a dark one.
// A screen reader hears the caption it stands beside and the value it shows. The value changes
// only through showValue(), which tells the reader of each change, unless the readout is kept
// quiet (during a run, a hundred changes a second would drown the reader); the value it ends on
// is told once it speaks again, and heard with the focus move that follows.
class Readout : public TextBox
{
    Q_OBJECT

public:
    Readout(const Caption *caption, QWidget *parent);

    const Caption *caption() const { return m_caption; }

    /// shows the text and tells a screen reader, unless kept quiet
    void showValue(const QString &text);

    /// while quiet, changes are shown but not told; speaking again tells the last one
    void setQuiet(bool quiet);
    /// how a reader is told the value the readout speaks again with, "%1" standing for the
    /// value ("Tiempo %1"); empty, its caption and the value
    void setToldAs(const QString &form) { m_toldAs = form; }
    const QString &toldAs() const { return m_toldAs; }

    QColor textColour() const override;
    QColor backgroundColour() const override;

signals:
    /// the readout speaks again after a quiet spell; what it shows now is what a reader is
    /// told (with the next move of the focus, where a reader listens)
    void spokeAgain();

private:
    void tell(const QString &before);

    QPointer<const Caption> m_caption;
    bool m_quiet = false;
    QString m_toldText;
    QString m_toldAs;
};

} // namespace controls
