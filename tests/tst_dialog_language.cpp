#include "data_window/data_window.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

// Qt's own file dialog and its overwrite question in the language the session asks for, as the
// program installs it when it starts: "Guardar datos..." after a run, a name already taken, and
// No. ROTELIA_EXPECTED_LANGUAGE names the language the session is expected to give ("es", "ca").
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
            QStringLiteral("%1 ja existeix.\nEl voleu substituir?"),
            {QStringLiteral("&Sí"), QStringLiteral("&No")}};
    return {QStringLiteral("Datos de la corrida"), QStringLiteral("corrida.csv"),
        {QStringLiteral("Ver en:"), QStringLiteral("&Nombre de fichero:"),
            QStringLiteral("Ficheros de tipo:")},
        {QStringLiteral("&Guardar"), QStringLiteral("Cancelar")},
        QStringLiteral("El fichero %1 ya existe.\n¿Desea reemplazarlo?"),
        {QStringLiteral("&Sí"), QStringLiteral("&No")}};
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
    // on a desktop without a dialog of its own.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStringList labels, buttons, question, answers;
    QString offered;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        labels = textsOf<QLabel>(dialog);
        buttons = textsOf<QAbstractButton>(dialog);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        offered = name ? name->text() : QString();
        dialog->setDirectory(folder.path());
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                question << box->text();
                answers = textsOf<QAbstractButton>(box);
                box->button(QMessageBox::No)->click();
            }
            if (auto *still = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                still->reject();
        });
        // As the student does: Enter on the name offered.
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::keyClick(
        data->focusWidget() ? data->focusWidget() : data, Qt::Key_S, Qt::ControlModifier);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);

    QCOMPARE(offered, expected.offered);
    for (const QString &label : expected.labels)
        QVERIFY2(labels.contains(label), qPrintable(labels.join(QStringLiteral(" | "))));
    for (const QString &button : expected.buttons)
        QVERIFY2(buttons.contains(button), qPrintable(buttons.join(QStringLiteral(" | "))));
    QCOMPARE(question, QStringList {expected.question.arg(expected.offered)});
    for (const QString &answer : expected.answers)
        QVERIFY2(answers.contains(answer), qPrintable(answers.join(QStringLiteral(" | "))));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("a lab report's earlier data\n"));
}

QTEST_MAIN(tst_DialogLanguage)
#include "tst_dialog_language.moc"
