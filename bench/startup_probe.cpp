// Started by bench_startup: opens the program's simulation window exactly as main() does, or
// a bare window of the same client size (empty, or with one line of text), and at the end of
// the window's first paint prints the monotonic clock and the process's peak resident
// memory, then quits.
#ifndef ROTELIA_BARE_WINDOW
#include "title_window/application_flow.h"
#include "title_window/application_identity.h"
#endif

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Watches every object from before the window exists, so that its creation, load and first
// show are all measured, and reports once the first paint of the named window is done.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QString &window) : m_window(window) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->objectName() == m_window) {
            m_seen = true;
            // Queued, so it runs once this paint has been drawn and flushed.
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf(
            "painted %lld %ld\n", now.tv_sec * 1000000000LL + now.tv_nsec, peakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QString m_window;
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef ROTELIA_BARE_WINDOW
    FirstPaint firstPaint(QStringLiteral("bare"));
    app.installEventFilter(&firstPaint);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(759, 533);
    window.setWindowTitle(QStringLiteral("Rotelia."));
#ifdef ROTELIA_WITH_TEXT
    // Any text at all makes Qt read the system's font configuration first.
    QLabel text(QStringLiteral("Tiempo de Simulación"), &window);
    text.move(16, 16);
#endif
    window.show();
#else
    describeApplication();
    FirstPaint firstPaint(QStringLiteral("Form2"));
    app.installEventFilter(&firstPaint);
    ApplicationFlow flow;
    flow.start();
#endif
    return app.exec();
}
