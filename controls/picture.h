#pragma once

#include <QLabel>

#include <optional>

namespace controls {

// A picture stretched to its box, its transparent pixels showing the window's background. A
// picture of fixed colours may stand out from one desktop's button face and not from another's
// (a navy logo on a dark theme): where its own colour stands less than 3:1 out from the face,
// it is shown on a plate of white, or of black for a light picture, that it does stand out from.
class Picture : public QLabel
{
    Q_OBJECT

public:
    explicit Picture(QWidget *parent);

    void setPicture(const QPixmap &picture);

    /// the plate drawn behind the picture on this desktop, or an invalid colour for none
    QColor plateColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable std::optional<QColor> m_pictureColour;
};

} // namespace controls
