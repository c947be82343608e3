#include "run_data/saved_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// A disk that fills up halfway through a file, made with a limit on the size of the files this
// process may write: the write fails as on a full disk, whoever runs the test, root included.
class tst_SavedFileFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void earlierFileStaysWhenTheDiskIsFull();
};

void tst_SavedFileFullDisk::earlierFileStaysWhenTheDiskIsFull()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("corrida.csv"));
    QCOMPARE(run_data::saveWhole(path, "la corrida de ayer"), QString());

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString problem = run_data::saveWhole(path, QByteArray(100000, 'x'));
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);

    QVERIFY2(problem.contains(QStringLiteral("disco")), qPrintable(problem));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("la corrida de ayer"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"corrida.csv"});
}

QTEST_APPLESS_MAIN(tst_SavedFileFullDisk)
#include "tst_saved_file_full_disk.moc"
