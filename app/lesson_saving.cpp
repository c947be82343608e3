#include "lesson_saving.h"

#include "file_saving/file_saving.h"
#include "run_data/saved_file.h"

#include <QCoreApplication>

void offerLessonFile(QWidget *parent, const QByteArray &contents, QString &lastFolder)
{
    const auto withLessonExtension = [](const QString &path) {
        return run_data::completedName(path, QStringLiteral("rotelia"));
    };
    offerFile(parent,
        //: The title of the file dialog that saves a lesson, and of its messages
        {QCoreApplication::translate("LessonSaving", "Guardar lección"),
            //: The file name offered for a lesson
            QCoreApplication::translate("LessonSaving", "leccion.rotelia"),
            QStandardPaths::DocumentsLocation,
            //: The file dialog's filter: what kind of file a lesson is, and its pattern
            QCoreApplication::translate("LessonSaving", "Lecciones de Rotelia (*.rotelia)"),
            withLessonExtension,
            //: A lesson could not be saved: %1 the file's path, %2 the reason, a sentence
            QCoreApplication::translate("LessonSaving", "No se guardó la lección en %1. %2")},
        contents, lastFolder);
}
