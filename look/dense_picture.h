#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

namespace look {

// One picture in several densities, from which the one that suits a screen is taken. Most
// screens never need the denser ones, and reading them would only slow the start, so each is
// read when a screen that dense first asks for it.
class DensePicture
{
public:
    /// picture: at a device pixel ratio of 1; denser: files of the same picture at 2, 3 ...
    /// times the density
    DensePicture(const QPixmap &picture, const QStringList &denser);

    /// the picture at a device pixel ratio of 1, which gives the size in logical pixels
    const QPixmap &plain() const { return m_picture; }

    /// the least dense picture that is at least as dense as the screen, or the densest
    const QPixmap &at(qreal devicePixelRatio) const;

private:
    QPixmap m_picture;
    QStringList m_denser;
    mutable QList<QPixmap> m_denserRead;
};

} // namespace look
