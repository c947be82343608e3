#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <functional>

class QWidget;

// Where the data window's files go. On a desktop the student chooses a file and it is written
// whole or not at all, a failure told in Spanish; in a browser, which gives the program no disk
// of the student's, the file is handed to the browser as a download under the name suggested.
struct FileOffer
{
    QString title;
    /// the name suggested, in the folder of that kind on a desktop
    QString fileName;
    QStandardPaths::StandardLocation folder;
    QString filter;
    /// the name chosen, with what it lacks for its kind (an extension)
    std::function<QString(const QString &)> completed;
    /// what a failure says, with %1 for the file and %2 for the reason
    QString failure;
};

void offerFile(QWidget *parent, const FileOffer &offer, const QByteArray &contents);
