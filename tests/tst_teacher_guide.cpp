#include "display/number_forms.h"
#include "lesson/reader.h"
#include "model/kinematics.h"
#include "run/run.h"
#include "run_data/run_record.h"
#include "run_data/table_text.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

// The teachers' guide gives, for each worked exercise, the slider settings and the readouts at
// the end of the run; the students' worksheet gives each task's settings and its key the
// readouts and the angle each body turned. Every one of those numbers is checked here against
// the program's own model and number forms, in each regional form the documents write them in,
// so the documents cannot drift from what the program shows.
namespace {

QString documentPath(const char *name)
{
    return QStringLiteral(ROTELIA_SOURCE_DIR "/docs/") + QString::fromUtf8(name);
}

const QString guidePath = documentPath("guia-docente.md");
const QString worksheetPath = documentPath("hoja-de-trabajo.md");
const QString keyPath = documentPath("hoja-de-trabajo-soluciones.md");
const QString answersHeading = QStringLiteral("## Respuestas de los ejercicios");
const QString pointAnswersHeading
    = QStringLiteral("### Con el punto decimal y la coma de los miles");
const QString regionsHeading = QString::fromUtf8("### Los números según la configuración regional");
const QString slidersHeading = QStringLiteral("## Los controles deslizantes");
// The exercise whose data table the guide shows, and the heading of that table.
const QString dataExercise = QString::fromUtf8("10. La parábola y la recta");
const QString dataHeading
    = QString::fromUtf8("### Lo que muestra la tabla de datos del ejercicio 10");
const QString keyHeading = QStringLiteral("## Soluciones");
const QString pointKeyHeading
    = QStringLiteral("## Soluciones con el punto decimal y la coma de los miles");
const QString taskHeading = QStringLiteral("### Tarea ");
const QString unchanged = QString::fromUtf8("—");
constexpr int fewestExercises = 6;

// The two ways Spanish locales write the readouts: a decimal comma and a point between
// thousands, and the other way round. Each table is checked in the locales it is written for.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);
const QStringList commaLocales = {QStringLiteral("es_ES"), QStringLiteral("es_UY")};
const QStringList pointLocales = {QStringLiteral("es_MX")};

enum Column {
    Exercise,
    Angle1,
    Velocity1,
    Acceleration1,
    Angle2,
    Velocity2,
    Acceleration2,
    FinalTime,
    RaisedTo,
    Time,
    Displacement1,
    Displacement2,
    Turned1,
    Turned2,
    ColumnCount
};

// The headers by which the columns are found; their order in the guide is free.
const std::array<QString, ColumnCount> headers = {
    QStringLiteral("Ejercicio"),
    QStringLiteral("Desplazamiento Angular Inicial 1"),
    QStringLiteral("Velocidad Angular Inicial 1"),
    QString::fromUtf8("Aceleración Angular 1"),
    QStringLiteral("Desplazamiento Angular Inicial 2"),
    QStringLiteral("Velocidad Angular Inicial 2"),
    QString::fromUtf8("Aceleración Angular 2"),
    QStringLiteral("Tiempo Final"),
    QStringLiteral("Tiempo Final cambiado a"),
    QString::fromUtf8("Tiempo de Simulación"),
    QStringLiteral("Desplazamiento Angular Final 1"),
    QStringLiteral("Desplazamiento Angular Final 2"),
    QString::fromUtf8("Ángulo girado por el cuerpo 1"),
    QString::fromUtf8("Ángulo girado por el cuerpo 2"),
};

// The columns of the guide's answer tables, and those of the key, whose settings are the
// worksheet's and whose rows are named by their task.
const QList<Column> guideColumns = {Exercise, Angle1, Velocity1, Acceleration1, Angle2, Velocity2,
    Acceleration2, FinalTime, RaisedTo, Time, Displacement1, Displacement2};
const QList<Column> keyColumns = {Exercise, Time, Displacement1, Turned1, Displacement2, Turned2};
const QList<Column> settingColumns
    = {Angle1, Velocity1, Acceleration1, Angle2, Velocity2, Acceleration2, FinalTime};
const QString keyNameHeader = QStringLiteral("Tarea");

/// the table's rows, each with its cells in the order of Column (empty where the table has no
/// such column), or what is wrong with it
struct AnswerTable
{
    QString problem;
    QList<QStringList> rows;
};

QStringList tableCells(const QString &line)
{
    QString inside = line.trimmed();
    inside.remove(0, 1);
    if (inside.endsWith(QLatin1Char('|')))
        inside.chop(1);
    QStringList cells = inside.split(QLatin1Char('|'));
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

bool isTableLine(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('|'));
}

AnswerTable failed(const QString &problem)
{
    return {problem, {}};
}

struct MarkdownTable
{
    QString problem;
    QStringList header;
    QList<QStringList> rows;
    qsizetype firstRowLine = 0; ///< counted from 1
};

// The first table after the heading, before any other heading, with as many cells in each row
// as in its header.
MarkdownTable readTable(const QString &markdown, const QString &heading)
{
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    qsizetype at = 0;
    while (at < lines.size() && lines[at].trimmed() != heading)
        ++at;
    if (at == lines.size())
        return {QStringLiteral("no heading \"%1\"").arg(heading), {}, {}};
    ++at;
    while (at < lines.size() && !isTableLine(lines[at]) && !lines[at].startsWith(QLatin1Char('#')))
        ++at;
    if (at == lines.size() || !isTableLine(lines[at]))
        return {QStringLiteral("no table under \"%1\"").arg(heading), {}, {}};

    const QStringList header = tableCells(lines[at]);
    ++at;
    static const QRegularExpression rule(QStringLiteral("^:?-+:?$"));
    const QStringList separator
        = at < lines.size() && isTableLine(lines[at]) ? tableCells(lines[at]) : QStringList();
    if (separator.size() != header.size()
        || !std::all_of(separator.begin(), separator.end(),
            [](const QString &cell) { return rule.match(cell).hasMatch(); }))
        return {QStringLiteral("the table's header is not followed by a |---| line"), {}, {}};
    ++at;

    MarkdownTable table {QString(), header, {}, at + 1};
    for (; at < lines.size() && isTableLine(lines[at]); ++at) {
        const QStringList cells = tableCells(lines[at]);
        if (cells.size() != header.size())
            return {QStringLiteral("line %1 has %2 cells, the header has %3")
                        .arg(at + 1)
                        .arg(cells.size())
                        .arg(header.size()),
                {}, {}};
        table.rows.append(cells);
    }
    return table;
}

// The table under the heading, its columns found by their headers, the first one's header
// being nameHeader; each row names its exercise, once.
AnswerTable readAnswerTable(const QString &markdown, const QString &heading = answersHeading,
    const QList<Column> &columns = guideColumns, const QString &nameHeader = headers[Exercise])
{
    const MarkdownTable found = readTable(markdown, heading);
    if (!found.problem.isEmpty())
        return failed(found.problem);

    std::array<qsizetype, ColumnCount> place;
    place.fill(-1);
    for (Column column : columns) {
        const QString header = column == Exercise ? nameHeader : headers[column];
        place[column] = found.header.indexOf(header);
        if (place[column] < 0)
            return failed(QStringLiteral("the table has no column \"%1\"").arg(header));
    }

    AnswerTable table;
    QStringList names;
    for (qsizetype r = 0; r < found.rows.size(); ++r) {
        const QStringList &cells = found.rows[r];
        const qsizetype lineNumber = found.firstRowLine + r;
        QStringList row;
        for (qsizetype p : place)
            row.append(p < 0 ? QString() : cells[p]);
        if (row[Exercise].isEmpty())
            return failed(QStringLiteral("line %1 names no exercise").arg(lineNumber));
        if (names.contains(row[Exercise]))
            return failed(QStringLiteral("exercise \"%1\" appears twice").arg(row[Exercise]));
        names.append(row[Exercise]);
        table.rows.append(row);
    }
    if (table.rows.size() < fewestExercises)
        return failed(QStringLiteral("the table has %1 exercises, fewer than %2")
                          .arg(table.rows.size())
                          .arg(fewestExercises));
    return table;
}

// A slider of the simulation window: its readout shows position / divisor, so a text in a
// document stands for one position in the slider's range.
struct Slider
{
    model::SliderRange range;

    /// the position nearest to the number text, if it is a number in the slider's range
    std::optional<int> position(const QString &text, const QLocale &locale) const
    {
        bool ok = false;
        const int scale = range.divisor;
        const double value = (scale == 1 ? text.toInt(&ok) : locale.toDouble(text, &ok)) * scale;
        if (!ok || value < range.minimum - 0.5 || value >= range.maximum + 0.5)
            return std::nullopt;
        return qRound(value);
    }

    /// the readout's text for position p
    QString readout(int p, const QLocale &locale) const
    {
        return range.divisor == 1 ? display::integerForm(p)
                                  : display::generalForm(p / double(range.divisor), locale);
    }
};

// The program's own ranges and readout scales.
constexpr Slider angleSlider {model::angleSlider};
constexpr Slider velocitySlider {model::velocitySlider};
constexpr Slider accelerationSlider {model::accelerationSlider};
constexpr Slider finalTimeSlider {model::finalTimeSlider};

QString exerciseName(int n)
{
    return QString::number(n) + QStringLiteral(". Ejercicio");
}

// A small well-formed table in the guide's form, to be broken in one way at a time. Each row
// names its exercise, "1. Ejercicio" and so on, and has cell(header) in every other column.
QString sampleGuide(
    const QStringList &columns, int exercises,
    const std::function<QString(const QString &)> &cell
    = [](const QString &) { return QStringLiteral("0"); })
{
    QString text = QString::fromUtf8("# Guía\n\nTexto.\n\n") + answersHeading + "\n\nLa tabla:\n\n";
    text += "| " + columns.join(" | ") + " |\n";
    text += "|" + QStringList(columns.size(), QStringLiteral("---")).join('|') + "|\n";
    for (int n = 1; n <= exercises; ++n) {
        QStringList cells;
        for (const QString &column : columns)
            cells.append(column == headers[Exercise] ? exerciseName(n) : cell(column));
        text += "| " + cells.join(" | ") + " |\n";
    }
    return text + "\nFin.\n";
}

/// the headers of the guide's answer tables
QStringList allHeaders()
{
    QStringList names;
    for (Column column : guideColumns)
        names.append(headers[column]);
    return names;
}

/// a cell's text with its column's header, so that a failed comparison names the column
QString labelled(Column column, const QString &text)
{
    return headers[column] + QStringLiteral(": ") + text;
}

QString readDocument(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = path + QStringLiteral(" cannot be read");
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

/// each task of the worksheet, by name, with its settings in the cells of Column, or a problem
struct Tasks
{
    QString problem;
    QList<QStringList> rows;
};

// A task is a heading "### Tarea 1. Reposo" followed by a table of the controls to set,
// "| Control | Valor |", naming each slider of settingColumns once and perhaps the final time
// to raise to during the run.
Tasks readTasks(const QString &markdown)
{
    Tasks tasks;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (!line.startsWith(taskHeading))
            continue;
        const QString name = line.mid(taskHeading.size()).trimmed();
        const MarkdownTable table = readTable(markdown, line.trimmed());
        const auto wrong = [&](const QString &problem) {
            return Tasks {QStringLiteral("task \"%1\": %2").arg(name, problem), {}};
        };
        if (!table.problem.isEmpty())
            return wrong(table.problem);
        if (table.header != QStringList {QStringLiteral("Control"), QStringLiteral("Valor")})
            return wrong(QStringLiteral("its first table is not | Control | Valor |"));
        QStringList row(ColumnCount);
        row[Exercise] = name;
        for (const QStringList &cells : table.rows) {
            const auto column = std::find(headers.begin(), headers.end(), cells[0]);
            const auto index = Column(column - headers.begin());
            if (column == headers.end() || !(settingColumns.contains(index) || index == RaisedTo))
                return wrong(QStringLiteral("\"%1\" is no control").arg(cells[0]));
            if (!row[index].isEmpty())
                return wrong(QStringLiteral("\"%1\" is set twice").arg(cells[0]));
            row[index] = cells[1];
        }
        for (Column column : settingColumns) {
            if (row[column].isEmpty())
                return wrong(QStringLiteral("\"%1\" is not set").arg(headers[column]));
        }
        if (row[RaisedTo].isEmpty())
            row[RaisedTo] = unchanged;
        if (std::any_of(tasks.rows.begin(), tasks.rows.end(),
                [&](const QStringList &other) { return other[Exercise] == name; }))
            return wrong(QStringLiteral("appears twice"));
        tasks.rows.append(row);
    }
    if (tasks.rows.size() < fewestExercises)
        return {
            QStringLiteral("%1 tasks, fewer than %2").arg(tasks.rows.size()).arg(fewestExercises),
            {}};
    return tasks;
}

// The lesson a task or an exercise carries: a line "**Lección:** `rotelia=1&...`" under its
// heading, before the next heading.
QString lessonUnder(const QString &markdown, const QString &heading)
{
    static const QRegularExpression line(QString::fromUtf8("^\\*\\*Lección:\\*\\* `([^`]+)`$"));
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    qsizetype at = lines.indexOf(heading);
    if (at < 0)
        return QString();
    for (++at; at < lines.size() && !lines[at].startsWith(QLatin1Char('#')); ++at) {
        const QRegularExpressionMatch found = line.match(lines[at]);
        if (found.hasMatch())
            return found.captured(1);
    }
    return QString();
}

/// a failed row, so that a document that cannot be read fails the test instead of skipping it
void addProblem(const QString &name, const QString &problem)
{
    QTest::newRow(qPrintable(name)) << problem << QStringList() << QString() << QString();
}

void addRows(const QString &document, const AnswerTable &table, const QString &settingsLocale,
    const QStringList &readoutLocales)
{
    for (const QString &locale : readoutLocales) {
        const QString name = document + QLatin1Char(' ') + locale;
        if (!table.problem.isEmpty()) {
            addProblem(name, table.problem);
            continue;
        }
        for (const QStringList &row : table.rows) {
            QTest::newRow(qPrintable(name + QStringLiteral(": ") + row[Exercise]))
                << QString() << row << (settingsLocale.isEmpty() ? locale : settingsLocale)
                << locale;
        }
    }
}

} // namespace

class tst_TeacherGuide : public QObject
{
    Q_OBJECT

private slots:
    void brokenTablesAreReported_data();
    void brokenTablesAreReported();
    void columnsAreFoundByTheirHeaders();
    void brokenTasksAreReported_data();
    void brokenTasksAreReported();
    void answersAreWhatTheProgramShows_data();
    void answersAreWhatTheProgramShows();
    void tasksAreTheGuidesExercises();
    void everyTaskHasItsSolution_data();
    void everyTaskHasItsSolution();
    void regionalFormsAreTheProgramsForms_data();
    void regionalFormsAreTheProgramsForms();
    void sliderTableIsTheProgramsRanges();
    void lessonsAreTheTasksOwn_data();
    void lessonsAreTheTasksOwn();
    void dataTableIsTheRunsOwn();
};

void tst_TeacherGuide::brokenTablesAreReported_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("reported");

    const QString whole = sampleGuide(allHeaders(), fewestExercises);
    QString noHeading = whole;
    noHeading.replace(answersHeading, QStringLiteral("## Soluciones"));
    QTest::newRow("no heading") << noHeading << "no heading";

    QString tableElsewhere = whole;
    tableElsewhere.replace(QStringLiteral("La tabla:"), QStringLiteral("Nada.\n\n## Otra"));
    QTest::newRow("table under another heading") << tableElsewhere << "no table";

    QTest::newRow("empty guide") << QString() << "no heading";

    QStringList withoutTime = allHeaders();
    withoutTime.removeAt(Time);
    QTest::newRow("a column missing")
        << sampleGuide(withoutTime, fewestExercises) << "no column \"" + headers[Time] + "\"";

    QString noRule = whole;
    noRule.remove(QRegularExpression(QStringLiteral("\\|(---\\|)+\\n")));
    QTest::newRow("no separator line") << noRule << "|---|";

    QString shortRow = whole;
    shortRow.replace(QStringLiteral("| 0 |\n"), QStringLiteral("|\n"));
    QTest::newRow("a row with a cell missing") << shortRow << "cells";

    QTest::newRow("five exercises")
        << sampleGuide(allHeaders(), fewestExercises - 1) << "fewer than 6";

    QString twice = whole;
    twice.replace(exerciseName(2), exerciseName(1));
    QTest::newRow("an exercise twice") << twice << "twice";
}

void tst_TeacherGuide::brokenTablesAreReported()
{
    QFETCH(QString, markdown);
    QFETCH(QString, reported);
    const AnswerTable table = readAnswerTable(markdown);
    QVERIFY2(table.problem.contains(reported), qPrintable(table.problem));
    QVERIFY(table.rows.isEmpty());
}

void tst_TeacherGuide::columnsAreFoundByTheirHeaders()
{
    // The columns in reverse order with one more among them; every cell holds its own header,
    // so each lands where it is read, and the columns the guide has not are empty.
    QStringList columns = allHeaders();
    std::reverse(columns.begin(), columns.end());
    columns.insert(3, QStringLiteral("Notas"));
    const AnswerTable table = readAnswerTable(
        sampleGuide(columns, fewestExercises, [](const QString &header) { return header; }));
    QCOMPARE(table.problem, QString());
    QCOMPARE(table.rows.size(), fewestExercises);
    for (int n = 1; n <= fewestExercises; ++n) {
        QStringList expected(ColumnCount);
        for (Column column : guideColumns)
            expected[column] = headers[column];
        expected[Exercise] = exerciseName(n);
        QCOMPARE(table.rows[n - 1], expected);
    }
}

// A worksheet of well-formed tasks, to be broken in one way at a time.
QString sampleWorksheet(int tasks)
{
    QString text = QStringLiteral("# Hoja\n\n## Tareas\n\n");
    for (int n = 1; n <= tasks; ++n) {
        text += taskHeading + QString::number(n) + QStringLiteral(". Tarea\n\nPonga:\n\n");
        text += QStringLiteral("| Control | Valor |\n|---|---|\n");
        for (Column column : settingColumns)
            text += QStringLiteral("| %1 | 0 |\n").arg(headers[column]);
        text += QStringLiteral("\n| Respuesta |\n|---|\n| |\n\n");
    }
    return text;
}

void tst_TeacherGuide::brokenTasksAreReported_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("reported");

    const QString whole = sampleWorksheet(fewestExercises);
    const QString timeRow = QStringLiteral("| Tiempo Final | 0 |\n");
    QString noTime = whole;
    noTime.replace(timeRow, QString());
    QTest::newRow("a control not set") << noTime << "\"Tiempo Final\" is not set";

    QString twice = whole;
    twice.replace(timeRow, timeRow + timeRow);
    QTest::newRow("a control set twice") << twice << "set twice";

    QString unknown = whole;
    unknown.replace(timeRow, timeRow + QStringLiteral("| Tiempo Inicial | 0 |\n"));
    QTest::newRow("no such control") << unknown << "\"Tiempo Inicial\" is no control";

    QString other = whole;
    other.replace(QStringLiteral("| Control | Valor |"), QStringLiteral("| Control | Cuerpo 1 |"));
    QTest::newRow("another table first") << other << "not | Control | Valor |";

    QString noTable = whole;
    noTable.replace(QStringLiteral("Ponga:"), QStringLiteral("Ponga:\n\n### Otra"));
    QTest::newRow("no table under the task") << noTable << "no table";

    QTest::newRow("five tasks") << sampleWorksheet(fewestExercises - 1) << "fewer than 6";

    QString sameName = whole;
    sameName.replace(taskHeading + QStringLiteral("2."), taskHeading + QStringLiteral("1."));
    QTest::newRow("a task twice") << sameName << "twice";
}

void tst_TeacherGuide::brokenTasksAreReported()
{
    QFETCH(QString, markdown);
    QFETCH(QString, reported);
    QCOMPARE(readTasks(sampleWorksheet(fewestExercises)).problem, QString());
    const Tasks tasks = readTasks(markdown);
    QVERIFY2(tasks.problem.contains(reported), qPrintable(tasks.problem));
    QVERIFY(tasks.rows.isEmpty());
}

void tst_TeacherGuide::answersAreWhatTheProgramShows_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("settingsLocale");
    QTest::addColumn<QString>("readoutLocale");

    QString problem;
    const QString guide = readDocument(guidePath, &problem);
    if (!problem.isEmpty()) {
        addProblem(QStringLiteral("guide"), problem);
        return;
    }
    // The guide's tables: settings and readouts each in its own regional form.
    addRows(QStringLiteral("guide"), readAnswerTable(guide), QString(), commaLocales);
    addRows(QStringLiteral("guide"), readAnswerTable(guide, pointAnswersHeading), QString(),
        pointLocales);

    // The key's readouts, for the worksheet's settings, which it writes with a decimal comma.
    const QString worksheet = readDocument(worksheetPath, &problem);
    const QString key = readDocument(keyPath, &problem);
    if (!problem.isEmpty()) {
        addProblem(QStringLiteral("key"), problem);
        return;
    }
    const Tasks tasks = readTasks(worksheet);
    if (!tasks.problem.isEmpty()) {
        addProblem(
            QStringLiteral("worksheet"), worksheetPath + QStringLiteral(": ") + tasks.problem);
        return;
    }
    const std::pair<QString, QStringList> keyTables[]
        = {{keyHeading, commaLocales}, {pointKeyHeading, pointLocales}};
    for (const auto &[heading, locales] : keyTables) {
        AnswerTable table = readAnswerTable(key, heading, keyColumns, keyNameHeader);
        for (QStringList &row : table.rows) {
            const auto task = std::find_if(tasks.rows.begin(), tasks.rows.end(),
                [&](const QStringList &settings) { return settings[Exercise] == row[Exercise]; });
            if (task == tasks.rows.end())
                continue; // everyTaskHasItsSolution reports it
            for (Column column : settingColumns)
                row[column] = (*task)[column];
            row[RaisedTo] = (*task)[RaisedTo];
        }
        addRows(QStringLiteral("key"), table, commaLocales.first(), locales);
    }
}

void tst_TeacherGuide::answersAreWhatTheProgramShows()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, cells);
    QFETCH(QString, settingsLocale);
    QFETCH(QString, readoutLocale);
    if (!problem.isEmpty())
        QFAIL(qPrintable(problem));
    const QLocale settingsForm(settingsLocale);
    const QLocale readoutForm(readoutLocale);

    // Each setting must be a slider position whose readout is written exactly as in the guide.
    std::array<int, ColumnCount> positions {};
    const std::pair<Column, Slider> sliders[] = {{Angle1, angleSlider}, {Velocity1, velocitySlider},
        {Acceleration1, accelerationSlider}, {Angle2, angleSlider}, {Velocity2, velocitySlider},
        {Acceleration2, accelerationSlider}, {FinalTime, finalTimeSlider}};
    for (const auto &[column, slider] : sliders) {
        const std::optional<int> p = slider.position(cells[column], settingsForm);
        QVERIFY2(p.has_value(),
            qPrintable(labelled(column, cells[column]) + " is no position of the slider"));
        QCOMPARE(
            labelled(column, slider.readout(*p, settingsForm)), labelled(column, cells[column]));
        positions[column] = *p;
    }

    // The final time can only be raised in the guide's exercises: when it is raised makes no
    // difference, provided the run has not ended, so the answer is the same in every class.
    std::optional<int> raisedTo;
    if (cells[RaisedTo] != unchanged) {
        raisedTo = finalTimeSlider.position(cells[RaisedTo], settingsForm);
        QVERIFY2(raisedTo.has_value(),
            qPrintable(labelled(RaisedTo, cells[RaisedTo]) + " is neither " + unchanged
                + " nor a final time"));
        QCOMPARE(labelled(RaisedTo, finalTimeSlider.readout(*raisedTo, settingsForm)),
            labelled(RaisedTo, cells[RaisedTo]));
        QVERIFY2(*raisedTo > positions[FinalTime],
            qPrintable(labelled(RaisedTo, cells[RaisedTo]) + " does not raise the final time "
                + cells[FinalTime]));
    }

    // The run as the simulation window's tick makes it; the final time is read at every tick,
    // and a raised one is set once the first tick has shown its readouts.
    int finalTime = positions[FinalTime];
    double lastTime = model::startTime;
    int ticks = 0;
    for (double t = model::startTime; model::runContinues(t, finalTime); t = model::nextTime(t)) {
        lastTime = t;
        if (++ticks == 1 && raisedTo)
            finalTime = *raisedTo;
    }
    const double final1 = model::displacementValue(
        positions[Angle1], positions[Velocity1], positions[Acceleration1], lastTime);
    const double final2 = model::displacementValue(
        positions[Angle2], positions[Velocity2], positions[Acceleration2], lastTime);
    QCOMPARE(labelled(Time, display::groupedWholeForm(lastTime, readoutForm)),
        labelled(Time, cells[Time]));
    QCOMPARE(labelled(Displacement1, display::groupedWholeForm(final1, readoutForm)),
        labelled(Displacement1, cells[Displacement1]));
    QCOMPARE(labelled(Displacement2, display::groupedWholeForm(final2, readoutForm)),
        labelled(Displacement2, cells[Displacement2]));

    // What a body turned is what its final readout shows less its initial angle.
    const std::pair<Column, double> turned[] = {{Turned1, std::round(final1) - positions[Angle1]},
        {Turned2, std::round(final2) - positions[Angle2]}};
    for (const auto &[column, degrees] : turned) {
        if (!cells[column].isEmpty())
            QCOMPARE(labelled(column, display::groupedWholeForm(degrees, readoutForm)),
                labelled(column, cells[column]));
    }
}

// The guide tells teachers that the worksheet's tasks are its exercises, named and set alike.
void tst_TeacherGuide::tasksAreTheGuidesExercises()
{
    QString problem;
    const Tasks tasks = readTasks(readDocument(worksheetPath, &problem));
    const AnswerTable exercises = readAnswerTable(readDocument(guidePath, &problem));
    QCOMPARE(problem, QString());
    QCOMPARE(tasks.problem, QString());
    QCOMPARE(exercises.problem, QString());
    QCOMPARE(tasks.rows.size(), exercises.rows.size());
    const QList<Column> compared = QList<Column> {Exercise, RaisedTo} + settingColumns;
    for (qsizetype n = 0; n < tasks.rows.size(); ++n) {
        for (Column column : compared)
            QCOMPARE(labelled(column, tasks.rows[n][column]),
                labelled(column, exercises.rows[n][column]));
    }
}

void tst_TeacherGuide::lessonsAreTheTasksOwn_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("lesson");
    QTest::addColumn<QStringList>("cells");
    QString problem;
    const QString worksheet = readDocument(worksheetPath, &problem);
    const QString guide = readDocument(guidePath, &problem);
    const Tasks tasks = readTasks(worksheet);
    const AnswerTable exercises = readAnswerTable(guide);
    for (const QString &wrong : {problem, tasks.problem, exercises.problem}) {
        if (!wrong.isEmpty()) {
            QTest::newRow("documents") << wrong << QString() << QString() << QStringList();
            return;
        }
    }
    for (const QStringList &task : tasks.rows) {
        const QString heading = taskHeading + task[Exercise];
        QTest::newRow(qPrintable(heading))
            << QString() << heading << lessonUnder(worksheet, heading) << task;
    }
    // The guide's exercises, by the number their answers' row starts with: "### Ejercicio 7.
    // Cambiar el tiempo final a mitad del movimiento" is the row "7. Cambiar el tiempo final".
    static const QRegularExpression exerciseHeading(QStringLiteral("^### Ejercicio (\\d+)\\. "));
    for (const QString &line : guide.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch found = exerciseHeading.match(line);
        if (!found.hasMatch())
            continue;
        const QString number = found.captured(1) + QLatin1Char('.');
        const auto row = std::find_if(exercises.rows.begin(), exercises.rows.end(),
            [&](const QStringList &cells) { return cells[Exercise].startsWith(number + ' '); });
        QTest::newRow(qPrintable(line))
            << (row == exercises.rows.end() ? QStringLiteral("no answers for ") + line : QString())
            << line << lessonUnder(guide, line)
            << (row == exercises.rows.end() ? QStringList() : *row);
    }
}

// The lesson under each task's heading reads as that task's settings, as positions of the
// sliders, and is titled with the heading.
void tst_TeacherGuide::lessonsAreTheTasksOwn()
{
    QFETCH(QString, problem);
    QFETCH(QString, heading);
    QFETCH(QString, lesson);
    QFETCH(QStringList, cells);
    if (!problem.isEmpty())
        QFAIL(qPrintable(problem));
    QVERIFY2(!lesson.isEmpty(), qPrintable(heading + QString::fromUtf8(" has no lesson line")));
    const lesson::Reading reading = lesson::readLesson(lesson.toStdString());
    const auto *read = std::get_if<lesson::Lesson>(&reading);
    QVERIFY2(read, qPrintable(lesson + QStringLiteral(" is no lesson")));
    const std::pair<Column, Slider> sliders[] = {{Angle1, angleSlider}, {Velocity1, velocitySlider},
        {Acceleration1, accelerationSlider}, {Angle2, angleSlider}, {Velocity2, velocitySlider},
        {Acceleration2, accelerationSlider}, {FinalTime, finalTimeSlider}};
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        const auto &[column, slider] = sliders[i];
        const std::optional<int> position = slider.position(cells[column], spanish);
        QVERIFY(position.has_value());
        QCOMPARE(labelled(column, QString::number(read->positions[i])),
            labelled(column, QString::number(*position)));
    }
    QCOMPARE(QString::fromStdString(read->title), heading.mid(4));
}

void tst_TeacherGuide::everyTaskHasItsSolution_data()
{
    QTest::addColumn<QString>("heading");
    QTest::newRow("decimal comma") << keyHeading;
    QTest::newRow("decimal point") << pointKeyHeading;
}

// The key answers every task of the worksheet, in the worksheet's order, and no other.
void tst_TeacherGuide::everyTaskHasItsSolution()
{
    QFETCH(QString, heading);
    QString problem;
    const Tasks tasks = readTasks(readDocument(worksheetPath, &problem));
    const AnswerTable table
        = readAnswerTable(readDocument(keyPath, &problem), heading, keyColumns, keyNameHeader);
    QCOMPARE(problem, QString());
    QCOMPARE(tasks.problem, QString());
    QCOMPARE(table.problem, QString());
    QStringList taskNames, solutionNames;
    for (const QStringList &row : tasks.rows)
        taskNames.append(row[Exercise]);
    for (const QStringList &row : table.rows)
        solutionNames.append(row[Exercise]);
    QCOMPARE(solutionNames, taskNames);
}

void tst_TeacherGuide::regionalFormsAreTheProgramsForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("thousands");

    // Each row names its locales as "México (es_MX)" and shows how they write an acceleration
    // of four hundredths and 1560 degrees.
    QString problem;
    const MarkdownTable table = readTable(readDocument(guidePath, &problem), regionsHeading);
    QCOMPARE(problem, QString());
    QCOMPARE(table.problem, QString());
    QCOMPARE(table.header,
        (QStringList {QString::fromUtf8("Configuración regional"), QStringLiteral("Decimales"),
            QStringLiteral("Miles")}));
    static const QRegularExpression code(QStringLiteral("\\(([a-z]{2}_[A-Z]{2})\\)"));
    QStringList named;
    for (const QStringList &row : table.rows) {
        for (const QRegularExpressionMatch &match : code.globalMatch(row[0])) {
            named.append(match.captured(1));
            QTest::newRow(qPrintable(match.captured(1))) << match.captured(1) << row[1] << row[2];
        }
    }
    // The locales the answer tables are checked in are among those the guide names.
    for (const QString &locale : commaLocales + pointLocales)
        QVERIFY2(named.contains(locale), qPrintable(locale + " is not named"));
}

void tst_TeacherGuide::regionalFormsAreTheProgramsForms()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimals);
    QFETCH(QString, thousands);
    const QLocale form(locale);
    QCOMPARE(form.name(), locale);
    QCOMPARE(accelerationSlider.readout(4, form), decimals);
    QCOMPARE(display::groupedWholeForm(1560, form), thousands);
}

// The guide's table of the sliders gives each one's range and steps as its readout writes them.
void tst_TeacherGuide::sliderTableIsTheProgramsRanges()
{
    QString problem;
    const MarkdownTable table = readTable(readDocument(guidePath, &problem), slidersHeading);
    QCOMPARE(problem, QString());
    QCOMPARE(table.problem, QString());
    const QStringList header = table.header;
    const auto column = [&](const char *name) {
        const qsizetype at = header.indexOf(QString::fromUtf8(name));
        if (at < 0)
            qFatal("the sliders' table has no column \"%s\"", name);
        return at;
    };
    const qsizetype from = column("Desde"), to = column("Hasta"), step = column("Paso"),
                    largeStep = column("Paso grande");
    // Each row is named by the caption of its slider.
    const std::pair<const char *, Slider> captions[]
        = {{"Desplazamiento Angular Inicial", angleSlider},
            {"Velocidad Angular Inicial", velocitySlider},
            {"Aceleración Angular", accelerationSlider}, {"Tiempo Final", finalTimeSlider}};
    QCOMPARE(table.rows.size(), qsizetype(std::size(captions)));
    const QLocale form(QStringLiteral("es_ES"));
    for (const auto &entry : captions) {
        // Named apart: a lambda may not take a structured binding with clang 14.
        const char *caption = entry.first;
        const Slider &slider = entry.second;
        const auto row
            = std::find_if(table.rows.begin(), table.rows.end(), [&](const QStringList &cells) {
                  return cells[0].contains(QString::fromUtf8(caption));
              });
        QVERIFY2(row != table.rows.end(), caption);
        const model::SliderRange &range = slider.range;
        const auto cell
            = [&](qsizetype at) { return header[at] + QStringLiteral(": ") + (*row)[at]; };
        const auto shown = [&](qsizetype at, int position) {
            return header[at] + QStringLiteral(": ") + slider.readout(position, form);
        };
        QCOMPARE(cell(from), shown(from, range.minimum));
        QCOMPARE(cell(to), shown(to, range.maximum));
        QCOMPARE(cell(step), shown(step, range.smallChange));
        QCOMPARE(cell(largeStep), shown(largeStep, range.largeChange));
    }
}

// The rows of "Datos de la corrida" the guide shows for its exercise are those the program's run
// gives, with that exercise's settings, written as the data window writes them.
void tst_TeacherGuide::dataTableIsTheRunsOwn()
{
    QString problem;
    const QString guide = readDocument(guidePath, &problem);
    QCOMPARE(problem, QString());
    const AnswerTable answers = readAnswerTable(guide);
    QCOMPARE(answers.problem, QString());
    const auto exercise = std::find_if(answers.rows.begin(), answers.rows.end(),
        [](const QStringList &row) { return row[Exercise] == dataExercise; });
    QVERIFY2(exercise != answers.rows.end(), qPrintable(dataExercise + " is not answered"));
    const QLocale form(QStringLiteral("es_ES"));
    const auto position = [&](Column column, const Slider &slider) {
        return slider.position((*exercise)[column], form).value_or(-1);
    };
    const run::BodySettings body1 {position(Angle1, angleSlider),
        position(Velocity1, velocitySlider), position(Acceleration1, accelerationSlider)};
    const run::BodySettings body2 {position(Angle2, angleSlider),
        position(Velocity2, velocitySlider), position(Acceleration2, accelerationSlider)};
    const int finalTime = position(FinalTime, finalTimeSlider);
    run::Run run([&](model::Body body) { return body == model::Body::One ? body1 : body2; },
        [&] { return finalTime; });
    run_data::RunRecord record(run);
    run.start();
    while (run.isRunning())
        run.tick();

    const MarkdownTable table = readTable(guide, dataHeading);
    QCOMPARE(table.problem, QString());
    QStringList headers;
    for (run_data::Column column : run_data::columns)
        headers.append(run_data::columnHeader(column));
    QCOMPARE(table.header, headers);
    QVERIFY(table.rows.size() >= 2);
    for (const QStringList &cells : table.rows) {
        const auto row = std::find_if(record.rows().begin(), record.rows().end(), [&](int sample) {
            return run_data::shownValue(record.samples()[sample], run_data::Column::Time, form)
                == cells[0];
        });
        QVERIFY2(row != record.rows().end(), qPrintable("no row at time " + cells[0]));
        QStringList shown;
        for (run_data::Column column : run_data::columns)
            shown.append(run_data::shownValue(record.samples()[*row], column, form));
        QCOMPARE(cells, shown);
    }
}

QTEST_APPLESS_MAIN(tst_TeacherGuide)
#include "tst_teacher_guide.moc"
