#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace run_data {

/// the name a student typed, the spaces around its file name taken away, with ".extension"
/// added unless it already ends in it or in one of the others kept: a dot in "corrida.v2" is
/// part of the name, not a kind of file
QString completedName(
    const QString &path, const QString &extension, const QStringList &alsoKept = {});

/// completedName() for the run's table: ".csv", a ".txt" kept
QString withCsvExtension(const QString &path);

/// whether the file name is too long for saveWhole() to write it: more than 248 bytes in UTF-8
bool nameTooLong(const QString &path);

/// writes the file whole or not at all: into a temporary file beside it, renamed over the
/// target only once everything is on the disk, so an earlier file stays as it was on any
/// failure. Answers an empty string, or in Spanish what went wrong, for the student to read.
QString saveWhole(const QString &path, const QByteArray &contents);

} // namespace run_data
