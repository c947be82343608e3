#include "run_data/saved_file.h"

#include <QDir>
#include <QFileInfo>

namespace run_data {

// Windows takes 255 characters to a name, and, unless a machine's policy allows longer ones,
// a whole path of fewer than 260 (MAX_PATH, its end included).
bool nameTooLong(const QString &path)
{
    const QFileInfo file(path);
    return file.fileName().size() > 255
        || QDir::toNativeSeparators(file.absoluteFilePath()).size() >= 260;
}

} // namespace run_data
