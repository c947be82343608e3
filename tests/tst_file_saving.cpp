#include "data_window/data_window.h"
#include "modal_steps.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// what Windows' registry holds of Qt's settings; elsewhere nothing, every time
QVariantMap qtSettingsInTheRegistry()
{
    QSettings registry(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\QtProject"), QSettings::NativeFormat);
    QVariantMap values;
    for (const QString &key : registry.allKeys())
        values.insert(key, registry.value(key));
    return values;
}

} // namespace

// "Guardar datos...", "Guardar gráficos..." and "Guardar lección..." (Ctrl+S on the simulation
// window) as a student meets them, through the file dialog
// and the messages that follow it: no file replaced without a question about the name that is
// written, a name the disk cannot take told as such, the folder kept for the session, and
// nothing of it left in the user's settings. Qt's own dialog stands in for a desktop's, which
// cannot be driven from inside the program.
class tst_FileSaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void savedUnderTheNameCompleted_data();
    void savedUnderTheNameCompleted();
    void noFileReplacedUnasked_data();
    void noFileReplacedUnasked();
    void aNameTooLongIsToldAndAskedAgain();
    void theFolderIsKeptForTheSession();
    void nothingIsLeftInTheUsersSettings();

private:
    /// presses the button of that kind ("data" or "graphs"), or the key that saves the lesson
    /// ("lesson"), and takes the steps on the windows that come up; fails where a step was not
    /// taken or a window came unasked
    void save(const QString &kind, QList<ModalSteps::Step> steps);

    QTemporaryDir m_userConfig;
    QVariantMap m_registryBefore;
    std::unique_ptr<SimulationFixture> m_app;
    DataWindow *m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;
};

// The user's settings, where they are files, in a folder of the test's own; the path is read
// by Qt at the first use of any settings, so that must be after this.
void tst_FileSaving::initTestCase()
{
    QVERIFY(m_userConfig.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_userConfig.path()));
    const QSettings probe(QSettings::UserScope, QStringLiteral("rotelia-probe"));
    if (!probe.fileName().startsWith(QStringLiteral("\\HKEY_")))
        QVERIFY2(probe.fileName().startsWith(m_userConfig.path()), qPrintable(probe.fileName()));
    m_registryBefore = qtSettingsInTheRegistry();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void tst_FileSaving::init()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    m_folder = std::make_unique<QTemporaryDir>();
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(shownAsTheOneWindow(m_app->form));
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_D, Qt::ControlModifier);
    m_window = m_app->flow->dataWindow();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_app->setSlider("HScroll7", 1);
    m_app->startWithTestClock();
    while (m_app->running())
        m_app->tick();
}

void tst_FileSaving::cleanup()
{
    m_app.reset();
    m_folder.reset();
    QLocale::setDefault(QLocale::c());
}

void tst_FileSaving::cleanupTestCase()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
}

void tst_FileSaving::save(const QString &kind, QList<ModalSteps::Step> steps)
{
    ModalSteps taken(std::move(steps));
    if (kind == "lesson") {
        m_app->form->activateWindow();
        QVERIFY(shownAsTheOneWindow(m_app->form));
        QTest::keyClick(m_app->form->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    } else {
        auto *button
            = m_window->findChild<QPushButton *>(kind == "data" ? "SaveData" : "SaveGraphs");
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY2(taken.problems.isEmpty(), qPrintable(taken.problems.join("; ")));
    QVERIFY2(taken.allTaken(), "a window the student answers did not come up");
}

void tst_FileSaving::savedUnderTheNameCompleted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("data: no extension") << "data"
                                        << "corrida"
                                        << "corrida.csv";
    QTest::newRow("data: a dot in the name") << "data"
                                             << "corrida.v2"
                                             << "corrida.v2.csv";
    QTest::newRow("data: spaces around") << "data"
                                         << "  corrida  "
                                         << "corrida.csv";
    QTest::newRow("graphs: spaces after the extension")
        << "graphs" << QString::fromUtf8("gráficos.png  ") << QString::fromUtf8("gráficos.png");
    QTest::newRow("graphs: no extension") << "graphs"
                                          << "curvas"
                                          << "curvas.png";
    QTest::newRow("lesson: no extension") << "lesson"
                                          << "tarea 3"
                                          << "tarea 3.rotelia";
    QTest::newRow("lesson: spaces around") << "lesson"
                                           << "  tarea.rotelia "
                                           << "tarea.rotelia";
}

void tst_FileSaving::savedUnderTheNameCompleted()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    save(kind, {ModalSteps::typeName(m_folder->filePath(typed))});
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList {saved});
    const QByteArray contents = contentsOf(m_folder->filePath(saved));
    const QHash<QString, QByteArray> start {
        {"data", "\xEF\xBB\xBF"}, {"graphs", "\x89PNG"}, {"lesson", "rotelia=1&"}};
    QVERIFY(contents.startsWith(start.value(kind)));
}

void tst_FileSaving::noFileReplacedUnasked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("replace");
    QTest::newRow("data, kept") << "data"
                                << "informe"
                                << "informe.csv" << false;
    QTest::newRow("data, replaced") << "data"
                                    << "informe"
                                    << "informe.csv" << true;
    QTest::newRow("data, the full name typed, kept") << "data"
                                                     << "informe.csv"
                                                     << "informe.csv" << false;
    QTest::newRow("graphs, kept") << "graphs" << QString::fromUtf8("gráficos")
                                  << QString::fromUtf8("gráficos.png") << false;
    QTest::newRow("graphs, replaced")
        << "graphs" << QString::fromUtf8("gráficos") << QString::fromUtf8("gráficos.png") << true;
    QTest::newRow("lesson, kept") << "lesson"
                                  << "tarea"
                                  << "tarea.rotelia" << false;
    QTest::newRow("lesson, replaced") << "lesson"
                                      << "tarea"
                                      << "tarea.rotelia" << true;
}

// The question names the file the program would write, with its extension; kept, the dialog
// comes back for another name.
void tst_FileSaving::noFileReplacedUnasked()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    const QString path = m_folder->filePath(existing);
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("el informe de ayer");
    }
    QString asked;
    QList<ModalSteps::Step> steps {ModalSteps::typeName(m_folder->filePath(typed)),
        ModalSteps::answer(
            replace ? QStringLiteral("Reemplazar") : QStringLiteral("No reemplazar"), &asked)};
    if (!replace)
        steps.append(ModalSteps::giveUp());
    save(kind, steps);
    QVERIFY2(asked.contains(QString::fromUtf8("«%1»").arg(existing)), qPrintable(asked));
    QCOMPARE(contentsOf(path) == "el informe de ayer", !replace);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList {existing});
}

// Qt's own dialog would stay open without a word; the student is told, and asked again.
void tst_FileSaving::aNameTooLongIsToldAndAskedAgain()
{
    const QString name = QString(256, 'a');
    QString told;
    save("data",
        {ModalSteps::typeName(m_folder->filePath(name)), ModalSteps::answer("OK", &told),
            ModalSteps::giveUp()});
    QVERIFY2(told.contains(QStringLiteral("demasiado largo")), qPrintable(told));
    QVERIFY2(told.contains(name), qPrintable(told));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

// Saved once in a folder, the next dialog of either kind opens there; the window made anew
// (as in another session) would not know it, since it is kept in memory alone. A lesson keeps
// a folder of its own: a worksheet's lessons are not the lab report's data.
void tst_FileSaving::theFolderIsKeptForTheSession()
{
    QVERIFY(QDir(m_folder->path()).mkdir("clase 3"));
    const QString chosen = QDir(m_folder->filePath("clase 3")).absolutePath();
    save("data", {ModalSteps::typeName(QDir(chosen).filePath("corrida"))});
    QString shownNext;
    save("graphs", {ModalSteps::giveUp(&shownNext)});
    QCOMPARE(shownNext, chosen);
    save("data", {ModalSteps::giveUp(&shownNext)});
    QCOMPARE(shownNext, chosen);
    QVERIFY(QDir(m_folder->path()).mkdir("lecciones"));
    const QString lessons = QDir(m_folder->filePath("lecciones")).absolutePath();
    save("lesson", {ModalSteps::typeName(QDir(lessons).filePath("tarea"))});
    save("lesson", {ModalSteps::giveUp(&shownNext)});
    QCOMPARE(shownNext, lessons);
    save("graphs", {ModalSteps::giveUp(&shownNext)});
    QCOMPARE(shownNext, chosen);
}

// Qt's dialog writes its folders and history among the user's settings when it goes: nothing of
// it may stay there, in a file or in Windows' registry.
void tst_FileSaving::nothingIsLeftInTheUsersSettings()
{
    save("data", {ModalSteps::typeName(m_folder->filePath("corrida"))});
    save("graphs", {ModalSteps::giveUp()});
    save("lesson", {ModalSteps::typeName(m_folder->filePath("tarea"))});
    QCOMPARE(QDir(m_userConfig.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(qtSettingsInTheRegistry(), m_registryBefore);
}

QTEST_MAIN(tst_FileSaving)
#include "tst_file_saving.moc"
