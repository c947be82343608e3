/*
 * Checks that look::DensePicture, given a 28 x 28 picture and files at two and three times that
 * size, picks the least dense one that matches or exceeds the screen's ratio, or the densest if
 * none does.
 */
#include "look/dense_picture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class tst_Look : public QObject
{
    Q_OBJECT

private slots:
    void densePictureSuitsTheScreen_data();
    void densePictureSuitsTheScreen();
};

void tst_Look::densePictureSuitsTheScreen_data()
{
    QTest::addColumn<qreal>("screen");
    QTest::addColumn<qreal>("shown");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25, scaled down from 2") << 1.25 << 2.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 3.0;
    QTest::newRow("3") << 3.0 << 3.0;
    QTest::newRow("4, the densest there is") << 4.0 << 3.0;
}

void tst_Look::densePictureSuitsTheScreen()
{
    QFETCH(qreal, screen);
    QFETCH(qreal, shown);
    // Declared before the pictures that use it, so the directory and its files are removed last.
    QTemporaryDir files;
    QStringList denser;
    for (int ratio = 2; ratio <= 3; ++ratio) {
        denser.append(files.filePath(QStringLiteral("ball@%1x.png").arg(ratio)));
        QImage picture(28 * ratio, 28 * ratio, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(denser.last()));
    }
    QPixmap picture(28, 28);
    picture.fill(Qt::red);
    const look::DensePicture dense(picture, denser);
    const QPixmap &chosen = dense.at(screen);
    QCOMPARE(chosen.devicePixelRatio(), shown);
    // QPixmap::size counts device pixels: a ratio of 2 means 56 x 56.
    QCOMPARE(chosen.size(), QSize(28, 28) * shown);
}

// QPixmap needs a GUI application, which this main() creates.
QTEST_MAIN(tst_Look)
#include "tst_look.moc"
