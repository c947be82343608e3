#pragma once

#include "look/dense_picture.h"

#include <QWidget>

#include <functional>

namespace controls {

// A borderless box the size of its picture that can be moved by setting Left and then Top.
// Both are kept exactly as set, in single-precision twips; the box shows at the nearest pixel.
// Transparent pixels of the picture show the window's background. The picture comes in
// several densities, and the box shows the one that suits the screen it is on and the zoom.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    /// picture: the picture at a device pixel ratio of 1; denser: files of the same picture
    /// at 2, 3 ... times the density, read only when a screen that dense first shows the box
    PictureBox(const QPixmap &picture, const QStringList &denser, QWidget *parent);

    /// twips
    float left() const { return m_left; }
    /// twips
    float top() const { return m_top; }
    void setLeft(float twips);
    void setTop(float twips);

    /// the picture shown at the given device pixel ratio: the least dense one that is at least
    /// as dense as the screen, or the densest
    const QPixmap &pictureFor(qreal devicePixelRatio) const
    {
        return m_picture.at(devicePixelRatio);
    }

    /// what a screen reader is told the picture shows, made afresh whenever it asks; a picture
    /// whose content moves, such as a ball, says where it is now
    void setDescriber(std::function<QString()> describer) { m_describer = std::move(describer); }
    /// the describer's text, or the accessible description where there is no describer
    QString description() const;
    /// tells a screen reader, at once, the text as what the picture now shows
    void tellDescription(const QString &text);

signals:
    void descriptionTold(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void place();

    look::DensePicture m_picture;
    float m_left = 0;
    float m_top = 0;
    std::function<QString()> m_describer;
};

} // namespace controls
