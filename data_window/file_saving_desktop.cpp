#include "file_saving.h"

#include "run_data/saved_file.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

void offerFile(QWidget *parent, const FileOffer &offer, const QByteArray &contents)
{
    const QString folder = QStandardPaths::writableLocation(offer.folder);
    QString path = QFileDialog::getSaveFileName(
        parent, offer.title, folder + QLatin1Char('/') + offer.fileName, offer.filter);
    if (path.isEmpty())
        return;
    path = offer.completed(path);
    const QString problem = run_data::saveWhole(path, contents);
    if (!problem.isEmpty())
        QMessageBox::warning(
            parent, offer.title, offer.failure.arg(QDir::toNativeSeparators(path), problem));
}
