#include "model/clock_face.h"
#include "model/kinematics.h"
#include "simulation_fixture.h"
#include "sink_recording.h"
#include "sound/motion_sound.h"
#include "sound/tick_mixer.h"
#include "tone_onsets.h"
#include "window_activation.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

// The run heard through a real sound server: the program plays into a PulseAudio null sink whose
// monitor tests/with_sound_server.sh records, and each ball's ticks are found in the recording
// by their pitch. They must be as many as the hour marks the model's ball passes, when the ball
// passes them. Under Wine the program plays through Wine's own driver for PulseAudio.

namespace {

struct Settings
{
    run::BodySettings body1;
    run::BodySettings body2;
    int finalTime;
};

/// the run's steps at which the model's body passes each hour mark, one entry for each mark
std::vector<int> markSteps(const run::BodySettings &body, int finalTime)
{
    std::vector<int> steps;
    double t = model::startTime;
    double last = model::displacementValue(body.angle, body.velocity, body.acceleration, t);
    int step = 0;
    while (model::runContinues(t, finalTime)) {
        const double now
            = model::displacementValue(body.angle, body.velocity, body.acceleration, t);
        for (int k = 0; k < model::hourMarksPassed(last, now); ++k)
            steps.push_back(step);
        last = now;
        t = model::nextTime(t);
        ++step;
    }
    return steps;
}

/// seconds from the run's start, as the run's clock counts its steps
double idealTime(int step)
{
    return step * model::tickMilliseconds / 1000.0;
}

/// how strong the program's own tick is at its pitch, as the onsets measure it
double tickStrength(model::Body body)
{
    sound::TickMixer mixer;
    mixer.prepare(SinkRecording::sampleRate);
    mixer.add({body, 1'000});
    std::vector<float> samples(SinkRecording::sampleRate / 10);
    mixer.render(samples.data(), qsizetype(samples.size()));
    return toneOnsets(samples, SinkRecording::sampleRate, sound::pitchOf(body), 1).loudest;
}

float loudestSample(const std::vector<float> &samples)
{
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

QString listed(const std::vector<double> &times)
{
    QStringList all;
    for (double t : times)
        all << QString::number(t, 'f', 3);
    return all.join(QStringLiteral(" "));
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class tst_SoundHeard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ticksAreTheHourMarksPassed_data();
    void ticksAreTheHourMarksPassed();
    void silentWhileNoRunMoves();
    void silentOnceTurnedOff();
    void aServerKilledIsSaidOnceAndCtrlMPlaysAgain();

private:
    void setSettings(const Settings &settings);
    /// Ctrl+M on the simulation window, as the student presses it
    void pressSoundKey();
    /// a run from Start to its end, with the sink recorded from before Start to after the last
    /// tick was played; nothing where the run did not end
    std::vector<float> recordedRun(int finalTime);

    SinkRecording m_sink;
    /// seconds from Start: when each step of the last run was shown, which a busy machine delays
    std::vector<double> m_shownAt;
    std::unique_ptr<SimulationFixture> m_app;
};

void tst_SoundHeard::initTestCase()
{
    QVERIFY2(m_sink.isThere(),
        "no recording of a sound server's sink: run the test through "
        "tests/with_sound_server.sh");
}

void tst_SoundHeard::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
    m_app->form->activateWindow();
    if (!shownAsTheOneWindow(m_app->form))
        qWarning("the simulation window did not become the active window");
}

void tst_SoundHeard::cleanup()
{
    m_app.reset();
}

void tst_SoundHeard::setSettings(const Settings &s)
{
    m_app->setSlider("HScroll1", s.body1.angle);
    m_app->setSlider("HScroll2", s.body1.velocity);
    m_app->setSlider("HScroll3", s.body1.acceleration);
    m_app->setSlider("HScroll4", s.body2.angle);
    m_app->setSlider("HScroll5", s.body2.velocity);
    m_app->setSlider("HScroll6", s.body2.acceleration);
    m_app->setSlider("HScroll7", s.finalTime);
}

void tst_SoundHeard::pressSoundKey()
{
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_M, Qt::ControlModifier);
}

std::vector<float> tst_SoundHeard::recordedRun(int finalTime)
{
    m_sink.start();
    QTest::qWait(200);
    m_shownAt.clear();
    QElapsedTimer sinceStart;
    const QMetaObject::Connection shown = connect(&m_app->form->currentRun(), &run::Run::ticked,
        this, [&] { m_shownAt.push_back(sinceStart.nsecsElapsed() / 1e9); });
    sinceStart.start();
    m_app->start();
    QElapsedTimer waited;
    waited.start();
    while (m_app->running() && waited.elapsed() < finalTime * 100 + 10'000)
        QTest::qWait(20);
    disconnect(shown);
    // The last tick scheduled has been written to the stream, and the stream has been played.
    const sound::MotionSound *sound = m_app->flow->motionSound();
    while (sound && sound->isPlaying() && !sound->mixer().isQuiet() && waited.elapsed() < 30'000)
        QTest::qWait(20);
    QTest::qWait(300);
    std::vector<float> recorded = m_sink.stop();
    if (m_app->running())
        recorded.clear();
    return recorded;
}

void tst_SoundHeard::ticksAreTheHourMarksPassed_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::newRow("steady and slower") << Settings {{0, 100, 0}, {0, 40, 0}, 15};
    QTest::newRow("both speeding up") << Settings {{10, 60, 10}, {200, 20, 10}, 25};
    QTest::newRow("from an hour mark, ball 2 still") << Settings {{30, 90, 5}, {45, 0, 0}, 20};
    QTest::newRow("ball 1 still, ball 2 past a turn") << Settings {{0, 0, 0}, {350, 100, 2}, 20};
}

void tst_SoundHeard::ticksAreTheHourMarksPassed()
{
    QFETCH(Settings, settings);
    setSettings(settings);
    QSignalSpy said(m_app->flow.get(), &ApplicationFlow::soundSwitched);
    pressSoundKey();
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Sonido activado"));
    sound::MotionSound *sound = m_app->flow->motionSound();
    QVERIFY(sound);
    QVERIFY2(sound->isPlaying(), qPrintable(sound->problem()));

    const std::vector<float> recording = recordedRun(settings.finalTime);
    QVERIFY(!recording.empty());
    QVERIFY2(sound->isPlaying(), qPrintable(sound->problem()));
    for (const auto &[body, bodySettings] : {std::pair {model::Body::One, settings.body1},
             std::pair {model::Body::Two, settings.body2}}) {
        const std::vector<int> marks = markSteps(bodySettings, settings.finalTime);
        std::vector<double> expected;
        for (int step : marks)
            expected.push_back(idealTime(step));
        const ToneOnsets heard = toneOnsets(
            recording, SinkRecording::sampleRate, sound::pitchOf(body), tickStrength(body));
        const QString both
            = QStringLiteral("ball %1: the model passes marks at %2 s, heard at %3 s")
                  .arg(body == model::Body::One ? 1 : 2)
                  .arg(listed(expected), listed(heard.onsets));
        qInfo("%s", qPrintable(both));
        QVERIFY2(heard.onsets.size() == expected.size(), qPrintable(both));
        // As far apart as the model's marks, measured from the first: the run's speeding up is
        // heard. The ticks keep the run's own pace, but never come before the step that passes
        // a mark has been shown, which a busy machine delays; on a machine busy with two other
        // builds, the stream itself once fell 0.17 s behind and kept the ticks' spacing after
        // it, so a tick may come that much later, never earlier.
        QVERIFY(m_shownAt.size() > size_t(marks.empty() ? 0 : marks.back()));
        for (size_t k = 1; k < expected.size(); ++k) {
            const double heardSince = heard.onsets[k] - heard.onsets[0];
            const double passedSince = expected[k] - expected[0];
            const double shownSince = m_shownAt[marks[k]] - m_shownAt[marks[0]];
            QVERIFY2(heardSince > passedSince - 0.03, qPrintable(both));
            QVERIFY2(heardSince < std::max(passedSince, shownSince) + 0.25 + 0.1 * passedSince,
                qPrintable(both));
        }
    }
}

void tst_SoundHeard::silentWhileNoRunMoves()
{
    setSettings({{0, 100, 10}, {0, 100, 10}, 5});
    pressSoundKey();
    QVERIFY(m_app->flow->motionSound()->isPlaying());
    m_sink.start();
    QTest::qWait(700);
    QCOMPARE(loudestSample(m_sink.stop()), 0.0f);
    // A run heard, and after its end silence again.
    QVERIFY(loudestSample(recordedRun(5)) > 0.1f);
    m_sink.start();
    QTest::qWait(700);
    QCOMPARE(loudestSample(m_sink.stop()), 0.0f);
}

void tst_SoundHeard::silentOnceTurnedOff()
{
    setSettings({{0, 100, 10}, {0, 100, 10}, 5});
    QSignalSpy said(m_app->flow.get(), &ApplicationFlow::soundSwitched);
    pressSoundKey();
    pressSoundKey();
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Sonido desactivado"));
    QVERIFY(!m_app->flow->motionSound()->isPlaying());
    QCOMPARE(loudestSample(recordedRun(5)), 0.0f);
}

// The sound server killed in the middle of a run, as a desktop's may crash: the program goes on,
// says once that there is no sound, and after the server is back, Ctrl+M opens a new stream that
// plays. Qt's PulseAudio client tries its server again every 3 seconds, so the student's Ctrl+M
// may find no device for a moment; it is pressed again until one is there.
void tst_SoundHeard::aServerKilledIsSaidOnceAndCtrlMPlaysAgain()
{
    const QString server = qEnvironmentVariable("ROTELIA_SOUND_SERVER");
    // A program under Wine cannot run the Linux script that kills the server and starts it.
    if (!QFileInfo(server).isExecutable())
        QSKIP("the sound server's script cannot be run from here");
    setSettings({{0, 100, 10}, {0, 100, 10}, 25});
    QSignalSpy said(m_app->flow.get(), &ApplicationFlow::soundSwitched);
    pressSoundKey();
    sound::MotionSound *sound = m_app->flow->motionSound();
    QVERIFY2(sound->isPlaying(), qPrintable(sound->problem()));
    m_app->start();
    QTest::qWait(1'000);
    QCOMPARE(QProcess::execute(server, {QStringLiteral("kill")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sound->isOn(), 5'000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_app->running(), 10'000);
    QCOMPARE(m_app->form->currentRun().lastEnding(), run::Ending::ByItself);
    const QString lost = QStringLiteral(
        "Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar");
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(), lost);

    QCOMPARE(QProcess::execute(server, {QStringLiteral("start")}), 0);
    QElapsedTimer waited;
    waited.start();
    pressSoundKey();
    while (!sound->isPlaying() && waited.elapsed() < 15'000) {
        pressSoundKey();
        QTest::qWait(250);
        pressSoundKey();
    }
    QVERIFY2(sound->isPlaying(), qPrintable(sound->problem()));
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Sonido activado"));
    int lostTold = 0;
    for (const QList<QVariant> &spoken : said)
        lostTold += spoken.at(0).toString() == lost;
    QCOMPARE(lostTold, 1);
    QVERIFY(loudestSample(recordedRun(5)) > 0.1f);
}

QTEST_MAIN(tst_SoundHeard)
#include "tst_sound_heard.moc"
