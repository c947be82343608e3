#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <functional>

class QWidget;

// Where the files the program offers go: the run's data, its graphs, a lesson. On a desktop the
// student chooses a file, in the folder last chosen in the session (kept in memory alone) or
// else the folder of its kind; the name is completed, a file of the completed name is replaced
// only once the student says so, and it is written whole or not at all, a failure told in the
// program's language with the file's name. In a browser, which gives the program no disk of
// the student's, the file is handed to the browser as a download under the name suggested.
struct FileOffer
{
    QString title;
    /// the name suggested, in the folder of that kind on a desktop
    QString fileName;
    QStandardPaths::StandardLocation folder;
    QString filter;
    /// the name chosen, trimmed, with what it lacks for its kind (an extension); empty where
    /// nothing is left of it
    std::function<QString(const QString &)> completed;
    /// what a failure says, with %1 for the file and %2 for the reason
    QString failure;
};

/// lastFolder: the folder the student last saved in this session, or empty; set when the
/// student chooses another
void offerFile(
    QWidget *parent, const FileOffer &offer, const QByteArray &contents, QString &lastFolder);
