// The program started on a lesson, as main() starts it with a file or the page with a link: the
// sliders, readouts and balls as a student's keys would set them, the title on the caption bar
// and in the window's name; a bad lesson leaves everything at 0 and says what was wrong. From the
// window, Ctrl+L puts the set-up on the clipboard and Ctrl+S saves it through the file dialog.
#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/lesson_opening.h"
#include "child_control.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "lesson/reader.h"
#include "simulation_fixture.h"
#include "simulation_window/form2.h"
#include "window_activation.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QByteArray taskText = "rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10";

const char *const sliders[]
    = {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7"};
const char *const readouts[]
    = {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};

QStringList readoutTexts(const QWidget *form)
{
    QStringList texts;
    for (const char *readout : readouts)
        texts << child<controls::TextBox>(form, readout)->text();
    return texts;
}

QList<int> positions(const QWidget *form)
{
    QList<int> values;
    for (const char *slider : sliders)
        values << child<QScrollBar>(form, slider)->value();
    return values;
}

QString accessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

} // namespace

class tst_LessonOpening : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheLesson();
    void withoutALessonNothingChanges();
    void aBadLessonLeavesTheSlidersAtZero_data();
    void aBadLessonLeavesTheSlidersAtZero();
    void messageNamesTheKeyAndTheRange_data();
    void messageNamesTheKeyAndTheRange();
    void linkCopiedOpensTheSameSetUp();
    void savedLessonOpensTheSameSetUp_data();
    void savedLessonOpensTheSameSetUp();
    void savingAgainAsksAboutTheNameItWillWrite();
    void savingThatFailsSaysWhy();

private:
    void start(const LessonOpened &opened);
    /// answers the file dialog Ctrl+S opens with the name typed, in the folder given
    bool saveThroughTheDialog(const QString &folder, const QString &typed);

    std::unique_ptr<ApplicationFlow> m_flow;
    Form2 *m_form = nullptr;
    QTemporaryDir m_config;
};

void tst_LessonOpening::init()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Wherever Qt would keep its file dialog's history, the program must keep nothing.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void tst_LessonOpening::cleanup()
{
    m_flow.reset();
    m_form = nullptr;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(
        QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_LessonOpening::start(const LessonOpened &opened)
{
    describeApplication();
    m_flow = std::make_unique<ApplicationFlow>();
    m_flow->start(opened);
    m_form = m_flow->simulationWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

// As if the student had set every slider with the keys: the same readouts and the same ball
// places, to the bit, as a fixture whose sliders the keys set.
void tst_LessonOpening::opensOnTheLesson()
{
    start(lessonFromFragment(taskText + "&titulo=Tarea%203&indicaciones=Anote%20el%20final"));
    QCOMPARE(positions(m_form), QList<int>({30, 25, 4, 90, 10, 2, 10}));

    SimulationFixture byKeys;
    const int values[] = {30, 25, 4, 90, 10, 2, 10};
    for (int i = 0; i < 7; ++i)
        byKeys.setSlider(sliders[i], values[i]);
    QCOMPARE(readoutTexts(m_form), readoutTexts(byKeys.form));
    QCOMPARE(readoutTexts(m_form), QStringList({"30", "2,5", "0,04", "90", "1", "0,02", "10"}));
    for (const char *ball : {"Pelota1", "Pelota2"}) {
        const auto *opened = child<controls::PictureBox>(m_form, ball);
        const auto *set = child<controls::PictureBox>(byKeys.form, ball);
        QCOMPARE(opened->left(), set->left());
        QCOMPARE(opened->top(), set->top());
    }

    QCOMPARE(m_form->windowTitle(), QString::fromUtf8("Rotelia. Tarea 3 — Anote el final"));
    QCOMPARE(accessibleName(m_form), QStringLiteral("Rotelia. Tarea 3. Anote el final"));
    // The layout is the window's own, and the focus where it always starts.
    QCOMPARE(m_form->focusWidget(), child<QScrollBar>(m_form, "HScroll1"));
    QVERIFY(!m_form->findChild<QMessageBox *>());
    // A run starts from the lesson's set-up.
    QTest::keyClick(child<QScrollBar>(m_form, "HScroll1"), Qt::Key_Right);
    QCOMPARE(m_form->setUp().positions[0], 31);
    QCOMPARE(m_form->setUp().title, std::string("Tarea 3"));
}

void tst_LessonOpening::withoutALessonNothingChanges()
{
    start(LessonOpened());
    QCOMPARE(positions(m_form), QList<int>({0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rotelia."));
    QCOMPARE(accessibleName(m_form), QStringLiteral("Rotelia."));
    QVERIFY(!m_form->findChild<QMessageBox *>());
}

void tst_LessonOpening::aBadLessonLeavesTheSlidersAtZero_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");
    QTest::newRow("a velocity above its range")
        << QByteArray(taskText).replace("v1=25", "v1=150")
        << QString::fromUtf8("No se pudo abrir la lección del archivo leccion.rotelia. El valor "
                             "de v1 es 150, fuera de su rango. v1 es la barra Velocidad Angular "
                             "Inicial 1, en décimas, con un número entero de 0 a 100. Las barras "
                             "quedan en 0.");
    QTest::newRow("markup in an unknown key is shown as it is")
        << taskText + "&<b>x</b>=1"
        << QString::fromUtf8("No se pudo abrir la lección del archivo leccion.rotelia. Tiene una "
                             "clave que no es de una lección, <b>x</b>. Las barras quedan en 0.");
    QTest::newRow("a picture")
        << QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14)
        << QString::fromUtf8("No se pudo abrir la lección del archivo leccion.rotelia. No es "
                             "texto, o tiene caracteres de control. Las barras quedan en 0.");
    QTest::newRow("a large file") << QByteArray(100000, 'a')
                                  << QString::fromUtf8("No se pudo abrir la lección del archivo "
                                                       "leccion.rotelia. Tiene más de 4096 bytes, "
                                                       "y una lección cabe en mucho menos. Las "
                                                       "barras quedan en 0.");
    QTest::newRow("no file") << QByteArray()
                             << QString::fromUtf8("No se pudo abrir la lección del archivo "
                                                  "leccion.rotelia. No existe. Las barras quedan "
                                                  "en 0.");
}

// The window opens at 0, as without a lesson, and a message over it says what was wrong; once
// it is closed, the focus is on the first slider.
void tst_LessonOpening::aBadLessonLeavesTheSlidersAtZero()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("leccion.rotelia"));
    if (!contents.isEmpty())
        writeFile(path, contents);
    start(lessonFromFile(path));
    QCOMPARE(positions(m_form), QList<int>({0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(readoutTexts(m_form), QStringList({"0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rotelia."));
    auto *box = m_form->findChild<QMessageBox *>(QStringLiteral("LessonProblem"));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->text(), said);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!m_form->findChild<QMessageBox *>());
    QCOMPARE(m_form->focusWidget(), child<QScrollBar>(m_form, "HScroll1"));
}

void tst_LessonOpening::messageNamesTheKeyAndTheRange_data()
{
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<QString>("why");
    const auto with
        = [](const char *from, const char *to) { return QByteArray(taskText).replace(from, to); };
    QTest::newRow("an acceleration in its unit")
        << with("a2=2", "a2=0,02")
        << QString::fromUtf8("El valor de a2 no es un número entero. a2 es la barra Aceleración "
                             "Angular 2, en centésimas, con un número entero de 0 a 10.");
    QTest::newRow("a negative angle")
        << with("d2=90", "d2=-90")
        << QString::fromUtf8("El valor de d2 es -90, fuera de su rango. d2 es la barra "
                             "Desplazamiento Angular Inicial 2, en grados, con un número entero "
                             "de 0 a 360.");
    QTest::newRow("the final time too long")
        << with("t=10", "t=5000")
        << QString::fromUtf8("El valor de t es 5000, fuera de su rango. t es la barra Tiempo "
                             "Final, en unidades de tiempo, con un número entero de 0 a 1000.");
    QTest::newRow("a missing key") << with("&v2=10", "")
                                   << QString::fromUtf8("Le falta la clave v2, la de la barra "
                                                        "Velocidad Angular Inicial 2.");
    QTest::newRow("a newer lesson")
        << with("rotelia=1", "rotelia=3")
        << QString::fromUtf8("Es una lección de la versión 3, más nueva que la 1, que este "
                             "programa lee.");
    QTest::newRow("not a lesson") << QByteArray("#arriba")
                                  << QString::fromUtf8("La parte arriba no tiene un signo igual "
                                                       "entre la clave y el valor.");
    QTest::newRow("a title too long") << taskText + "&titulo=" + QByteArray(90, 'x')
                                      << QString::fromUtf8("El texto de titulo tiene más de 80 "
                                                           "caracteres.");
}

void tst_LessonOpening::messageNamesTheKeyAndTheRange()
{
    QFETCH(QByteArray, fragment);
    QFETCH(QString, why);
    const LessonOpened opened = lessonFromFragment(fragment);
    QVERIFY(!opened.lesson);
    QCOMPARE(opened.problem(),
        QString::fromUtf8("No se pudo abrir la lección del enlace. ") + why
            + QStringLiteral(" Las barras quedan en 0."));
}

// Ctrl+L: the clipboard gets the sliders as they are now, which open the same set-up again.
void tst_LessonOpening::linkCopiedOpensTheSameSetUp()
{
    start(lessonFromFragment(taskText + "&titulo=Dos%20ruedas"));
    auto *angle2 = child<QScrollBar>(m_form, "HScroll4");
    angle2->setFocus();
    QTest::keyClick(angle2, Qt::Key_PageDown);
    QApplication::clipboard()->clear();
    QTest::keyClick(angle2, Qt::Key_L, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied,
        QStringLiteral("rotelia=1&d1=30&v1=25&a1=4&d2=95&v2=10&a2=2&t=10&titulo=Dos%20ruedas"));
    const std::unique_ptr<ApplicationFlow> before = std::move(m_flow);
    start(lessonFromFragment(copied.toUtf8()));
    QCOMPARE(positions(m_form), QList<int>({30, 25, 4, 95, 10, 2, 10}));
}

void tst_LessonOpening::savedLessonOpensTheSameSetUp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("a bare name gets .rotelia") << "tarea 3"
                                               << "tarea 3.rotelia";
    QTest::newRow("spaces around a name are left out") << "  tarea 3  "
                                                       << "tarea 3.rotelia";
    QTest::newRow("a name with its extension") << "tarea.rotelia"
                                               << "tarea.rotelia";
}

// Ctrl+S: the file dialog, as the student answers it, and a file that the program opens on the
// same set-up; nothing of the dialog is kept on disk (cleanup()).
void tst_LessonOpening::savedLessonOpensTheSameSetUp()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    start(lessonFromFragment(taskText));
    QVERIFY(saveThroughTheDialog(folder.path(), typed));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({saved}));
    QFile file(folder.filePath(saved));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), taskText + "\n");

    const std::unique_ptr<ApplicationFlow> before = std::move(m_flow);
    start(lessonFromFile(folder.filePath(saved)));
    QCOMPARE(positions(m_form), QList<int>({30, 25, 4, 90, 10, 2, 10}));
    QVERIFY(!m_form->findChild<QMessageBox *>());
}

// The second Ctrl+S of the session opens where the first saved, and a bare name that is taken
// once ".rotelia" is added is asked about under that name, before anything is written.
void tst_LessonOpening::savingAgainAsksAboutTheNameItWillWrite()
{
    QTemporaryDir folder;
    start(lessonFromFragment(taskText));
    QVERIFY(saveThroughTheDialog(folder.path(), QStringLiteral("tarea")));
    QTest::keyClick(child<QScrollBar>(m_form, "HScroll1"), Qt::Key_End);

    QString startedIn;
    QString asked;
    // The dialog, answered with a name; its question, answered by a timer of its own, since a
    // timer does not fire again inside its own handler; the dialog again, closed.
    const auto answerQuestion = [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == QStringLiteral("No reemplazar"))
                    button->click();
        }
    };
    QTimer answering;
    connect(&answering, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!startedIn.isEmpty()) {
            dialog->reject();
            return;
        }
        startedIn = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit *>()->setText(QStringLiteral("tarea"));
        QTimer::singleShot(0, this, answerQuestion);
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
    });
    answering.start(10);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The desktop gives the keyboard back to the window the dialog was over.
    m_form->activateWindow();
    QVERIFY(shownAsTheOneWindow(m_form));
    QTest::keyClick(m_form->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
    // The question is about the name with its extension, in the folder it would be written in.
    QCOMPARE(asked,
        QString::fromUtf8("Ya existe un archivo llamado «tarea.rotelia» en «%1». ¿Quiere "
                          "reemplazarlo?")
            .arg(QDir::toNativeSeparators(QDir(folder.path()).absolutePath())));
    QFile file(folder.filePath(QStringLiteral("tarea.rotelia")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), taskText + "\n");
}

void tst_LessonOpening::savingThatFailsSaysWhy()
{
    QTemporaryDir folder;
    start(lessonFromFragment(taskText));
    QString message;
    QTimer reading;
    connect(&reading, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    reading.start(10);
    QVERIFY(saveThroughTheDialog(folder.path(), QStringLiteral("falta/tarea")));
    QCOMPARE(message,
        QString::fromUtf8("No se guardó la lección en %1. La carpeta no existe.")
            .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("falta/tarea.rotelia")))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

bool tst_LessonOpening::saveThroughTheDialog(const QString &folder, const QString &typed)
{
    // A platform's own dialog cannot be driven from inside the program: Qt's own stands in. It
    // is answered once it has come up, however long that takes on a busy machine.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    bool answered = false;
    QTimer answering;
    connect(&answering, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->findChild<QLineEdit *>())
            return;
        answered = true;
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit *>()->setText(typed);
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
    });
    answering.start(10);
    // Ctrl+S is a key of the window that has the keyboard.
    m_form->activateWindow();
    if (!shownAsTheOneWindow(m_form))
        return false;
    QTest::keyClick(m_form->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    return answered;
}

QTEST_MAIN(tst_LessonOpening)
#include "tst_lesson_opening.moc"
