#pragma once

#include <QByteArray>

class QWidget;

/// "Guardar lección...": on a desktop, asks the student where and writes the file whole or not
/// at all, a failure told in Spanish with the file's name and the reason; in a browser, hands
/// the file to the browser as a download
void offerLessonFile(QWidget *parent, const QByteArray &contents);
