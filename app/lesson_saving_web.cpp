#include "lesson_saving.h"

#include <QFileDialog>

// The browser asks the student where to keep the download, or keeps it in the downloads folder,
// as it does with any download.
void offerLessonFile(QWidget *, const QByteArray &contents)
{
    QFileDialog::saveFileContent(contents, QStringLiteral("leccion.rotelia"));
}
