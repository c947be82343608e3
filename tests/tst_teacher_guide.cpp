#include "display/number_forms.h"
#include "model/kinematics.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

// The teachers' guide gives, for each worked exercise, the slider settings and the readouts at
// the end of the run. Every one of those numbers is checked here against the program's own
// model and number forms, so the guide cannot drift from what the program shows.
namespace {

const QString guidePath = QStringLiteral(ROTELIA_SOURCE_DIR "/docs/guia-docente.md");
const QString answersHeading = QStringLiteral("## Respuestas de los ejercicios");
const QString unchanged = QString::fromUtf8("—");
constexpr int fewestExercises = 6;

// The readouts in the guide are those of a computer set to Spanish.
const QLocale spanish(QLocale::Spanish, QLocale::Spain);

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
};

/// the table's rows, each with its cells in the order of Column, or what is wrong with it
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

// The first table after the heading, before any other heading.
AnswerTable readAnswerTable(const QString &markdown)
{
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    qsizetype at = 0;
    while (at < lines.size() && lines[at].trimmed() != answersHeading)
        ++at;
    if (at == lines.size())
        return failed(QStringLiteral("no heading \"%1\"").arg(answersHeading));
    ++at;
    while (at < lines.size() && !isTableLine(lines[at]) && !lines[at].startsWith(QLatin1Char('#')))
        ++at;
    if (at == lines.size() || !isTableLine(lines[at]))
        return failed(QStringLiteral("no table under \"%1\"").arg(answersHeading));

    const QStringList header = tableCells(lines[at]);
    ++at;
    static const QRegularExpression rule(QStringLiteral("^:?-+:?$"));
    const QStringList separator
        = at < lines.size() && isTableLine(lines[at]) ? tableCells(lines[at]) : QStringList();
    if (separator.size() != header.size()
        || !std::all_of(separator.begin(), separator.end(),
            [](const QString &cell) { return rule.match(cell).hasMatch(); }))
        return failed(QStringLiteral("the table's header is not followed by a |---| line"));
    ++at;

    std::array<qsizetype, ColumnCount> place {};
    for (int column = 0; column < ColumnCount; ++column) {
        place[column] = header.indexOf(headers[column]);
        if (place[column] < 0)
            return failed(QStringLiteral("the table has no column \"%1\"").arg(headers[column]));
    }

    AnswerTable table;
    QStringList names;
    for (; at < lines.size() && isTableLine(lines[at]); ++at) {
        const QStringList cells = tableCells(lines[at]);
        const qsizetype lineNumber = at + 1;
        if (cells.size() != header.size())
            return failed(QStringLiteral("line %1 has %2 cells, the header has %3")
                              .arg(lineNumber)
                              .arg(cells.size())
                              .arg(header.size()));
        QStringList row;
        for (qsizetype p : place)
            row.append(cells[p]);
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

// A slider of the simulation window: its readout shows position / scale, so a text in the
// guide stands for one position in 0..maximum.
struct Slider
{
    int maximum;
    int scale;

    /// the position nearest to the number text, if it is a number in the slider's range
    std::optional<int> position(const QString &text) const
    {
        bool ok = false;
        const double value = (scale == 1 ? text.toInt(&ok) : spanish.toDouble(text, &ok)) * scale;
        if (!ok || value < -0.5 || value >= maximum + 0.5)
            return std::nullopt;
        return qRound(value);
    }

    /// the readout's text for position p, in Spanish
    QString readout(int p) const
    {
        return scale == 1 ? display::integerForm(p)
                          : display::generalForm(p / double(scale), spanish);
    }
};

// The ranges and readout scales of model/kinematics.h.
constexpr Slider angleSlider {360, 1};
constexpr Slider velocitySlider {100, 10};
constexpr Slider accelerationSlider {10, 100};
constexpr Slider finalTimeSlider {1000, 1};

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

QStringList allHeaders()
{
    return QStringList(headers.begin(), headers.end());
}

/// a cell's text with its column's header, so that a failed comparison names the column
QString labelled(Column column, const QString &text)
{
    return headers[column] + QStringLiteral(": ") + text;
}

} // namespace

class tst_TeacherGuide : public QObject
{
    Q_OBJECT

private slots:
    void brokenTablesAreReported_data();
    void brokenTablesAreReported();
    void columnsAreFoundByTheirHeaders();
    void answersAreWhatTheProgramShows_data();
    void answersAreWhatTheProgramShows();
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
    // so each lands where it is read.
    QStringList columns = allHeaders();
    std::reverse(columns.begin(), columns.end());
    columns.insert(3, QStringLiteral("Notas"));
    const AnswerTable table = readAnswerTable(
        sampleGuide(columns, fewestExercises, [](const QString &header) { return header; }));
    QCOMPARE(table.problem, QString());
    QCOMPARE(table.rows.size(), fewestExercises);
    for (int n = 1; n <= fewestExercises; ++n) {
        QStringList expected = allHeaders();
        expected[Exercise] = exerciseName(n);
        QCOMPARE(table.rows[n - 1], expected);
    }
}

void tst_TeacherGuide::answersAreWhatTheProgramShows_data()
{
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("cells");

    QFile file(guidePath);
    const AnswerTable table = file.open(QIODevice::ReadOnly)
        ? readAnswerTable(QString::fromUtf8(file.readAll()))
        : failed(QStringLiteral("cannot be read"));
    if (!table.problem.isEmpty()) {
        QTest::newRow("answer table")
            << QStringLiteral("%1: %2").arg(guidePath, table.problem) << QStringList();
        return;
    }
    for (const QStringList &row : table.rows)
        QTest::newRow(qPrintable(row[Exercise])) << QString() << row;
}

void tst_TeacherGuide::answersAreWhatTheProgramShows()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, cells);
    if (!problem.isEmpty())
        QFAIL(qPrintable(problem));

    // Each setting must be a slider position whose readout is written exactly as in the guide.
    std::array<int, ColumnCount> positions {};
    const std::pair<Column, Slider> sliders[] = {{Angle1, angleSlider}, {Velocity1, velocitySlider},
        {Acceleration1, accelerationSlider}, {Angle2, angleSlider}, {Velocity2, velocitySlider},
        {Acceleration2, accelerationSlider}, {FinalTime, finalTimeSlider}};
    for (const auto &[column, slider] : sliders) {
        const std::optional<int> p = slider.position(cells[column]);
        QVERIFY2(p.has_value(),
            qPrintable(labelled(column, cells[column]) + " is no position of the slider"));
        QCOMPARE(labelled(column, slider.readout(*p)), labelled(column, cells[column]));
        positions[column] = *p;
    }

    // The final time can only be raised in the guide's exercises: when it is raised makes no
    // difference, provided the run has not ended, so the answer is the same in every class.
    std::optional<int> raisedTo;
    if (cells[RaisedTo] != unchanged) {
        raisedTo = finalTimeSlider.position(cells[RaisedTo]);
        QVERIFY2(raisedTo.has_value(),
            qPrintable(labelled(RaisedTo, cells[RaisedTo]) + " is neither " + unchanged
                + " nor a final time"));
        QCOMPARE(labelled(RaisedTo, finalTimeSlider.readout(*raisedTo)),
            labelled(RaisedTo, cells[RaisedTo]));
        QVERIFY2(*raisedTo > positions[FinalTime],
            qPrintable(labelled(RaisedTo, cells[RaisedTo]) + " does not raise the final time "
                + cells[FinalTime]));
    }

    // The run as the simulation window's tick makes it; the final time is read at every tick,
    // and a raised one is set once the first tick has shown its readouts.
    int finalTime = positions[FinalTime];
    QString shownTime, shown1, shown2;
    int ticks = 0;
    for (double t = model::startTime; model::runContinues(t, finalTime); t = model::nextTime(t)) {
        shownTime = display::groupedWholeForm(t, spanish);
        shown1 = display::groupedWholeForm(model::displacementValue(positions[Angle1],
                                               positions[Velocity1], positions[Acceleration1], t),
            spanish);
        shown2 = display::groupedWholeForm(model::displacementValue(positions[Angle2],
                                               positions[Velocity2], positions[Acceleration2], t),
            spanish);
        if (++ticks == 1 && raisedTo)
            finalTime = *raisedTo;
    }
    QCOMPARE(labelled(Time, shownTime), labelled(Time, cells[Time]));
    QCOMPARE(labelled(Displacement1, shown1), labelled(Displacement1, cells[Displacement1]));
    QCOMPARE(labelled(Displacement2, shown2), labelled(Displacement2, cells[Displacement2]));
}

QTEST_APPLESS_MAIN(tst_TeacherGuide)
#include "tst_teacher_guide.moc"
