/*
 * Checks where the model puts the two balls for a slider position and a window height H. Most
 * tests turn the position into an angle with sliderAngle, pass it to ballPlace and look at left
 * and top. One table demands exact single-precision results at the reference height; another
 * states the same places as multiples of H, within a tolerance and for more heights. The rest tie
 * position zero to restPlace and show that a full turn does not quite return there.
 */
#include "exact_compare.h"
#include "model/projection.h"

#include <QTest>

#include <cmath>

using model::Body;

// Lets Body be the type of a test column, as the rest place table needs.
Q_DECLARE_METATYPE(model::Body)

namespace {
// The exact values expected below hold for this height alone.
constexpr float referenceH = 8505.0f;
}

class tst_Projection : public QObject
{
    Q_OBJECT

private slots:
    void referencePlaces_data();
    void referencePlaces();
    void landmarksInMultiplesOfH_data();
    void landmarksInMultiplesOfH();
    void positionZeroIsTheRestPlace_data();
    void positionZeroIsTheRestPlace();
    void restPlaces();
    void fullTurnIsNotQuiteZero();
};

// Hexadecimal literals state the expected bits directly, with no rounding from decimal. There is
// one left column because both balls share their horizontal place.
void tst_Projection::referencePlaces_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top1");
    QTest::addColumn<float>("top2");
    // Bit patterns from the same sums evaluated independently (double precision, one rounding
    // to single precision) for H = 8505.
    QTest::newRow("0") << 0 << 0x1.3ef0p+13f << 0x1.a940p+10f << 0x1.64259ap+12f;
    // The first ball's top is about 1.5e-9 here and not zero, because the angle is not exactly
    // half of pi.
    QTest::newRow("90") << 90 << 0x1.09c804p+13f << 0x1.9b9p-30f << 0x1.f3ab34p+11f;
    QTest::newRow("180") << 180 << 0x1.a94p+12f << 0x1.a93fb6p+10f << 0x1.642588p+12f;
    QTest::newRow("270") << 270 << 0x1.09c7f2p+13f << 0x1.a94p+11f << 0x1.ce759ap+12f;
    QTest::newRow("360") << 360 << 0x1.3ef0p+13f << 0x1.a94094p+10f << 0x1.6425bep+12f;
}

void tst_Projection::referencePlaces()
{
    QFETCH(int, position);
    QFETCH(float, left);
    QFETCH(float, top1);
    QFETCH(float, top2);
    const double theta = model::sliderAngle(position);
    const model::BallPlace one = model::ballPlace(Body::One, theta, referenceH);
    const model::BallPlace two = model::ballPlace(Body::Two, theta, referenceH);
    COMPARE_EXACT(one.left, left);
    COMPARE_EXACT(two.left, left);
    COMPARE_EXACT(one.top, top1);
    COMPARE_EXACT(two.top, top2);
}

// The rows follow a circle of radius 0.2 H about a centre at 1.0 H across, with the second ball
// 0.47 H below the first. At H = 8505 the rightmost place is 1.2 * 8505 = 10206 across and 0.2 *
// 8505 = 1701 down.
void tst_Projection::landmarksInMultiplesOfH_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top1");
    QTest::addColumn<double>("top2");
    QTest::newRow("rightmost") << 0 << 1.2 << 0.2 << 0.67;
    QTest::newRow("top") << 90 << 1.0 << 0.0 << 0.47;
    QTest::newRow("leftmost") << 180 << 0.8 << 0.2 << 0.67;
    QTest::newRow("bottom") << 270 << 1.0 << 0.4 << 0.87;
    QTest::newRow("full turn") << 360 << 1.2 << 0.2 << 0.67;
}

// The same table in words: within a hundredth of a twip of these multiples of H, for a few
// window heights and not only the reference one.
void tst_Projection::landmarksInMultiplesOfH()
{
    QFETCH(int, position);
    QFETCH(double, left);
    QFETCH(double, top1);
    QFETCH(double, top2);
    for (float H : {referenceH, 7995.0f, 9000.0f}) {
        const double theta = model::sliderAngle(position);
        const model::BallPlace one = model::ballPlace(Body::One, theta, H);
        const model::BallPlace two = model::ballPlace(Body::Two, theta, H);
        // The allowance grows with the height, as rounding errors do: 0.01 at 8505 and about
        // 0.0106 at 9000.
        const double tolerance = 0.01 * H / referenceH;
        QVERIFY2(std::fabs(one.left - left * H) < tolerance, qPrintable(QString::number(one.left)));
        QVERIFY2(std::fabs(one.top - top1 * H) < tolerance, qPrintable(QString::number(one.top)));
        QVERIFY2(std::fabs(two.top - top2 * H) < tolerance, qPrintable(QString::number(two.top)));
        // Exact even here, since the horizontal place must not depend on the body.
        COMPARE_EXACT(two.left, one.left);
    }
}

void tst_Projection::positionZeroIsTheRestPlace_data()
{
    QTest::addColumn<Body>("body");
    QTest::newRow("body 1") << Body::One;
    QTest::newRow("body 2") << Body::Two;
}

// The two functions must agree to the last bit at each height, so that setting the slider to zero
// leaves a resting ball where it is.
void tst_Projection::positionZeroIsTheRestPlace()
{
    QFETCH(Body, body);
    for (float H : {referenceH, 7995.0f, 8550.0f, 9000.0f}) {
        const model::BallPlace rest = model::restPlace(body, H);
        const model::BallPlace zero = model::ballPlace(body, model::sliderAngle(0), H);
        COMPARE_EXACT(zero.left, rest.left);
        COMPARE_EXACT(zero.top, rest.top);
    }
}

void tst_Projection::restPlaces()
{
    const model::BallPlace one = model::restPlace(Body::One, referenceH);
    const model::BallPlace two = model::restPlace(Body::Two, referenceH);
    // 10206 and 1701 are whole numbers that a float holds exactly. The second ball's top, 0.67 *
    // 8505 = 5698.35, is not, so its bits are given.
    COMPARE_EXACT(one.left, 10206.0f);
    COMPARE_EXACT(one.top, 1701.0f);
    COMPARE_EXACT(two.left, 10206.0f);
    COMPARE_EXACT(two.top, 0x1.64259ap+12f);
}

// The first ball's top goes from 1701 to about 1701.009. That is some 74 float steps, well clear
// of a last-bit difference, yet still below the limit of 0.01.
void tst_Projection::fullTurnIsNotQuiteZero()
{
    const model::BallPlace zero = model::ballPlace(Body::One, model::sliderAngle(0), referenceH);
    const model::BallPlace full = model::ballPlace(Body::One, model::sliderAngle(360), referenceH);
    QVERIFY(full.top > zero.top);
    QVERIFY(full.top - zero.top < 0.01f);
}

QTEST_APPLESS_MAIN(tst_Projection)
#include "tst_projection.moc"
