/*
 * Checks that a form font asked for by face name comes out as the expected installed face, bold,
 * italic and at the right pixel size.
 */
#include "reference_frame/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class tst_ReferenceFrame : public QObject
{
    Q_OBJECT

private slots:
    void missingFacesResolveToOneWithTheSameMetrics_data();
    void missingFacesResolveToOneWithTheSameMetrics();
};

void tst_ReferenceFrame::missingFacesResolveToOneWithTheSameMetrics_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("shown");
    // Liberation Sans is installed by the project's own scripts; Arial Unicode MS is not.
    QTest::newRow("title window's face") << "Arial Unicode MS"
                                         << "Liberation Sans";
    QTest::newRow("simulation window's face") << "@Arial Unicode MS"
                                              << "Liberation Sans";
    QTest::newRow("an installed face stays itself") << "DejaVu Sans"
                                                    << "DejaVu Sans";
}

void tst_ReferenceFrame::missingFacesResolveToOneWithTheSameMetrics()
{
    QFETCH(QString, requested);
    QFETCH(QString, shown);
    // Only the expected face is looked up: without it no substitution could give this row's
    // answer, so the row is skipped, not failed.
    if (!QFontDatabase::hasFamily(shown))
        QSKIP("the face this row expects is not installed");
    // 9.75 points at 96 dots per inch are 9.75 * 96 / 72 = 13 pixels, the size compared below.
    const QFont font = reference_frame::formFont(requested, 9.75);
    // QFontInfo tells the face really matched; QFont::family() would only give back the name set
    // on the font.
    QCOMPARE(QFontInfo(font).family(), shown);
    QVERIFY(QFontInfo(font).bold());
    QVERIFY(QFontInfo(font).italic());
    QCOMPARE(font.pixelSize(), 13);
}

QTEST_MAIN(tst_ReferenceFrame)
#include "tst_reference_frame.moc"
