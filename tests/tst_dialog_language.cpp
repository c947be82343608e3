#include "data_window/data_window.h"
#include "modal_steps.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

// Qt's own file dialog, and the question the program asks over a file already there, in the
// language the session asks for, as the program installs it when it starts: "Guardar datos..."
// after a run, a name already taken, and the earlier file kept. ROTELIA_EXPECTED_LANGUAGE names the
// language the session is expected to give ("es", "ca").
class tst_DialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void fileDialogAndQuestionAreInTheSessionsLanguage();
};

namespace {

struct Expected
{
    QString dataWindow;
    QString offered;
    QStringList labels;
    QStringList buttons;
    QString question;
    QStringList answers;
};

Expected expectedIn(const QByteArray &language)
{
    if (language == "ca")
        return {QStringLiteral("Dades de l'execució"), QStringLiteral("execució.csv"),
            {QStringLiteral("Cerca a:"), QStringLiteral("&Nom de fitxer:"),
                QStringLiteral("Fitxers de tipus:")},
            {QStringLiteral("De&sa"), QStringLiteral("Cancel·la")},
            QStringLiteral("Ja existeix un fitxer anomenat «%1» a «%2». El voleu substituir?"),
            {QStringLiteral("Substitueix"), QStringLiteral("No substitueixis")}};
    return {QStringLiteral("Datos de la corrida"), QStringLiteral("corrida.csv"),
        {QStringLiteral("Ver en:"), QStringLiteral("&Nombre de fichero:"),
            QStringLiteral("Ficheros de tipo:")},
        {QStringLiteral("&Guardar"), QStringLiteral("Cancelar")},
        QStringLiteral("Ya existe un archivo llamado «%1» en «%2». ¿Quiere reemplazarlo?"),
        {QStringLiteral("Reemplazar"), QStringLiteral("No reemplazar")}};
}

template<class Widget> QStringList textsOf(const QWidget *window)
{
    QStringList texts;
    for (const Widget *widget : window->findChildren<Widget *>())
        if (widget->isVisible())
            texts << widget->text();
    return texts;
}

} // namespace

void tst_DialogLanguage::fileDialogAndQuestionAreInTheSessionsLanguage()
{
    const Expected expected = expectedIn(qgetenv("ROTELIA_EXPECTED_LANGUAGE"));
    SimulationFixture app;
    QVERIFY(app.shown());
    QTemporaryDir folder;
    QFile earlier(folder.filePath(expected.offered));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("a lab report's earlier data\n");
    earlier.close();

    // Ctrl+D is a key of the window that has the keyboard.
    app.form->activateWindow();
    QVERIFY(shownAsTheOneWindow(app.form));
    QTest::keyClick(app.form->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QWidget *data = app.flow->dataWindow();
    QVERIFY(data);
    if (!shownAsTheOneWindow(data))
        qWarning("the data window did not become the active window");
    QCOMPARE(data->windowTitle(), expected.dataWindow);
    app.setSlider("HScroll7", 1);
    app.startWithTestClock();
    while (app.running())
        app.tick();

    // Windows' own dialog cannot be driven from inside the program: Qt's stands in for it, as
    // on a desktop without a dialog of its own. As the student does: Enter on the name offered,
    // in a folder where it is taken, then keeping the earlier file, and Esc on the dialog that
    // comes back for another name.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStringList labels, buttons, answers;
    QString offered, asked;
    const ModalSteps::Step read = [&](QWidget *window) {
        auto *dialog = qobject_cast<QFileDialog *>(window);
        if (!dialog)
            return;
        labels = textsOf<QLabel>(dialog);
        buttons = textsOf<QAbstractButton>(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Where the folder it offers is missing, the dialog shows its path with the name.
        offered = name ? QFileInfo(name->text()).fileName() : QString();
        ModalSteps::typeName(folder.filePath(offered))(window);
    };
    const ModalSteps::Step keep = [&](QWidget *window) {
        if (auto *box = qobject_cast<QMessageBox *>(window))
            answers = textsOf<QAbstractButton>(box);
        ModalSteps::answer(expected.answers.last(), &asked)(window);
    };
    {
        ModalSteps taken({read, keep, ModalSteps::giveUp()});
        auto *save = data->findChild<QPushButton *>(QStringLiteral("SaveData"));
        QVERIFY(save && save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(taken.problems.isEmpty(), qPrintable(taken.problems.join(QStringLiteral("; "))));
        QVERIFY2(taken.allTaken(), "a window the student answers did not come up");
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);

    QCOMPARE(offered, expected.offered);
    for (const QString &label : expected.labels)
        QVERIFY2(labels.contains(label), qPrintable(labels.join(QStringLiteral(" | "))));
    for (const QString &button : expected.buttons)
        QVERIFY2(buttons.contains(button), qPrintable(buttons.join(QStringLiteral(" | "))));
    QCOMPARE(
        asked, expected.question.arg(expected.offered, QDir::toNativeSeparators(folder.path())));
    QCOMPARE(answers, expected.answers);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("a lab report's earlier data\n"));
}

QTEST_MAIN(tst_DialogLanguage)
#include "tst_dialog_language.moc"
