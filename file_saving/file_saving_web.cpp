#include "file_saving/file_saving.h"

#include <QFileDialog>

// The browser asks the student where to keep the download, or keeps it in the downloads folder,
// as it does with any download; a failure there is the browser's to tell.
void offerFile(QWidget *, const FileOffer &offer, const QByteArray &contents, QString &)
{
    QFileDialog::saveFileContent(contents, offer.fileName);
}
