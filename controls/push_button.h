#pragma once

#include <QPushButton>

namespace controls {

// A push button that is never a default button and that, when it has the focus, is pressed
// by Enter as well as by Space, as on the desktops the program was laid out for. Its focus is
// always drawn.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    PushButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace controls
