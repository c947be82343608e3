#include "simulation_fixture.h"
#include "sound/motion_sound.h"
#include "window_activation.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

// A machine with no sound device: the sound server the audio library looks for is not there.
// Turning sound on says so once, to the reader and on the terminal, and the runs go on. Qt
// Multimedia is not loaded before sound is first turned on.

namespace {

/// the process has loaded Qt Multimedia, as its memory map lists it
bool multimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia.so");
}

} // namespace
class tst_SoundWithoutDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saidOnceAndTheRunGoesOn();

private:
    void pressSoundKey(const SimulationFixture &app)
    {
        QTest::keyClick(app.form->focusWidget(), Qt::Key_M, Qt::ControlModifier);
    }

    QTemporaryDir m_folder;
};

void tst_SoundWithoutDevice::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QFile config(m_folder.filePath(QStringLiteral("client.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("autospawn = no\n");
    config.close();
    qputenv("PULSE_CLIENTCONFIG", config.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + m_folder.filePath(QStringLiteral("none"))).toLocal8Bit());
}

void tst_SoundWithoutDevice::saidOnceAndTheRunGoesOn()
{
    SimulationFixture app;
    QVERIFY(app.shown());
    app.form->activateWindow();
    if (!shownAsTheOneWindow(app.form))
        qWarning("the simulation window did not become the active window");
    app.setSlider("HScroll2", 50);
    app.setSlider("HScroll7", 2);
    QSignalSpy said(app.flow.get(), &ApplicationFlow::soundSwitched);
    QVERIFY(!multimediaLoaded());

    // What the terminal is told, caught in a file of the test's own.
    const QString caught = m_folder.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    std::FILE *file = std::fopen(QFile::encodeName(caught).constData(), "w");
    QVERIFY(file);
    dup2(fileno(file), STDERR_FILENO);
    pressSoundKey(app);
    const bool loadedWhenAsked = multimediaLoaded();
    app.start();
    QTRY_VERIFY_WITH_TIMEOUT(!app.running(), 10'000);
    pressSoundKey(app);
    pressSoundKey(app);
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    std::fclose(file);

    QVERIFY(loadedWhenAsked);
    const QString sentence
        = QStringLiteral("No hay ningún dispositivo de sonido: el movimiento no se oirá.");
    QCOMPARE(said.size(), 3);
    // For the ear, without the colon.
    QCOMPARE(said.at(0).at(0).toString(),
        QStringLiteral("Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se "
                       "oirá"));
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Sonido desactivado"));
    QCOMPARE(said.at(2).at(0).toString(), QStringLiteral("Sonido activado"));
    QFile told(caught);
    QVERIFY(told.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(told.readAll());
    QCOMPARE(text.count(sentence), 1);
    QVERIFY(app.flow->motionSound()->isOn());
    QVERIFY(!app.flow->motionSound()->isPlaying());
    // The run went to its end: time 2, 20 ticks.
    QCOMPARE(app.form->currentRun().lastEnding(), run::Ending::ByItself);
    QCOMPARE(app.form->currentRun().ticksShown(), 20);
}

QTEST_MAIN(tst_SoundWithoutDevice)
#include "tst_sound_without_device.moc"
