// Start-up of the program against bare Qt windows of the same client size: from the moment
// the process is started to the end of its window's first paint, over alternating runs, and
// each one's peak resident memory. The empty bare window is the toolkit's floor; the one with
// a line of text adds what reading the system's font configuration costs, which any window
// that shows text pays.
#include "bench_stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <array>
#include <cstdio>
#include <ctime>

namespace {

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Start
{
    double ms = -1;
    double peakMiB = -1;
};

Start startOnce(const QString &program)
{
    QProcess probe;
    const long long before = monotonicNs();
    probe.start(program, {});
    if (!probe.waitForFinished(20000))
        return {};
    const QList<QByteArray> words = probe.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "painted")
        return {};
    return {(words[1].toLongLong() - before) / 1e6, words[2].toLong() / 1024.0};
}

struct Probe
{
    const char *name;
    QString path;
    Samples ms;
    Samples peakMiB;
    Samples ratio; // against the empty bare window of the same round
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 15;
    std::array<Probe, 3> probes = {{
        {"program", here.filePath(QStringLiteral("startup_probe_program")), {}, {}, {}},
        {"bare window", here.filePath(QStringLiteral("startup_probe_bare")), {}, {}, {}},
        {"bare window with text", here.filePath(QStringLiteral("startup_probe_bare_text")), {}, {},
            {}},
    }};

    for (Probe &probe : probes) // unmeasured: fills the file caches
        startOnce(probe.path);
    for (int run = 0; run < runs; ++run) {
        std::array<Start, 3> round;
        // Each round starts with another of the three, so none always goes first.
        for (std::size_t k = 0; k < probes.size(); ++k) {
            const std::size_t which = (run + k) % probes.size();
            round[which] = startOnce(probes[which].path);
            if (round[which].ms < 0) {
                std::printf("%s did not paint\n", probes[which].name);
                return 1;
            }
        }
        for (std::size_t k = 0; k < probes.size(); ++k) {
            probes[k].ms.add(round[k].ms);
            probes[k].peakMiB.add(round[k].peakMiB);
            probes[k].ratio.add(round[k].ms / round[1].ms);
        }
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("start-up to first paint, %d alternating rounds (platform %s):\n", runs,
        platform.isEmpty() ? "default" : platform.constData());
    for (Probe &p : probes)
        std::printf("  %-22s median %6.1f ms (%.1f to %.1f), %.3f x the bare window "
                    "(%.3f to %.3f), peak memory %.1f MiB\n",
            p.name, p.ms.percentile(50), p.ms.percentile(0), p.ms.max(), p.ratio.percentile(50),
            p.ratio.percentile(0), p.ratio.max(), p.peakMiB.percentile(50));
    Probe &program = probes[0];
    Probe &text = probes[2];
    std::printf("  program against the bare window with text: %.3f x, %+.1f MiB; "
                "against the empty bare window: %+.1f MiB\n",
        program.ms.percentile(50) / text.ms.percentile(50),
        program.peakMiB.percentile(50) - text.peakMiB.percentile(50),
        program.peakMiB.percentile(50) - probes[1].peakMiB.percentile(50));
    return 0;
}
