/*
 * Checks how a typed file name is completed and how data reach the disk under it. withCsvExtension
 * and completedName turn what was typed into a path, nameTooLong judges that path, and saveWhole
 * writes the bytes and returns an empty string on success or a Spanish sentence on failure. Each
 * writing test works in its own temporary folder and afterwards looks at both the contents and the
 * list of files, so that a leftover partial file shows up as well.
 */
#include "run_data/saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, which fails the comparisons here because the texts
// expected are not empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A file of data is written whole or not at all, and a failure is told in Spanish. The suite
// runs this again as a user who is not root (nobody), for whom a read-only file or folder is
// what it is for a student.
class tst_SavedFile : public QObject
{
    Q_OBJECT

private slots:
    void nameGetsCsvWhereItHasNoExtension_data();
    void nameGetsCsvWhereItHasNoExtension();
    void nameGetsItsKindsExtension_data();
    void nameGetsItsKindsExtension();
    void nameTooLongForTheDisk_data();
    void nameTooLongForTheDisk();
    void writesAndReplaces();
    void failureLeavesNothingBehind_data();
    void failureLeavesNothingBehind();
    void failureLeavesTheEarlierFile_data();
    void failureLeavesTheEarlierFile();
};

// A dot alone does not make an extension: .txt is kept, but .v2 is taken as part of the name and
// gets .csv after it. Only the last part of the path counts, so the dot in clase.3 changes
// nothing. Spaces are trimmed around the file name, and a name of spaces alone gives an empty
// string rather than a file called .csv.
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
    QTest::newRow("a dot in a folder's name") << "/tmp/clase.3/corrida"
                                              << "/tmp/clase.3/corrida.csv";
    QTest::newRow("a dot in the name") << "/tmp/corrida.v2"
                                       << "/tmp/corrida.v2.csv";
    QTest::newRow("CSV in capitals") << "/tmp/CORRIDA.CSV"
                                     << "/tmp/CORRIDA.CSV";
    QTest::newRow("spaces around the name") << "/tmp/ mis datos  "
                                            << "/tmp/mis datos.csv";
    QTest::newRow("spaces after the extension") << "/tmp/corrida.csv  "
                                                << "/tmp/corrida.csv";
    QTest::newRow("spaces alone: no name") << "/tmp/   "
                                           << "";
}

void tst_SavedFile::nameGetsCsvWhereItHasNoExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(run_data::withCsvExtension(typed), saved);
}

// Here the kind is fixed, so another extension is kept as part of the name and the right one
// follows it: curvas.csv becomes curvas.csv.png. withCsvExtension is more lenient and leaves
// corrida.txt alone.
void tst_SavedFile::nameGetsItsKindsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << QString::fromUtf8("/tmp/gráficos")
                                  << QString::fromUtf8("/tmp/gráficos.png");
    QTest::newRow("trailing spaces")
        << QString::fromUtf8("/tmp/gráficos.png  ") << QString::fromUtf8("/tmp/gráficos.png");
    QTest::newRow("another kind's extension") << "/tmp/curvas.csv"
                                              << "/tmp/curvas.csv.png";
}

void tst_SavedFile::nameGetsItsKindsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(run_data::completedName(typed, QStringLiteral("png")), saved);
}

// The limit counts bytes, not letters. Common Linux file systems take names of 255 bytes, and 248
// is the longest accepted here, which leaves 7 for the longer name of the file written first. An á
// takes two bytes in UTF-8, so 124 of them and .csv make 2 * 124 + 4 = 252 bytes, too long with
// only 128 characters.
void tst_SavedFile::nameTooLongForTheDisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("100 letters") << QString(96, 'a') + ".csv" << false;
    QTest::newRow("248 letters") << QString(244, 'a') + ".csv" << false;
    QTest::newRow("249 letters: no room for the file written first")
        << QString(245, 'a') + ".csv" << true;
    QTest::newRow("256 letters") << QString(252, 'a') + ".csv" << true;
    QTest::newRow("100 accented letters") << QString(96, QChar(0xE1)) + ".csv" << false;
    QTest::newRow("128 accented letters, 252 bytes") << QString(124, QChar(0xE1)) + ".csv" << true;
}

// A name the program takes is written whole; one it does not is told as too long, with nothing
// written; and every name the disk itself refuses is among those.
void tst_SavedFile::nameTooLongForTheDisk()
{
    QFETCH(QString, name);
    QFETCH(bool, tooLong);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    bool diskTakesIt = false;
    {
        // The braces close the probe before it is removed; the folder must be empty again for the
        // count of files at the end.
        QFile probe(path);
        diskTakesIt = probe.open(QIODevice::WriteOnly);
    }
    QFile::remove(path);
    QCOMPARE(run_data::nameTooLong(path), tooLong);
    // This holds in one direction only: the program may refuse a name the disk would take, such as
    // 249 letters, but must not accept one the disk refuses.
    QVERIFY(diskTakesIt || tooLong);
    const QString problem = run_data::saveWhole(path, "datos");
    QCOMPARE(problem.contains(QStringLiteral("demasiado largo")), tooLong);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), tooLong ? 0 : 1);
}

// An empty string means success. The second save replaces the first text instead of adding to it,
// and the list of files shows that no helper file is left beside it.
void tst_SavedFile::writesAndReplaces()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("corrida.csv"));
    QCOMPARE(run_data::saveWhole(path, "primera"), QString());
    QCOMPARE(contentsOf(path), QByteArray("primera"));
    QCOMPARE(run_data::saveWhole(path, "segunda"), QString());
    QCOMPARE(contentsOf(path), QByteArray("segunda"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"corrida.csv"});
}

// In the first case the parent folder is missing and must not be created for the occasion; in the
// second the path is itself a folder, which the test makes beforehand.
void tst_SavedFile::failureLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a folder that does not exist") << "falta/corrida.csv";
    QTest::newRow("a folder in the target's place") << "carpeta";
}

void tst_SavedFile::failureLeavesNothingBehind()
{
    QFETCH(QString, where);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("carpeta")));
    const QString problem = run_data::saveWhole(folder.filePath(where), "datos");
    QVERIFY(!problem.isEmpty());
    QVERIFY2(problem.endsWith(QLatin1Char('.')), qPrintable(problem));
    // QDir::Files leaves folders out, so carpeta does not count.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// Each reason is a piece of the Spanish sentence expected, so a failure told with the wrong cause
// fails the test too.
void tst_SavedFile::failureLeavesTheEarlierFile_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a read-only file") << "read-only file"
                                      << "solo lectura";
    QTest::newRow("a read-only folder") << "read-only folder"
                                        << "permiso para escribir en esa carpeta";
    QTest::newRow("a name too long") << "long name"
                                     << "demasiado largo";
}

// What went wrong is told as it is, and an earlier file of the name stays as it was.
void tst_SavedFile::failureLeavesTheEarlierFile()
{
    QFETCH(QString, made);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("corrida.csv"));
    // No earlier file can exist under a name of 304 bytes, so this case checks the message and the
    // empty folder only. In the others the earlier file is saved before any permission is taken
    // away.
    if (made == "long name")
        path = folder.filePath(QString(300, 'a') + ".csv");
    else
        QCOMPARE(run_data::saveWhole(path, "la de ayer"), QString());
    // The execute bit is for the folder: without it the owner could not reach the files inside. It
    // is taken off again for the plain file.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOwner;
    if (made == "read-only file")
        QVERIFY(QFile::setPermissions(path, readOnly & ~QFileDevice::ExeOwner));
    if (made == "read-only folder")
        QVERIFY(QFile::setPermissions(folder.path(), readOnly));
    // Permission bits do not hold root back, so the test asks whether writing is really barred
    // before it expects a failure.
    const bool writableAnyway = (made == "read-only file" && QFileInfo(path).isWritable())
        || (made == "read-only folder" && QFileInfo(folder.path()).isWritable());
    if (writableAnyway) {
        // QSKIP returns from the function, so the folder is made writable first; otherwise
        // QTemporaryDir could not delete its contents.
        QFile::setPermissions(folder.path(), readOnly | QFileDevice::WriteOwner);
        QSKIP("this user writes there anyway (root does); the suite runs this again as nobody");
    }
    const QString problem = run_data::saveWhole(path, "la de hoy");
    // Restored before the checks, because a failing check returns at once and would leave a folder
    // that cannot be cleaned up.
    QFile::setPermissions(folder.path(), readOnly | QFileDevice::WriteOwner);
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    if (made != "long name")
        QCOMPARE(contentsOf(path), QByteArray("la de ayer"));
    // Hidden files are listed too, so a helper file whose name begins with a dot would also be
    // counted.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(),
        made == "long name" ? 0 : 1);
}

QTEST_APPLESS_MAIN(tst_SavedFile)
#include "tst_saved_file.moc"
