#include "file_saving/file_saving.h"

#include "dialog_settings.h"

#include "run_data/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Qt's own dialog says nothing of a name longer than the disk takes: it stays open as though
// the student had not pressed Save. This one lets the name through, so that the student is told
// why it cannot be written. It declares no class of its own to Qt's meta-objects, so that a
// desktop's own dialog is still used where there is one.
class SaveDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1 && run_data::nameTooLong(chosen.first())
            && !QFileInfo::exists(chosen.first()))
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

/// where the student chose to save, as typed, starting at the suggestion; empty where the
/// student gave up
QString chosenInTheDialog(QWidget *parent, const FileOffer &offer, const QString &suggested)
{
    SaveDialog dialog(parent, offer.title, suggested, offer.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The name is completed afterwards, and the question asked for the completed one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool replacingAgreed(QWidget *parent, const FileOffer &offer, const QString &path)
{
    QMessageBox question(QMessageBox::Question, offer.title,
        QCoreApplication::translate(
            "FileSaving", "Ya existe un archivo llamado «%1» en «%2». ¿Quiere reemplazarlo?")
            .arg(QFileInfo(path).fileName(),
                QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
        QMessageBox::NoButton, parent);
    QPushButton *replace = question.addButton(
        QCoreApplication::translate("FileSaving", "Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton *keep = question.addButton(
        QCoreApplication::translate("FileSaving", "No reemplazar"), QMessageBox::RejectRole);
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.exec();
    return question.clickedButton() == replace;
}

void tellFailure(
    QWidget *parent, const FileOffer &offer, const QString &path, const QString &problem)
{
    QMessageBox::warning(
        parent, offer.title, offer.failure.arg(QDir::toNativeSeparators(path), problem));
}

} // namespace

// The dialog comes back, with the name the student gave, where that name cannot be written
// as it is or the student would rather not replace the file that has it.
void offerFile(
    QWidget *parent, const FileOffer &offer, const QByteArray &contents, QString &lastFolder)
{
    const DialogSettingsKeptAway keptAway;
    const QString folder
        = lastFolder.isEmpty() ? QStandardPaths::writableLocation(offer.folder) : lastFolder;
    QString suggested = QDir(folder).filePath(offer.fileName);
    for (;;) {
        const QString typed = chosenInTheDialog(parent, offer, suggested);
        if (typed.isEmpty())
            return;
        const QString path = offer.completed(typed);
        if (path.isEmpty())
            continue;
        suggested = path;
        if (QFileInfo(QFileInfo(path).absolutePath()).isDir())
            lastFolder = QFileInfo(path).absolutePath();
        if (run_data::nameTooLong(path)) {
            tellFailure(parent, offer, path,
                QCoreApplication::translate("FileSaving",
                    "El nombre del archivo es demasiado largo: escriba uno más corto."));
            continue;
        }
        if (QFileInfo(path).isFile() && !replacingAgreed(parent, offer, path))
            continue;
        const QString problem = run_data::saveWhole(path, contents);
        if (!problem.isEmpty())
            tellFailure(parent, offer, path, problem);
        return;
    }
}
