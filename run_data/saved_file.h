#pragma once

#include <QByteArray>
#include <QString>

namespace run_data {

/// the name a student typed, with ".csv" added where it has no extension of its own
QString withCsvExtension(const QString &path);

/// writes the file whole or not at all: into a temporary file beside it, renamed over the
/// target only once everything is on the disk, so an earlier file stays as it was on any
/// failure. Answers an empty string, or in Spanish what went wrong, for the student to read.
QString saveWhole(const QString &path, const QByteArray &contents);

} // namespace run_data
