#pragma once

#include <QPixmap>
#include <QWidget>

namespace platform {

// A borderless box the size of its picture that can be moved by setting Left and then Top.
// Both are kept exactly as set, in single-precision twips; the box shows at the nearest pixel.
// Transparent pixels of the picture show the window's background.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const QPixmap &picture, QWidget *parent);

    /// twips
    float left() const { return m_left; }
    /// twips
    float top() const { return m_top; }
    void setLeft(float twips);
    void setTop(float twips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    float m_left = 0;
    float m_top = 0;
};

} // namespace platform
