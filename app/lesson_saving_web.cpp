#include "lesson_saving.h"

#include <QCoreApplication>
#include <QFileDialog>

// The browser asks the student where to keep the download, or keeps it in the downloads folder,
// as it does with any download.
void offerLessonFile(QWidget *, const QByteArray &contents)
{
    //: The file name offered for a lesson
    QFileDialog::saveFileContent(
        contents, QCoreApplication::translate("LessonSaving", "leccion.rotelia"));
}
