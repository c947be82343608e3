#include "look/dense_picture.h"

#include <algorithm>
#include <cmath>

namespace look {

DensePicture::DensePicture(const QPixmap &picture, const QStringList &denser)
    : m_picture(picture), m_denser(denser), m_denserRead(denser.size())
{ }

const QPixmap &DensePicture::at(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1 || m_denser.isEmpty())
        return m_picture;
    const auto index
        = std::min<qsizetype>(qsizetype(std::ceil(devicePixelRatio)) - 2, m_denser.size() - 1);
    QPixmap &picture = m_denserRead[index];
    if (picture.isNull()) {
        picture = QPixmap(m_denser[index]);
        picture.setDevicePixelRatio(qreal(index + 2));
    }
    return picture;
}

} // namespace look
