#include "model/kinematics.h"
#include "run/run.h"
#include "sound/audio_backend.h"
#include "sound/motion_sound.h"
#include "sound/tick_mixer.h"
#include "sound/tick_schedule.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using sound::ScheduledTick;
using Ticks = std::vector<ScheduledTick>;
Q_DECLARE_METATYPE(Ticks)

namespace {

constexpr int rate = 48'000;
constexpr qint64 lead = 1'440;
/// frames in one tick of the run at that rate
constexpr qint64 step = 480;

run::Tick tickAt(int stepNumber, double displacement1, double displacement2)
{
    return {stepNumber, stepNumber * 0.1, {0, displacement1, 0}, {0, displacement2, 0}};
}

/// the sign changes of the samples: twice the pitch's cycles
int signChanges(const std::vector<float> &samples, qsizetype from, qsizetype to)
{
    int changes = 0;
    for (qsizetype n = from + 1; n < to; ++n)
        changes += (samples[n - 1] < 0) != (samples[n] < 0) && samples[n] != 0;
    return changes;
}

std::vector<float> rendered(sound::TickMixer &mixer, qsizetype frames, qsizetype block)
{
    std::vector<float> out(frames);
    for (qsizetype at = 0; at < frames; at += block)
        mixer.render(out.data() + at, std::min(block, frames - at));
    return out;
}

// An output device that exists only in the test: it plays nothing, and the test renders its
// stream itself.
class HeldStream final : public sound::AudioStream
{
public:
    HeldStream(sound::SampleSource &source, std::function<void()> failed)
        : source(source), m_failed(std::move(failed))
    {
        source.prepare(rate);
    }
    QString problem() const override { return m_problem; }
    /// the device goes, as a sound server killed does
    void fail()
    {
        m_problem = QStringLiteral("gone in the test");
        m_failed();
    }
    sound::SampleSource &source;

private:
    std::function<void()> m_failed;
    QString m_problem;
};

class HeldBackend final : public sound::AudioBackend
{
public:
    std::unique_ptr<sound::AudioStream> play(
        sound::SampleSource &source, std::function<void()> failed, QString &why) override
    {
        if (!hasDevice) {
            why = QStringLiteral("no device in the test");
            return nullptr;
        }
        auto made = std::make_unique<HeldStream>(source, std::move(failed));
        stream = made.get();
        ++opened;
        return made;
    }
    bool hasDevice = true;
    HeldStream *stream = nullptr;
    int opened = 0;
};

} // namespace

class tst_TickSound : public QObject
{
    Q_OBJECT

private slots:
    void ticksLieWhereTheMarksArePassed_data();
    void ticksLieWhereTheMarksArePassed();
    void theFirstTickHeardOnlyPlacesTheBodies();
    void aNewRunForgetsTheLastOne();
    void aLateRunMovesLaterWithoutBunching();
    void aTickSoundsWholeAtItsFrame_data();
    void aTickSoundsWholeAtItsFrame();
    void ballOneIsHigherThanBallTwo();
    void ticksAtOnceAreMixedWithinFullScale();
    void aTickForAWrittenFrameStartsWhole();
    void switchingIsSaid();
    void noDeviceIsSaidOnceAndTheRunGoesOn();
    void aStreamThatStopsIsSaidOnceAndTheNextSwitchOpensAnother();
    void aRunIsHeardOnlyWhileSoundIsOn();
};

// Two ticks of the run, at steps 0 and 1, stream written in step with them.
void tst_TickSound::ticksLieWhereTheMarksArePassed_data()
{
    QTest::addColumn<double>("from1");
    QTest::addColumn<double>("to1");
    QTest::addColumn<double>("from2");
    QTest::addColumn<double>("to2");
    QTest::addColumn<Ticks>("expected");
    const auto one = model::Body::One;
    const auto two = model::Body::Two;
    QTest::newRow("a mark halfway") << 25.0 << 35.0 << 0.0 << 0.0 << Ticks {{one, lead + 240}};
    QTest::newRow("reaching a mark passes it")
        << 20.0 << 30.0 << 0.0 << 0.0 << Ticks {{one, lead + step}};
    QTest::newRow("leaving a mark does not") << 30.0 << 35.0 << 0.0 << 0.0 << Ticks {};
    QTest::newRow("standing still") << 45.0 << 45.0 << 90.0 << 90.0 << Ticks {};
    QTest::newRow("each body its own, in order")
        << 58.0 << 62.0 << 389.0 << 393.0 << Ticks {{two, lead + 120}, {one, lead + 240}};
    QTest::newRow("two marks in one tick")
        << 25.0 << 65.0 << 0.0 << 0.0 << Ticks {{one, lead + 60}, {one, lead + 420}};
    QTest::newRow("past a turn") << 355.0 << 365.0 << 0.0 << 0.0 << Ticks {{one, lead + 240}};
}

void tst_TickSound::ticksLieWhereTheMarksArePassed()
{
    QFETCH(double, from1);
    QFETCH(double, to1);
    QFETCH(double, from2);
    QFETCH(double, to2);
    QFETCH(Ticks, expected);
    sound::TickSchedule schedule(rate, lead);
    schedule.runStarted();
    QCOMPARE(schedule.ticked(tickAt(0, from1, from2), 0), Ticks {});
    QCOMPARE(schedule.ticked(tickAt(1, to1, to2), step), expected);
}

// Sound turned on during a run: the tick it first hears has no step before it to measure from.
void tst_TickSound::theFirstTickHeardOnlyPlacesTheBodies()
{
    sound::TickSchedule schedule(rate, lead);
    QCOMPARE(schedule.ticked(tickAt(57, 29, 0), 9'000), Ticks {});
    QCOMPARE(schedule.ticked(tickAt(58, 31, 0), 9'000 + step),
        (Ticks {{model::Body::One, 9'000 + lead + step / 2}}));
}

void tst_TickSound::aNewRunForgetsTheLastOne()
{
    sound::TickSchedule schedule(rate, lead);
    schedule.runStarted();
    schedule.ticked(tickAt(0, 0, 0), 0);
    schedule.ticked(tickAt(1, 10, 0), step);
    schedule.runStarted();
    // The new run starts where its sliders put it; nothing was passed on the way there.
    QCOMPARE(schedule.ticked(tickAt(0, 110, 0), 2 * step), Ticks {});
    QCOMPARE(schedule.ticked(tickAt(1, 125, 0), 3 * step),
        (Ticks {{model::Body::One, 2 * step + lead + step * 2 / 3}}));
}

// The timer's events came late: the stream has been written past where the ticks belonged. They
// are heard from the stream's end on, as far apart as in the run.
void tst_TickSound::aLateRunMovesLaterWithoutBunching()
{
    sound::TickSchedule schedule(rate, lead);
    schedule.runStarted();
    schedule.ticked(tickAt(0, 0, 0), 0);
    const qint64 late = 10 * step;
    QCOMPARE(schedule.ticked(tickAt(1, 30, 0), late), (Ticks {{model::Body::One, late}}));
    QCOMPARE(schedule.ticked(tickAt(2, 60, 0), late), (Ticks {{model::Body::One, late + step}}));
}

void tst_TickSound::aTickSoundsWholeAtItsFrame_data()
{
    QTest::addColumn<qsizetype>("block");
    QTest::newRow("a frame at a time") << qsizetype(1);
    QTest::newRow("odd blocks") << qsizetype(97);
    QTest::newRow("a tick's length") << qsizetype(step);
    QTest::newRow("all at once") << qsizetype(20'000);
}

// However the device asks for the stream, the tick is the same samples at the same frames,
// silence around it.
void tst_TickSound::aTickSoundsWholeAtItsFrame()
{
    QFETCH(qsizetype, block);
    const qint64 at = 5'003;
    const qsizetype length = rate * sound::soundingMilliseconds / 1000;
    sound::TickMixer whole;
    whole.prepare(rate);
    whole.add({model::Body::One, at});
    const std::vector<float> reference = rendered(whole, 20'000, 20'000);
    sound::TickMixer mixer;
    mixer.prepare(rate);
    mixer.add({model::Body::One, at});
    const std::vector<float> out = rendered(mixer, 20'000, block);
    QCOMPARE(out, reference);
    QCOMPARE(mixer.writtenUpTo(), qint64(20'000));
    QVERIFY(mixer.isQuiet());
    for (qsizetype n = 0; n < qsizetype(out.size()); ++n) {
        if (n < at || n >= at + length)
            QCOMPARE(out[n], 0.0f);
    }
    const float loudest = *std::max_element(out.begin() + at, out.begin() + at + length);
    QVERIFY2(loudest > 0.3f, qPrintable(QString::number(loudest)));
    // Neither end clicks: the tick rises from and falls to silence.
    QVERIFY(std::abs(out[at]) < 0.01f);
    QVERIFY(std::abs(out[at + length - 1]) < 0.01f);
}

// Counted by the tone's cycles: ball 1 an octave above ball 2.
void tst_TickSound::ballOneIsHigherThanBallTwo()
{
    const qsizetype length = rate * sound::soundingMilliseconds / 1000;
    sound::TickMixer mixer;
    mixer.prepare(rate);
    mixer.add({model::Body::One, 0});
    mixer.add({model::Body::Two, 2 * length});
    const std::vector<float> out = rendered(mixer, 3 * length, step);
    const double seconds = double(length) / rate;
    const int cycles1 = signChanges(out, 0, length) / 2;
    const int cycles2 = signChanges(out, 2 * length, 3 * length) / 2;
    QVERIFY2(std::abs(cycles1 - sound::pitchOf(model::Body::One) * seconds) <= 1,
        qPrintable(QString::number(cycles1)));
    QVERIFY2(std::abs(cycles2 - sound::pitchOf(model::Body::Two) * seconds) <= 1,
        qPrintable(QString::number(cycles2)));
    QVERIFY(sound::pitchOf(model::Body::One) > sound::pitchOf(model::Body::Two));
}

void tst_TickSound::ticksAtOnceAreMixedWithinFullScale()
{
    sound::TickMixer both;
    both.prepare(rate);
    sound::TickMixer one;
    one.prepare(rate);
    sound::TickMixer two;
    two.prepare(rate);
    for (int n = 0; n < 3; ++n) {
        both.add({model::Body::One, 100});
        both.add({model::Body::Two, 100});
    }
    one.add({model::Body::One, 100});
    two.add({model::Body::Two, 100});
    const std::vector<float> mixed = rendered(both, 2'000, 2'000);
    const std::vector<float> a = rendered(one, 2'000, 2'000);
    const std::vector<float> b = rendered(two, 2'000, 2'000);
    bool summed = false;
    for (qsizetype n = 0; n < 2'000; ++n) {
        QVERIFY(mixed[n] >= -1.0f && mixed[n] <= 1.0f);
        const float sum = std::clamp(3 * (a[n] + b[n]), -1.0f, 1.0f);
        QVERIFY2(std::abs(mixed[n] - sum) < 1e-5f, qPrintable(QString::number(n)));
        summed = summed || std::abs(a[n] + b[n]) > std::max(std::abs(a[n]), std::abs(b[n]));
    }
    QVERIFY(summed);
}

void tst_TickSound::aTickForAWrittenFrameStartsWhole()
{
    sound::TickMixer late;
    late.prepare(rate);
    rendered(late, 1'000, 1'000);
    late.add({model::Body::Two, 10});
    sound::TickMixer onTime;
    onTime.prepare(rate);
    rendered(onTime, 1'000, 1'000);
    onTime.add({model::Body::Two, 1'000});
    QCOMPARE(rendered(late, 2'000, 300), rendered(onTime, 2'000, 300));
}

void tst_TickSound::switchingIsSaid()
{
    run::Run run([](model::Body) { return run::BodySettings {0, 100, 0}; }, [] { return 10; });
    HeldBackend backend;
    sound::MotionSound sound(run, [&](QString &) { return &backend; });
    QSignalSpy said(&sound, &sound::MotionSound::switched);
    sound.toggle();
    QVERIFY(sound.isOn());
    QVERIFY(sound.isPlaying());
    sound.toggle();
    QVERIFY(!sound.isOn());
    QVERIFY(!sound.isPlaying());
    sound.toggle();
    QCOMPARE(said.size(), 3);
    QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Sonido activado"));
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Sonido desactivado"));
    QCOMPARE(said.at(2).at(0).toString(), QStringLiteral("Sonido activado"));
}

void tst_TickSound::noDeviceIsSaidOnceAndTheRunGoesOn()
{
    run::Run run([](model::Body) { return run::BodySettings {0, 100, 0}; }, [] { return 10; });
    HeldBackend backend;
    backend.hasDevice = false;
    sound::MotionSound sound(run, [&](QString &) { return &backend; });
    QSignalSpy said(&sound, &sound::MotionSound::switched);
    sound.toggle();
    QVERIFY(sound.isOn());
    QVERIFY(!sound.isPlaying());
    QCOMPARE(sound.problem(), QStringLiteral("no device in the test"));
    run.start();
    while (run.isRunning())
        run.tick();
    QCOMPARE(run.lastEnding(), run::Ending::ByItself);
    sound.toggle();
    sound.toggle();
    QCOMPARE(said.size(), 3);
    QCOMPARE(said.at(0).at(0).toString(),
        QStringLiteral("Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se "
                       "oirá"));
    QCOMPARE(said.at(1).at(0).toString(), QStringLiteral("Sonido desactivado"));
    QCOMPARE(said.at(2).at(0).toString(), QStringLiteral("Sonido activado"));
}

// A stream that stops while it plays (its sound server killed) is said once, in words, and sound
// is off: the next switch opens a new stream, which plays.
void tst_TickSound::aStreamThatStopsIsSaidOnceAndTheNextSwitchOpensAnother()
{
    run::Run run([](model::Body) { return run::BodySettings {0, 100, 0}; }, [] { return 10; });
    HeldBackend backend;
    sound::MotionSound sound(run, [&](QString &) { return &backend; });
    QSignalSpy said(&sound, &sound::MotionSound::switched);
    sound.toggle();
    backend.stream->fail();
    // The stream is let go after the audio output's own handling of its end.
    QVERIFY(sound.isOn());
    QTRY_VERIFY(!sound.isOn());
    QCOMPARE(said.size(), 2);
    QCOMPARE(said.at(1).at(0).toString(),
        QStringLiteral("Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo "
                       "vuelve a intentar"));
    QCOMPARE(sound.problem(), QStringLiteral("gone in the test"));
    QVERIFY(!sound.isPlaying());
    QCoreApplication::processEvents();
    QCOMPARE(said.size(), 2);
    sound.toggle();
    QCOMPARE(backend.opened, 2);
    QVERIFY(sound.isPlaying());
    QCOMPARE(said.size(), 3);
    QCOMPARE(said.at(2).at(0).toString(), QStringLiteral("Sonido activado"));
}

// Ball 1 at 10 degrees a time unit passes 30, 60 and 90 in a run to time 10; with sound turned
// off at time 7, the last is not heard.
void tst_TickSound::aRunIsHeardOnlyWhileSoundIsOn()
{
    run::Run run(
        [](model::Body body) {
            return body == model::Body::One ? run::BodySettings {0, 100, 0}
                                            : run::BodySettings {0, 0, 0};
        },
        [] { return 10; });
    HeldBackend backend;
    sound::MotionSound sound(run, [&](QString &) { return &backend; });
    sound.setOn(true);
    sound::SampleSource &stream = backend.stream->source;
    std::vector<float> block(step);
    int sounding = 0;
    run.start();
    while (run.isRunning()) {
        run.tick();
        stream.render(block.data(), step);
        sounding += std::any_of(block.begin(), block.end(), [](float s) { return s != 0; });
        if (run.ticksShown() == 70)
            sound.setOn(false);
    }
    QVERIFY(sound.mixer().isQuiet());
    // Two marks, 30 and 60, before the sound went off; each sounds over two or three blocks.
    QVERIFY2(sounding >= 4 && sounding <= 6, qPrintable(QString::number(sounding)));
}

QTEST_GUILESS_MAIN(tst_TickSound)
#include "tst_tick_sound.moc"
