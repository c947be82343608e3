#include "run_data/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace run_data {

namespace {

/// a reason, marked with QT_TRANSLATE_NOOP("run_data", ...), in the student's language
QString reason(const char *text)
{
    return QCoreApplication::translate("run_data", text);
}

} // namespace

QString completedName(const QString &path, const QString &extension, const QStringList &alsoKept)
{
    const QFileInfo typed(path);
    QString name = typed.fileName().trimmed();
    if (name.isEmpty())
        return {};
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.compare(extension, Qt::CaseInsensitive) != 0
        && !alsoKept.contains(suffix, Qt::CaseInsensitive))
        name += QLatin1Char('.') + extension;
    const QString folder = path.left(path.size() - typed.fileName().size());
    return folder + name;
}

QString withCsvExtension(const QString &path)
{
    return completedName(path, QStringLiteral("csv"), {QStringLiteral("txt")});
}

// File systems take 255 bytes to a name (Linux's) or 255 characters (Windows'), never fewer than
// its UTF-8 bytes, and Qt under Wine writes the name in UTF-8 on a Linux disk. The file is
// written first beside the target under its name with seven characters more (".XXXXXX",
// QSaveFile's temporary file), which must fit too.
bool nameTooLong(const QString &path)
{
    return QFileInfo(path).fileName().toUtf8().size() > 255 - 7;
}

// Some reasons are looked for before the file is opened, where they could not be told apart
// afterwards: QSaveFile refuses a read-only target, and a name the disk cannot take, with the
// error it gives for any other failure to open.
QString saveWhole(const QString &path, const QByteArray &contents)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    //: why a file could not be saved, a sentence of its own
    if (!folder.isDir())
        return reason(QT_TRANSLATE_NOOP("run_data", "La carpeta no existe."));
    if (nameTooLong(path))
        return reason(QT_TRANSLATE_NOOP(
            "run_data", "El nombre del archivo es demasiado largo: escriba uno más corto."));
    if (target.isDir())
        return reason(QT_TRANSLATE_NOOP("run_data", "Ya hay una carpeta con ese nombre."));
    if (target.exists() && !target.isWritable()) {
        if (!target.permissions().testFlag(QFileDevice::WriteOwner))
            return reason(QT_TRANSLATE_NOOP(
                "run_data", "El archivo es de solo lectura: no se puede reemplazar."));
        return reason(
            QT_TRANSLATE_NOOP("run_data", "No tiene permiso para reemplazar ese archivo."));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError)
            return reason(
                QT_TRANSLATE_NOOP("run_data", "No tiene permiso para escribir en esa carpeta."));
        return reason(QT_TRANSLATE_NOOP("run_data", "No se pudo crear el archivo."));
    }
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return reason(QT_TRANSLATE_NOOP(
            "run_data", "No se pudo escribir el archivo entero: quizá el disco está lleno."));
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResizeError)
            return reason(QT_TRANSLATE_NOOP(
                "run_data", "No se pudo escribir el archivo entero: quizá el disco está lleno."));
        if (target.exists() && !QFileInfo(path).isWritable())
            return reason(
                QT_TRANSLATE_NOOP("run_data", "No tiene permiso para reemplazar ese archivo."));
        return reason(QT_TRANSLATE_NOOP("run_data", "No se pudo guardar el archivo."));
    }
    return {};
}

} // namespace run_data
