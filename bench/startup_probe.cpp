// Started by bench_startup: opens the program's simulation window exactly as main() does, or
// a bare window of the same client size (empty, or with one line of text), and at the end of
// the window's first paint prints the monotonic clock and the process's peak resident
// memory, then quits.
#ifndef ROTELIA_BARE_WINDOW
#include "assets/pictures.h"
#include "title_window/application_flow.h"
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

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so it runs once this paint has been drawn and flushed.
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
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

    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
#ifdef ROTELIA_BARE_WINDOW
    QWidget window;
    window.resize(759, 533);
    window.setWindowTitle(QStringLiteral("Rotelia."));
#ifdef ROTELIA_WITH_TEXT
    // Any text at all makes Qt read the system's font configuration first.
    QLabel text(QStringLiteral("Tiempo de Simulación"), &window);
    text.move(16, 16);
#endif
    window.installEventFilter(&firstPaint);
    window.show();
#else
    QApplication::setApplicationName(QStringLiteral("Rotelia"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotelia"));
    QApplication::setWindowIcon(assets::programIcon());
    ApplicationFlow flow;
    // Watching from before the window exists: its load and first show are both measured.
    struct Watch : QObject
    {
        FirstPaint *paint;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched->objectName() == QLatin1String("Form2") && event->type() == QEvent::Paint)
                return paint->eventFilter(watched, event);
            return false;
        }
    } watch;
    watch.paint = &firstPaint;
    app.installEventFilter(&watch);
    flow.start();
#endif
    return app.exec();
}
