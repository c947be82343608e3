#include "run_data/saved_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace run_data {

QString withCsvExtension(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csv") : path;
}

QString saveWhole(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    //: why a file could not be saved, a sentence of its own
    if (!folder.isDir())
        return QCoreApplication::translate("run_data", "La carpeta no existe.");
    if (!file.open(QIODevice::WriteOnly)) {
        if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError)
            return QCoreApplication::translate(
                "run_data", "No tiene permiso para escribir en esa carpeta.");
        return QCoreApplication::translate("run_data", "No se pudo crear el archivo.");
    }
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return QCoreApplication::translate(
            "run_data", "No se pudo escribir el archivo entero: quizá el disco está lleno.");
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResizeError)
            return QCoreApplication::translate(
                "run_data", "No se pudo escribir el archivo entero: quizá el disco está lleno.");
        if (QFileInfo(path).exists() && !QFileInfo(path).isWritable())
            return QCoreApplication::translate(
                "run_data", "No tiene permiso para reemplazar ese archivo.");
        return QCoreApplication::translate("run_data", "No se pudo guardar el archivo.");
    }
    return {};
}

} // namespace run_data
