// What the run's sound costs: how long the first Ctrl+M takes (the plugin and Qt Multimedia
// loaded, the sound server reached, the stream opened), the memory they take, a tick's work with
// sound on through the longest run (every slider at its maximum, final time 1000, ticks about
// 27 ms apart for each ball at its end), and the pace of a real run while the stream plays. Run
// beside a sound server: tests/with_sound_server.sh bench_sound.
#include "program_runs.h"
#include "resident_memory.h"
#include "sound/motion_sound.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationFlow flow;
    Form2 *form = startedAtTheLongestRun(flow);
    if (!form)
        return 1;
    const double before = residentMiB();

    QElapsedTimer switching;
    switching.start();
    QTest::keyClick(form, Qt::Key_M, Qt::ControlModifier);
    const double switched = switching.nsecsElapsed() / 1e6;
    sound::MotionSound *sound = flow.motionSound();
    if (!sound || !sound->isPlaying()) {
        std::printf("no sound plays: %s\n", sound ? qPrintable(sound->problem()) : "");
        return 1;
    }
    std::printf("Ctrl+M to the stream playing, the audio loaded first: %.1f ms\n", switched);
    const double playing = residentMiB();
    std::printf("resident memory before sound %.2f MiB, with it on %.2f MiB (grew %.2f MiB)\n",
        before, playing, playing - before);

    // The stream is pulled between the ticks, as it is in a real run.
    Samples work = tickWork(form, 1);
    std::printf("tick with sound on, %zu ticks: median %.2f us, p99 %.2f us, max %.2f us\n",
        work.size(), work.median(), work.percentile(99), work.max());
    realRun(form, " with sound on");
    QTest::keyClick(form, Qt::Key_M, Qt::ControlModifier);
    QElapsedTimer again;
    again.start();
    QTest::keyClick(form, Qt::Key_M, Qt::ControlModifier);
    std::printf(
        "Ctrl+M once more, the audio already loaded: %.1f ms\n", again.nsecsElapsed() / 1e6);
    return 0;
}
