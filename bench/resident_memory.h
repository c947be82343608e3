#pragma once

#include <QFile>

#include <unistd.h>

/// MiB of the process's memory resident now, from Linux's /proc
inline double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const long pages = statm.readAll().split(' ').value(1).toLong();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
