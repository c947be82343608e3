#pragma once

#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <cstdio>

// Installed on the application before any window exists, so that a window's creation, load and
// first show are all measured. Once the first paint of the window with the given objectName is
// drawn and flushed, it prints "painted <steady clock ns> <peak resident KiB>" and quits.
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
    static long peakResidentKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

    void report()
    {
        std::printf("painted %lld %ld\n", monotonicNs(), peakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QString m_window;
    bool m_seen = false;
};
