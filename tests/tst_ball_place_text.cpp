#include "simulation_window/ball_place_text.h"

#include <QLocale>
#include <QTest>

using ball_place::Motion;
using ball_place::Place;

Q_DECLARE_METATYPE(std::optional<ball_place::Motion>)

class tst_BallPlaceText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clockPositions_data();
    void clockPositions();
    void placesTold_data();
    void placesTold();
    void turnRates_data();
    void turnRates();
};

// A turn rate is a number in the desktop's form.
void tst_BallPlaceText::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

void tst_BallPlaceText::clockPositions_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<QString>("told");
    QTest::newRow("0") << 0 << "a las 3";
    QTest::newRow("15") << 15 << "entre las 2 y las 3";
    QTest::newRow("60, one o'clock is singular") << 60 << "a la 1";
    QTest::newRow("45") << 45 << "entre la 1 y las 2";
    QTest::newRow("75, past noon") << 75 << "entre las 12 y la 1";
    QTest::newRow("90") << 90 << "a las 12";
    QTest::newRow("105") << 105 << "entre las 11 y las 12";
    QTest::newRow("270") << 270 << "a las 6";
    QTest::newRow("359") << 359 << "entre las 3 y las 4";
}

void tst_BallPlaceText::clockPositions()
{
    QFETCH(int, degrees);
    QFETCH(QString, told);
    QCOMPARE(ball_place::clockPosition(degrees), told);
}

void tst_BallPlaceText::placesTold_data()
{
    QTest::addColumn<double>("displacement");
    QTest::addColumn<std::optional<Motion>>("motion");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("toldAgain");
    QTest::newRow("at rest") << 0.0 << std::optional<Motion>() << "a las 3, 0 grados, 0 vueltas"
                             << "a las 3, 0 vueltas";
    QTest::newRow("one degree, one turn")
        << 361.0 << std::optional<Motion>(Motion::Steady)
        << "entre las 2 y las 3, 1 grado, 1 vuelta, gira en sentido antihorario a velocidad "
           "constante"
        << "entre las 2 y las 3, 1 vuelta, gira en sentido antihorario a velocidad constante";
    // Started at 30 degrees, the readout shows 364: a turn and 4 degrees, as the readout
    // counts it.
    QTest::newRow("turns as the readout counts the angle")
        << 364.0 << std::optional<Motion>() << "entre las 2 y las 3, 4 grados, 1 vuelta"
        << "entre las 2 y las 3, 1 vuelta";
    QTest::newRow("speeding up") << 1300.4 << std::optional<Motion>(Motion::SpeedingUp)
                                 << QString::fromUtf8("entre las 7 y las 8, 220 grados, 3 "
                                                      "vueltas, gira en sentido antihorario, "
                                                      "cada vez más rápido")
                                 << QString::fromUtf8("entre las 7 y las 8, 3 vueltas, gira en "
                                                      "sentido antihorario, cada vez más rápido");
    QTest::newRow("still during a run")
        << 90.0 << std::optional<Motion>(Motion::Still) << "a las 12, 90 grados, 0 vueltas, quieta"
        << "a las 12, 0 vueltas, quieta";
}

void tst_BallPlaceText::placesTold()
{
    QFETCH(double, displacement);
    QFETCH(std::optional<Motion>, motion);
    QFETCH(QString, told);
    QFETCH(QString, toldAgain);
    const Place place {displacement, motion};
    QCOMPARE(ball_place::told(place), told);
    QCOMPARE(ball_place::toldAgain(place), toldAgain);
}

void tst_BallPlaceText::turnRates_data()
{
    QTest::addColumn<double>("degreesPerTimeUnit");
    QTest::addColumn<std::optional<Motion>>("motion");
    QTest::addColumn<QString>("told");
    QTest::newRow("fastest") << 300.0 << std::optional<Motion>()
                             << "da una vuelta cada 1,2 unidades de tiempo";
    QTest::newRow("ten degrees a time unit")
        << 10.0 << std::optional<Motion>(Motion::Steady)
        << "da una vuelta cada 36 unidades de tiempo, gira en sentido antihorario a velocidad "
           "constante";
    QTest::newRow("two figures, rounded")
        << 1090.0 << std::optional<Motion>(Motion::SpeedingUp)
        << QString::fromUtf8("da una vuelta cada 0,33 unidades de tiempo, "
                             "gira en sentido antihorario, cada vez más "
                             "rápido");
}

void tst_BallPlaceText::turnRates()
{
    QFETCH(double, degreesPerTimeUnit);
    QFETCH(std::optional<Motion>, motion);
    QFETCH(QString, told);
    QCOMPARE(ball_place::turnRate(degreesPerTimeUnit, motion), told);
}

QTEST_APPLESS_MAIN(tst_BallPlaceText)
#include "tst_ball_place_text.moc"
