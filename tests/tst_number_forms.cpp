/*
 * Tests how the display code turns numbers into text, in four locales. The table-driven tests come
 * in pairs: a _data method fills rows of locale, value and expected text, and Qt Test runs its
 * partner once per row, which fetches those columns by name and makes one comparison. Both tables
 * loop over the same locale list and build the expected text from its separator or group
 * character. The two remaining tests have no table: one parses the text back into a number, the
 * other changes the process-wide default locale and puts it back at its end.
 */
#include "display/number_forms.h"

#include <QTest>

namespace {

// The locales the readouts are tried in, with the decimal separator and the digit-grouping
// character that each one must show. France groups with a narrow no-break space.
struct LocaleRow
{
    const char *name;
    QLocale locale;
    QString separator;
    QString group;
};

// Both tables run all their cases for each entry here, so one more locale adds a full set of rows
// to each.
const LocaleRow locales[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), ".", ","},
    {"es_ES", QLocale(QLocale::Spanish, QLocale::Spain), ",", "."},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), ",", "."},
    {"fr_FR", QLocale(QLocale::French, QLocale::France), ",", QStringLiteral("\u202F")},
};

// The names and types must match the QFETCH calls in both tests, and rows must stream their values
// in this order.
void addColumns()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
}

} // namespace

class tst_NumberForms : public QObject
{
    Q_OBJECT

private slots:
    void generalForm_data();
    void generalForm();
    void generalFormReadsBack();
    void groupedWholeForm_data();
    void groupedWholeForm();
    void defaultLocaleIsTheUsers();
};

void tst_NumberForms::generalForm_data()
{
    addColumns();
    // The readouts show slider positions divided by 10 and by 100, computed in double
    // precision, so the rows are those quotients rather than decimal literals.
    for (const auto &l : locales) {
        const QString sep = l.separator;
        QTest::addRow("%s zero", l.name) << l.locale << 0 / 10.0 << "0";
        QTest::addRow("%s 1/10", l.name) << l.locale << 1 / 10.0 << "0" + sep + "1";
        QTest::addRow("%s 25/10", l.name) << l.locale << 25 / 10.0 << "2" + sep + "5";
        QTest::addRow("%s 100/10, whole", l.name) << l.locale << 100 / 10.0 << "10";
        QTest::addRow("%s 5/100", l.name) << l.locale << 5 / 100.0 << "0" + sep + "05";
        QTest::addRow("%s 7/100", l.name) << l.locale << 7 / 100.0 << "0" + sep + "07";
        QTest::addRow("%s 10/100", l.name) << l.locale << 10 / 100.0 << "0" + sep + "1";
        // The double nearest to 3/10 has 0.3 as its shortest text. Computing 3 * 0.1 instead would
        // give the neighbouring double, 0.30000000000000004.
        QTest::addRow("%s 3/10, not 0.30000000000000004", l.name)
            << l.locale << 3 / 10.0 << "0" + sep + "3";
        // The general form leaves thousands ungrouped even where the locale has a group character;
        // the grouped form turns the same value into 1,000 in en_US.
        QTest::addRow("%s 1000, no grouping", l.name) << l.locale << 1000.0 << "1000";
    }
}

void tst_NumberForms::generalForm()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(display::generalForm(value, locale), expected);
}

void tst_NumberForms::generalFormReadsBack()
{
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    for (int position = 0; position <= 100; ++position) {
        for (double value : {position / 10.0, position / 100.0}) {
            QString text = display::generalForm(value, spanish);
            // This has to come before the replacement, after which a dot written by mistake could
            // no longer be told from a converted comma.
            QVERIFY(!text.contains(QLatin1Char('.')));
            text.replace(QLatin1Char(','), QLatin1Char('.'));
            QCOMPARE(text.toDouble(), value);
        }
    }
}

void tst_NumberForms::groupedWholeForm_data()
{
    addColumns();
    for (const auto &l : locales) {
        const QString g = l.group;
        QTest::addRow("%s zero", l.name) << l.locale << 0.0 << "0";
        // This is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in double
        // precision, so rounding by floor(value + 0.5) would show 1.
        QTest::addRow("%s just under a half", l.name) << l.locale << 0.49999999999999994 << "0";
        QTest::addRow("%s just under a half, negative", l.name)
            << l.locale << -0.49999999999999994 << "0";
        QTest::addRow("%s just under one and a half", l.name)
            << l.locale << 1.4999999999999998 << "1";
        QTest::addRow("%s a half rounds up", l.name) << l.locale << 0.5 << "1";
        // Rounding halves to the nearest even number would give 4 here, and 0 for the row above.
        QTest::addRow("%s four and a half rounds up", l.name) << l.locale << 4.5 << "5";
        QTest::addRow("%s accumulated 0.30000000000000004", l.name)
            << l.locale << 0.30000000000000004 << "0";
        QTest::addRow("%s 0.9999999999999999", l.name) << l.locale << 0.9999999999999999 << "1";
        QTest::addRow("%s just under 52", l.name) << l.locale << 51.99999999999995 << "52";
        QTest::addRow("%s 999, no group", l.name) << l.locale << 999.0 << "999";
        // The value has three whole digits but rounds to four, so grouping must be applied to the
        // rounded number.
        QTest::addRow("%s last time of the longest run", l.name)
            << l.locale << 999.9000000001588 << "1" + g + "000";
        QTest::addRow("%s largest final time", l.name) << l.locale << 1000.0 << "1" + g + "000";
        QTest::addRow("%s largest displacement", l.name) << l.locale << 60360.0 << "60" + g + "360";
        QTest::addRow("%s seven digits", l.name)
            << l.locale << 1234567.0 << "1" + g + "234" + g + "567";
        // This is 2^52 - 0.5. Doubles of this size are half a unit apart, and from 2^52 on they
        // have no fraction at all.
        QTest::addRow("%s largest double with a fraction", l.name)
            << l.locale << 4503599627370495.5
            << "4" + g + "503" + g + "599" + g + "627" + g + "370" + g + "496";
        // This is 2^52 + 1. Adding 0.5 would land halfway between two doubles and go to the even
        // one, ending in 498, so a whole number must come through rounding unchanged.
        QTest::addRow("%s odd whole number above 2^52", l.name)
            << l.locale << 4503599627370497.0
            << "4" + g + "503" + g + "599" + g + "627" + g + "370" + g + "497";
        // Rounding -0.4 can leave a negative zero, whose minus sign must not reach the text.
        QTest::addRow("%s small negative shows zero", l.name) << l.locale << -0.4 << "0";
        QTest::addRow("%s negative half rounds away from zero", l.name) << l.locale << -2.5 << "-3";
        QTest::addRow("%s negative thousands", l.name) << l.locale << -1500.0 << "-1" + g + "500";
    }
}

void tst_NumberForms::groupedWholeForm()
{
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(display::groupedWholeForm(value, locale), expected);
}

// Without a locale argument both functions must look up the default at the time of the call: the
// same values are shown again after the default changes, and the text has to follow.
void tst_NumberForms::defaultLocaleIsTheUsers()
{
    // A default-constructed QLocale takes on the current default, which makes this the value to
    // restore.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QCOMPARE(display::generalForm(2.5), QStringLiteral("2,5"));
    QCOMPARE(display::groupedWholeForm(1000), QStringLiteral("1.000"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(display::generalForm(2.5), QStringLiteral("2.5"));
    QCOMPARE(display::groupedWholeForm(1000), QStringLiteral("1,000"));
    QLocale::setDefault(saved);
}

QTEST_APPLESS_MAIN(tst_NumberForms)
#include "tst_number_forms.moc"
