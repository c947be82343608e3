#include "simulation_fixture.h"

#include <QTest>

// The readouts in the number forms of the desktop's own regional settings, read by the program
// itself as it starts: the locale of the session (LC_ALL, LANG), or on Windows the user's
// settings, which Wine makes from the same variables. The test is told which separators that
// desktop writes (ROTELIA_DECIMAL_SEPARATOR, ROTELIA_GROUP_SEPARATOR).
class tst_RegionalSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readoutsUseTheDesktopsSeparators();

private:
    QString m_decimal;
    QString m_group;
};

void tst_RegionalSettings::initTestCase()
{
    m_decimal = qEnvironmentVariable("ROTELIA_DECIMAL_SEPARATOR");
    m_group = qEnvironmentVariable("ROTELIA_GROUP_SEPARATOR");
    QVERIFY2(!m_decimal.isEmpty() && !m_group.isEmpty(),
        "say which separators this desktop writes: ROTELIA_DECIMAL_SEPARATOR and "
        "ROTELIA_GROUP_SEPARATOR");
}

void tst_RegionalSettings::readoutsUseTheDesktopsSeparators()
{
    SimulationFixture app;
    QVERIFY(app.shown());
    app.setSliderAfresh("HScroll5", 25);
    QCOMPARE(app.text("Label12"), QLatin1String("2") + m_decimal + QLatin1String("5"));

    // 360 + 10 t: 1360 at the end of a run of 100 s.
    app.setSlider("HScroll1", 360);
    app.setSlider("HScroll2", 100);
    app.setSliderAfresh("HScroll7", 100);
    app.start();
    for (int n = 0; n < 1100 && app.timer()->isEnabled(); ++n)
        app.tick();
    QVERIFY(!app.timer()->isEnabled());
    QCOMPARE(app.text("Label17"), QLatin1String("1") + m_group + QLatin1String("360"));
    QCOMPARE(app.text("Label14"), QStringLiteral("100"));
}

QTEST_MAIN(tst_RegionalSettings)
#include "tst_regional_settings.moc"
