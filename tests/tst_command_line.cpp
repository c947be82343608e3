// Which argument of the command line is the lesson to open: the first that is no option and no
// value of one of Qt's options, or whatever follows "--".
#include "app/command_line.h"

#include <QTest>

#include <vector>

// Each row pairs a list of arguments, given without the program's name, with the index expected in
// argv. The test builds a C-style argv from the list, passes it to lessonArgumentIndex() and
// compares the result, with no application object.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void lessonArgument_data();
    void lessonArgument();
};

void tst_CommandLine::lessonArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Counted with the program's name at 0, so the first argument is 1; -1 means no lesson.
    QTest::addColumn<int>("lesson");
    QTest::newRow("none") << QStringList() << -1;
    QTest::newRow("a file, as a desktop gives it") << QStringList({"/home/ana/tarea.rotelia"}) << 1;
    QTest::newRow("the first of two files") << QStringList({"a.rotelia", "b.rotelia"}) << 1;
    QTest::newRow("after unknown options") << QStringList({"--ayuda", "-x", "tarea.rotelia"}) << 3;
    // The two options and their values take 1 to 4, which leaves the file at 5.
    QTest::newRow("not the value of a Qt option")
        << QStringList({"-style", "windows", "-qwindowtitle", "Otro", "tarea.rotelia"}) << 5;
    QTest::newRow("a Qt option written with two dashes")
        << QStringList({"--platform", "xcb", "tarea.rotelia"}) << 3;
    QTest::newRow("Qt's options alone") << QStringList({"-reverse", "-platform", "minimal"}) << -1;
    QTest::newRow("after --, a name that starts with a dash")
        << QStringList({"--", "-tarea.rotelia"}) << 2;
    QTest::newRow("-- at the end") << QStringList({"--"}) << -1;
}

void tst_CommandLine::lessonArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, lesson);
    std::vector<QByteArray> bytes {"rotelia"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toUtf8());
    // These pointers borrow from bytes, which must stay alive and unchanged while argv is used.
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv.push_back(argument.constData());
    // Ends the array as main()'s argv ends; the count passed below leaves it out.
    argv.push_back(nullptr);
    const std::optional<int> found = lessonArgumentIndex(int(bytes.size()), argv.data());
    QCOMPARE(found.value_or(-1), lesson);
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_command_line.moc"
