#include "lesson_saving.h"

#include "run_data/saved_file.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Qt's file dialog as saving a lesson needs it. The extension is added to a bare name before
// the dialog asks whether to replace a file of that name, and spaces typed around a name, a
// slip and never meant, are left out before that too.
class LessonFileDialog final : public QFileDialog
{
public:
    LessonFileDialog()
        //: The title of the file dialog that saves a lesson, and of its messages
        : QFileDialog(nullptr, QCoreApplication::translate("LessonSaving", "Guardar lección"),
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(QStringLiteral("rotelia"));
        //: The file dialog's filter: what kind of file a lesson is, and its pattern
        setNameFilter(
            QCoreApplication::translate("LessonSaving", "Lecciones de Rotelia (*.rotelia)"));
    }

    void accept() override
    {
        if (auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(name->text().trimmed());
        QFileDialog::accept();
    }
};

// One dialog for the whole session, never destroyed: Qt's file dialog writes its history and
// last folder into the user's QtProject.conf when it is destroyed, and the program stores
// nothing. Kept, it opens again in the folder chosen last, for this session alone.
QFileDialog &lessonDialog()
{
    static QFileDialog *dialog = new LessonFileDialog;
    return *dialog;
}

} // namespace

void offerLessonFile(QWidget *parent, const QByteArray &contents)
{
    QFileDialog &dialog = lessonDialog();
    dialog.setParent(parent, dialog.windowFlags());
    //: The file name offered for a lesson
    dialog.selectFile(QCoreApplication::translate("LessonSaving", "leccion.rotelia"));
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString path = chosen ? dialog.selectedFiles().constFirst() : QString();
    // Not a child of the window either, which would destroy it with itself.
    dialog.setParent(nullptr, dialog.windowFlags());
    if (!chosen)
        return;
    const QString problem = run_data::saveWhole(path, contents);
    if (problem.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning,
        QCoreApplication::translate("LessonSaving", "Guardar lección"),
        //: A lesson could not be saved: the file's name, then the reason
        QCoreApplication::translate("LessonSaving", "No se guardó la lección en %1. %2")
            .arg(QFileInfo(path).fileName(), problem),
        QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
