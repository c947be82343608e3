#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

namespace platform {

// A borderless box the size of its picture that can be moved by setting Left and then Top.
// Both are kept exactly as set, in single-precision twips; the box shows at the nearest pixel.
// Transparent pixels of the picture show the window's background. The picture comes in
// several densities, and the box shows the one that suits the screen it is on.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    /// pictures: the same picture at increasing device pixel ratios, the first at 1
    PictureBox(const QList<QPixmap> &pictures, QWidget *parent);

    /// twips
    float left() const { return m_left; }
    /// twips
    float top() const { return m_top; }
    void setLeft(float twips);
    void setTop(float twips);

    /// the picture shown at the given device pixel ratio: the least dense one that is at least
    /// as dense as the screen, or the densest
    const QPixmap &pictureFor(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QList<QPixmap> m_pictures;
    float m_left = 0;
    float m_top = 0;
};

} // namespace platform
