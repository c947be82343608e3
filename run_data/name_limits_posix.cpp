#include "run_data/saved_file.h"

#include <QFile>
#include <QFileInfo>

namespace run_data {

// Linux's file systems take 255 bytes to a name, whatever the length of the whole path.
bool nameTooLong(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).fileName()).size() > 255;
}

} // namespace run_data
