#pragma once

#include <QFrame>
#include <QString>

namespace controls {

// An opaque box of text whose text starts at the top and wraps at word boundaries within the
// box; what does not fit is cut off. A wrapped text is spread evenly over the lines it needs
// ("Desplazamiento Angular / Inicial 1", never a lone "1"). Its colours are read at every paint,
// so the box follows a change of the desktop's theme.
// It is no QLabel: each kind of box decides who may change its text, and none of QLabel's
// setters and slots (setText, setNum, clear) can change it behind that kind's back.
class TextBox : public QFrame
{
    Q_OBJECT

public:
    QString text() const { return m_text; }
    Qt::Alignment alignment() const { return m_alignment; }

    /// what the text is drawn in and on, now
    virtual QColor textColour() const;
    virtual QColor backgroundColour() const;

    /// the rectangle the text is drawn in, inside the border: as wide as the widest line
    QRect textRect() const;

    /// the whole text is drawn inside the box: no word wider than it, no line below its bottom
    bool textFits() const;

protected:
    TextBox(const QString &text, Qt::Alignment horizontal, QWidget *parent);

    void replaceText(const QString &text);
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;

    QString m_text;
    Qt::Alignment m_alignment;
};

} // namespace controls
