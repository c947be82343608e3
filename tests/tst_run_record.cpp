/*
 * Drives a Run by hand, tick by tick, and checks what a RunRecord attached to it keeps and how
 * that is written out. The record is constructed on the run before the start and collects a sample
 * for each tick shown; its rows pick out some of those samples, and the text, HTML and CSV writers
 * turn rows into cells in the number form of a locale. No timer or event loop takes part, so each
 * test decides how far a run goes.
 */
#include "exact_compare.h"
#include "model/kinematics.h"
#include "model/settings.h"
#include "run/run.h"
#include "run_data/run_record.h"
#include "run_data/table_text.h"
#include "run_sliders.h"

#include <QSignalSpy>
#include <QTest>

using model::Body;
using run::BodySettings;
using run::Run;
using run_data::RunRecord;

namespace {

/// ticks the run until it ends, or until it has shown `shown` ticks and is stopped
void runFor(Run &run, int shown = -1)
{
    run.start();
    while (run.isRunning()) {
        // The count is checked before a tick, not after it: with `shown` at 16 the run is stopped
        // once step 15 has been shown. The default -1 equals no count, so the run then goes on
        // until a tick ends it.
        if (run.ticksShown() == shown) {
            run.stop(run::Ending::Stopped);
            break;
        }
        run.tick();
    }
}

QStringList rowSteps(const RunRecord &record)
{
    QStringList steps;
    for (int row = 0; row < record.rows().size(); ++row)
        steps.append(QString::number(record.row(row).step));
    return steps;
}

// Fixed locales keep the expected texts the same on every desktop: Spain writes a decimal comma,
// Mexico a decimal point.
const QLocale spain(QLocale::Spanish, QLocale::Spain);
const QLocale mexico(QLocale::Spanish, QLocale::Mexico);

} // namespace

// Qt Test calls the private slots in the order declared; a slot ending in _data fills the table of
// the slot it is named after.
class tst_RunRecord : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreEveryTenthTickAndTheLast_data();
    void rowsAreEveryTenthTickAndTheLast();
    void valuesAreTheModelsAtEachTick();
    void aNewStartClearsTheLastRun();
    void accelerationsAreTheRunsOwn();
    void shownValues_data();
    void shownValues();
    void clipboardText();
    void csvForASpreadsheet_data();
    void csvForASpreadsheet();
};

// Steps count from 0, so n ticks end at step n - 1. A last step that is itself a multiple of ten
// must not be entered twice: 16 ticks give 0, 10, 15, but 11 give only 0, 10.
void tst_RunRecord::rowsAreEveryTenthTickAndTheLast_data()
{
    QTest::addColumn<int>("finalTime");
    QTest::addColumn<int>("stoppedAfter");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("F = 0, one tick, one row") << 0 << -1 << QStringList {"0"};
    // The 11th tick is at 0.9999999999999999, which is near 1: a row by its count.
    QTest::newRow("F = 1, 11 ticks") << 1 << -1 << QStringList {"0", "10"};
    // Twenty additions of 0.1 come to just over 2, so the 21st tick is past the end and step 19,
    // at 1.9, is the last one shown.
    QTest::newRow("F = 2, 20 ticks, the last one apart")
        << 2 << -1 << QStringList {"0", "10", "19"};
    QTest::newRow("stopped after 16 ticks") << 100 << 16 << QStringList {"0", "10", "15"};
    QTest::newRow("stopped after 11 ticks, the last already a row")
        << 100 << 11 << QStringList {"0", "10"};
}

void tst_RunRecord::rowsAreEveryTenthTickAndTheLast()
{
    QFETCH(int, finalTime);
    QFETCH(int, stoppedAfter);
    QFETCH(QStringList, steps);
    RunSliders sliders;
    sliders.finalTime = finalTime;
    Run run = sliders.makeRun();
    RunRecord record(run);
    // Both spies must be listening before the start, since rows are announced while the run goes
    // on. Their counts show that no row is announced twice and that the end is told once.
    QSignalSpy rowsAdded(&record, &RunRecord::rowAdded);
    QSignalSpy finished(&record, &RunRecord::finished);
    runFor(run, stoppedAfter);
    QCOMPARE(rowSteps(record), steps);
    QCOMPARE(rowsAdded.count(), steps.size());
    QCOMPARE(finished.count(), 1);
}

// The longest run: 10,000 ticks shown (the 10,001st ends it, its time just past 1000), a row
// for each of the 1000 whole times from 0 and one for the last tick, each value the model's at
// that tick's own accumulated time.
void tst_RunRecord::valuesAreTheModelsAtEachTick()
{
    RunSliders sliders;
    sliders.body1 = {model::angleSlider.maximum, model::velocitySlider.maximum,
        model::accelerationSlider.maximum};
    sliders.body2 = {0, 0, 10};
    sliders.finalTime = model::largestFinalTime;
    Run run = sliders.makeRun();
    RunRecord record(run);
    runFor(run);
    QCOMPARE(record.samples().size(), 10000);
    QCOMPARE(record.rows().size(), 1001);
    // The time is accumulated with nextTime, as the run does it; a product such as step * 0.1
    // would differ in the last bits and fail the exact comparisons.
    double t = model::startTime;
    for (const run_data::Sample &sample : record.samples()) {
        COMPARE_EXACT(sample.time, t);
        COMPARE_EXACT(sample.angle1, model::displacementValue(360, 100, 10, t));
        COMPARE_EXACT(sample.velocity1, model::angularVelocity(100, 10, t));
        COMPARE_EXACT(sample.angle2, model::displacementValue(0, 0, 10, t));
        COMPARE_EXACT(sample.velocity2, model::angularVelocity(0, 10, t));
        t = model::nextTime(t);
    }
    // Row 999 is the last of the multiples of ten; step 9999 is not one and has its row only
    // because the run ended there.
    QCOMPARE(record.row(999).step, 9990);
    QCOMPARE(record.row(1000).step, 9999);
    QCOMPARE(run_data::shownValue(record.row(1000), run_data::Column::Time, spain), "999,9");
}

// The record empties itself at the start of a run, not at its first tick, and the steps count from
// 0 again. hasRun is already true at that point, while there are no samples yet.
void tst_RunRecord::aNewStartClearsTheLastRun()
{
    RunSliders sliders;
    sliders.finalTime = 3;
    Run run = sliders.makeRun();
    RunRecord record(run);
    QVERIFY(!record.hasRun());
    runFor(run);
    // Steps 0, 10 and 20 and one row from the end of the run.
    QCOMPARE(record.rows().size(), 4);
    // Made after the first run, so it counts the second start alone.
    QSignalSpy cleared(&record, &RunRecord::cleared);
    run.start();
    QCOMPARE(cleared.count(), 1);
    QVERIFY(record.hasRun());
    QCOMPARE(record.samples().size(), 0);
    QCOMPARE(record.rows().size(), 0);
    run.tick();
    QCOMPARE(rowSteps(record), QStringList {"0"});
}

// The slider counts hundredths: 7 becomes 0.07. The record has both accelerations right after the
// start, before any tick.
void tst_RunRecord::accelerationsAreTheRunsOwn()
{
    RunSliders sliders;
    sliders.body1.acceleration = 7;
    sliders.body2.acceleration = 0;
    sliders.finalTime = 1;
    Run run = sliders.makeRun();
    RunRecord record(run);
    run.start();
    COMPARE_EXACT(record.acceleration(Body::One), 0.07);
    COMPARE_EXACT(record.acceleration(Body::Two), 0.0);
}

// Times are shown with one decimal, angles and velocities with two. The column travels as an int
// and is cast back in the test.
void tst_RunRecord::shownValues_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    using run_data::Column;
    QTest::newRow("time near 1, Spain")
        << spain << int(Column::Time) << 0.9999999999999999 << "1,0";
    QTest::newRow("time, Mexico") << mexico << int(Column::Time) << 4.5 << "4.5";
    // The angle at the last tick of the longest run: 360 + 10 * 999.9 + 0.05 * 999.9² =
    // 60349.0005.
    QTest::newRow("angle over 1000, never grouped")
        << spain << int(Column::Angle1) << 60349.00050001747 << "60349,00";
    QTest::newRow("velocity, two decimals") << mexico << int(Column::Velocity2) << 2.5 << "2.50";
}

void tst_RunRecord::shownValues()
{
    QFETCH(QLocale, locale);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // Each value gets the same number, so the column decides only the form it is written in.
    const run_data::Sample sample {0, value, value, value, value, value};
    QCOMPARE(run_data::shownValue(sample, run_data::Column(column), locale), shown);
}

// What Ctrl+C puts on the clipboard: a header row and the rows asked for, tab-separated, and
// the same as an HTML table.
void tst_RunRecord::clipboardText()
{
    RunSliders sliders;
    sliders.body1 = {30, 25, 4};
    sliders.body2 = {0, 0, 10};
    sliders.finalTime = 2;
    Run run = sliders.makeRun();
    RunRecord record(run);
    runFor(run);
    // 1 and 2 are positions among the rows, not steps: here they are steps 10 and 19. At 1.9 body
    // 1 stands at 30 + 2.5 * 1.9 + 0.02 * 1.9² = 34.8222, written as 34,82.
    const QString text = run_data::tabSeparated(record, {1, 2}, spain);
    QCOMPARE(text,
        QString::fromUtf8("Tiempo\tÁngulo 1 (°)\tVelocidad angular 1 (°/u.t.)\tÁngulo 2 (°)\t"
                          "Velocidad angular 2 (°/u.t.)\n"
                          "1,0\t32,52\t2,54\t0,05\t0,10\n"
                          "1,9\t34,82\t2,58\t0,18\t0,19\n"));
    const QString html = run_data::htmlTable(record, {0}, mexico);
    QVERIFY(html.contains(QString::fromUtf8("<th>Ángulo 1 (°)</th>")));
    QVERIFY2(html.contains(QStringLiteral(
                 "<tr><td sdval=\"0.0\" sdnum=\"1033;0;0.0\" x:num=\"0.0\">0.0</td><td "
                 "sdval=\"30.00\" sdnum=\"1033;0;0.00\" x:num=\"30.00\">30.00</td>")),
        qPrintable(html));
    // Shown in the desktop's form, its value in the one form every spreadsheet reads.
    const QString spanish = run_data::htmlTable(record, {2}, spain);
    // The attributes carry the value rounded as it is shown, 34.82 and not 34.8222.
    QVERIFY2(spanish.contains(QStringLiteral(
                 "<td sdval=\"34.82\" sdnum=\"1033;0;0.00\" x:num=\"34.82\">34,82</td>")),
        qPrintable(spanish));
}

// Every cell is quoted, and the separator changes with the locale, as the comma is already Spain's
// decimal sign. The zeros at the end are body 2, which the test leaves at the defaults of
// RunSliders.
void tst_RunRecord::csvForASpreadsheet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("Spain: semicolons and decimal commas")
        << spain << R"("0,0";"30,00";"2,50";"0,00";"0,00")";
    QTest::newRow("Mexico: commas and decimal points")
        << mexico << R"("0.0","30.00","2.50","0.00","0.00")";
}

void tst_RunRecord::csvForASpreadsheet()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, firstRow);
    RunSliders sliders;
    sliders.body1 = {30, 25, 4};
    sliders.finalTime = 1;
    Run run = sliders.makeRun();
    RunRecord record(run);
    runFor(run);
    const QByteArray file = run_data::csv(record, locale);
    QVERIFY(file.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the byte order mark are skipped first. A final time of 1 gives steps 0
    // and 10, so the split finds the header, two rows and the empty piece after the last line end.
    const QStringList lines = QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 2 + 1);
    QCOMPARE(lines[0].split(run_data::csvSeparator(locale)).size(), 5);
    QVERIFY2(lines[0].startsWith(QStringLiteral("\"Tiempo\"")), qPrintable(lines[0]));
    QCOMPARE(lines[1], firstRow);
    QCOMPARE(lines.last(), QString());
}

QTEST_APPLESS_MAIN(tst_RunRecord)
#include "tst_run_record.moc"
