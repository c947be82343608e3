/*
 * Checks how a path gets its .csv extension and how data is written to disk, in a temporary folder
 * made afresh for each writing test. saveWhole() answers with an empty string when it succeeds and
 * with a sentence for the user when it fails, so the tests compare that answer first and then look
 * at what is left in the folder.
 */
#include "run_data/saved_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contentsOf(const QString &path)
{
    // A file that cannot be opened reads as empty; the tests expect non-empty contents, so a
    // missing file still fails them.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A file of data is written whole or not at all, and a failure is told in Spanish.
class tst_SavedFile : public QObject
{
    Q_OBJECT

private slots:
    void nameGetsCsvWhereItHasNoExtension_data();
    void nameGetsCsvWhereItHasNoExtension();
    void writesAndReplaces();
    void failureLeavesNothingBehind_data();
    void failureLeavesNothingBehind();
};

void tst_SavedFile::nameGetsCsvWhereItHasNoExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "/tmp/corrida"
                                  << "/tmp/corrida.csv";
    QTest::newRow("its own extension") << "/tmp/corrida.txt"
                                       << "/tmp/corrida.txt";
    QTest::newRow("csv already") << "/tmp/corrida.csv"
                                 << "/tmp/corrida.csv";
    // Only the last part of the path counts: the dot in "clase.3" is no extension of "corrida".
    QTest::newRow("a dot in a folder's name") << "/tmp/clase.3/corrida"
                                              << "/tmp/clase.3/corrida.csv";
}

void tst_SavedFile::nameGetsCsvWhereItHasNoExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(run_data::withCsvExtension(typed), saved);
}

void tst_SavedFile::writesAndReplaces()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("corrida.csv"));
    QCOMPARE(run_data::saveWhole(path, "primera"), QString());
    QCOMPARE(contentsOf(path), QByteArray("primera"));
    QCOMPARE(run_data::saveWhole(path, "segunda"), QString());
    QCOMPARE(contentsOf(path), QByteArray("segunda"));
    // The listing must hold the target alone, so a temporary file left over from either save would
    // show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"corrida.csv"});
}

void tst_SavedFile::failureLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder that does not exist") << "falta/corrida.csv";
    // A folder already has the target's name, so the data cannot be put in its place.
    QTest::newRow("a folder in the target's place") << "carpeta";
}

void tst_SavedFile::failureLeavesNothingBehind()
{
    QFETCH(QString, where);
    QTemporaryDir folder;
    // Made for both rows, though only the second one aims at it; "falta" is never made.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("carpeta")));
    const QString problem = run_data::saveWhole(folder.filePath(where), "datos");
    QVERIFY(!problem.isEmpty());
    // The message is shown as a full sentence, so it must end with a full stop; a failure here
    // prints it.
    QVERIFY2(problem.endsWith(QLatin1Char('.')), qPrintable(problem));
    // Only files are listed, so "carpeta" itself does not count, while a half-written file would.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_APPLESS_MAIN(tst_SavedFile)
#include "tst_saved_file.moc"
