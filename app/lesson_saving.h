#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

/// "Guardar lección...": on a desktop, asks the student where, completes the name with
/// ".rotelia", asks before replacing a file and writes it whole or not at all, a failure told
/// with the file's path and the reason; in a browser, hands the file to the browser as a
/// download. lastFolder: the folder the student last saved a lesson in this session, or empty.
void offerLessonFile(QWidget *parent, const QByteArray &contents, QString &lastFolder);
