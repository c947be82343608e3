#pragma once

#include <QLabel>

namespace platform {

// An opaque label in the window's background colour whose text starts at the top and wraps
// at word boundaries within its box; what does not fit is cut off. A wrapped text is spread
// evenly over the lines it needs ("Desplazamiento Angular / Inicial 1", never a lone "1").
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &text, Qt::Alignment horizontal, QWidget *parent);

    void setTextColour(const QColor &colour);
    void setBackgroundColour(const QColor &colour);

    /// the rectangle the text is drawn in, inside the border: as wide as the widest line
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;
};

} // namespace platform
