// Start-up of the program against two floors, from the moment the process is started to the
// end of its window's first paint, over alternating rounds, with each one's peak resident
// memory. The twin is the same two windows built from stock Qt classes with none of the
// program's code; the bare window is an empty window of the same size, the toolkit's own
// floor. The program starts once more on a lesson file, as a double-click starts it, and what
// the lesson adds is the difference between the two starts of each round.
#include "bench_stats.h"
#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <cstdio>

namespace {

struct Start
{
    double ms = -1;
    double listedMs = -1;
    double peakMiB = -1;
};

// Under a window manager, the moment it lists a new top-level window in the root window's
// _NET_CLIENT_LIST, as a task bar or a window switcher sees it. xprop -spy prints the list each
// time it changes, and the time is taken as soon as the line arrives.
class WindowManagerWatch
{
public:
    WindowManagerWatch()
    {
        m_spy.start(QStringLiteral("xprop"),
            {QStringLiteral("-root"), QStringLiteral("-spy"), QStringLiteral("_NET_CLIENT_LIST")});
        if (!m_spy.waitForStarted(2000) || !m_spy.waitForReadyRead(2000)) {
            m_spy.kill();
            return;
        }
        m_windows = windowsIn(m_spy.readAll());
        m_present = m_windows >= 0;
        QObject::connect(&m_spy, &QProcess::readyReadStandardOutput, [this] { read(); });
    }
    ~WindowManagerWatch()
    {
        m_spy.kill();
        m_spy.waitForFinished();
    }

    bool present() const { return m_present; }
    /// nanoseconds on the steady clock when the list last grew, or -1
    long long grewAt() const { return m_grewAt; }
    void forget() { m_grewAt = -1; }

private:
    void read()
    {
        const long long now = monotonicNs();
        for (const QByteArray &line : m_spy.readAll().split('\n')) {
            const int windows = windowsIn(line);
            if (windows < 0)
                continue;
            if (windows > m_windows && m_grewAt < 0)
                m_grewAt = now;
            m_windows = windows;
        }
    }

    static int windowsIn(const QByteArray &line)
    {
        if (!line.startsWith("_NET_CLIENT_LIST"))
            return -1;
        return line.contains("0x") ? int(line.count(',')) + 1 : 0;
    }

    QProcess m_spy;
    int m_windows = 0;
    bool m_present = false;
    long long m_grewAt = -1;
};

Start startOnce(const QString &program, const QStringList &arguments, WindowManagerWatch &manager)
{
    QProcess probe;
    QEventLoop loop;
    QObject::connect(&probe, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QCoreApplication::processEvents();
    manager.forget();
    const long long before = monotonicNs();
    probe.start(program, arguments);
    loop.exec();
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
        return {};
    }
    QCoreApplication::processEvents();
    const QList<QByteArray> words = probe.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "painted")
        return {};
    Start start {(words[1].toLongLong() - before) / 1e6, -1, words[2].toLong() / 1024.0};
    if (manager.grewAt() > 0)
        start.listedMs = (manager.grewAt() - before) / 1e6;
    return start;
}

struct Probe
{
    Probe(const char *name, const QString &path, const QStringList &arguments = {})
        : name(name), path(path), arguments(arguments)
    { }

    const char *name;
    QString path;
    QStringList arguments;
    Samples ms;
    Samples peakMiB;
    Samples toTwin; // against the twin of the same round
    Samples toBare; // against the bare window of the same round
    Samples listedMs;
    Samples listedToTwin;
    Samples listedToBare;
};

enum { program, twin, bare, lesson };

void print(Probe &p, bool listed)
{
    std::printf("  %-12s median %6.1f ms (%.1f to %.1f); %.3f x the twin (%.3f to %.3f), "
                "%.3f x the bare window (%.3f to %.3f); peak memory %.2f MiB\n",
        p.name, p.ms.median(), p.ms.min(), p.ms.max(), p.toTwin.median(), p.toTwin.min(),
        p.toTwin.max(), p.toBare.median(), p.toBare.min(), p.toBare.max(), p.peakMiB.median());
    if (listed)
        std::printf("  %-12s listed by the window manager: median %6.1f ms (%.1f to %.1f); "
                    "%.3f x the twin (%.3f to %.3f), %.3f x the bare window (%.3f to %.3f)\n",
            "", p.listedMs.median(), p.listedMs.min(), p.listedMs.max(), p.listedToTwin.median(),
            p.listedToTwin.min(), p.listedToTwin.max(), p.listedToBare.median(),
            p.listedToBare.min(), p.listedToBare.max());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 21;
    // A lesson as a teacher hands it: every slider set, a title and instructions.
    QTemporaryDir folder;
    const QString lessonFile = folder.filePath(QStringLiteral("tarea.rotelia"));
    QFile written(lessonFile);
    if (!written.open(QIODevice::WriteOnly)
        || written.write("rotelia=1&d1=30&v1=25&a1=4&d2=90&v2=10&a2=2&t=10"
                         "&titulo=Tarea%203.%20Una%20aceleraci%C3%B3n%20peque%C3%B1a"
                         "&indicaciones=Anote%20los%20%C3%A1ngulos%20finales\n")
            < 0)
        return 1;
    written.close();
    const QString programPath = here.filePath(QStringLiteral("startup_probe_program"));
    std::array<Probe, 4> probes = {{
        {"program", programPath},
        {"twin", here.filePath(QStringLiteral("startup_twin"))},
        {"bare window", here.filePath(QStringLiteral("startup_probe_bare"))},
        {"on a lesson", programPath, {lessonFile}},
    }};
    Samples lessonAdds; // the start on the lesson less the plain start of the same round

    WindowManagerWatch manager;
    bool listed = manager.present();
    for (Probe &probe : probes) // unmeasured: fills the file caches
        startOnce(probe.path, probe.arguments, manager);
    for (int run = 0; run < runs; ++run) {
        std::array<Start, 4> round;
        // Each round starts with another of the three, so none always goes first.
        for (std::size_t k = 0; k < probes.size(); ++k) {
            const std::size_t which = (run + k) % probes.size();
            round[which] = startOnce(probes[which].path, probes[which].arguments, manager);
            if (round[which].ms < 0) {
                std::printf("%s did not paint\n", probes[which].name);
                return 1;
            }
        }
        for (std::size_t k = 0; k < probes.size(); ++k) {
            probes[k].ms.add(round[k].ms);
            probes[k].peakMiB.add(round[k].peakMiB);
            probes[k].toTwin.add(round[k].ms / round[twin].ms);
            probes[k].toBare.add(round[k].ms / round[bare].ms);
            listed = listed && round[k].listedMs > 0;
            if (listed) {
                probes[k].listedMs.add(round[k].listedMs);
                probes[k].listedToTwin.add(round[k].listedMs / round[twin].listedMs);
                probes[k].listedToBare.add(round[k].listedMs / round[bare].listedMs);
            }
        }
        lessonAdds.add(round[lesson].ms - round[program].ms);
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray language = qgetenv("LANGUAGE");
    std::printf("start-up to first paint, %d alternating rounds (platform %s, LANGUAGE %s), "
                "median (range):\n",
        runs, platform.isEmpty() ? "default" : platform.constData(),
        language.isEmpty() ? "unset" : language.constData());
    if (!listed)
        std::printf("  (no window manager lists windows here: start-up to first paint only)\n");
    for (Probe &p : probes)
        print(p, listed);
    std::printf("  program against the twin: %.3f x to first paint, %.3f x to the window manager's "
                "list, %+.2f MiB peak memory\n",
        probes[program].toTwin.median(), listed ? probes[program].listedToTwin.median() : 0.0,
        probes[program].peakMiB.median() - probes[twin].peakMiB.median());
    std::printf("  a lesson opened adds %+.2f ms to first paint (median of the rounds' "
                "differences, %+.2f to %+.2f), %+.2f MiB peak memory\n",
        lessonAdds.median(), lessonAdds.min(), lessonAdds.max(),
        probes[lesson].peakMiB.median() - probes[program].peakMiB.median());
    return 0;
}
