#pragma once

#include <QLabel>
#include <QStringList>

// A label whose texts wrap and which keeps the room of the tallest of the texts it is told it
// will show, at whatever width it has: when one text takes another's place, nothing around it
// moves.
class SteadyLabel final : public QLabel
{
public:
    explicit SteadyLabel(const QString &text, QWidget *parent = nullptr);

    /// the texts whose room the label keeps, beside the one it shows
    void keepRoomFor(const QStringList &texts);

    /// the layout gives the label the height it answers for the width it has
    int heightForWidth(int width) const override;

private:
    /// pixels; the height the tallest text kept takes at that width
    int roomKept(int width) const;

    QStringList m_texts;
};
