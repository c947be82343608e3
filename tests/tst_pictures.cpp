#include "assets/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 word(const QByteArray &data, qsizetype at)
{
    return quint16(quint8(data[at]) | quint8(data[at + 1]) << 8);
}

// The facts of a GIF file that Qt's reader does not tell (it decodes to 32-bit colour): the
// palette, the transparent entry, frames and interlacing.
struct GifLayout
{
    int frames = 0;
    bool interlaced = false;
    QList<QRgb> palette;
    int transparent = -1;
};

GifLayout gifLayout(const QByteArray &data)
{
    GifLayout layout;
    const quint8 screen = quint8(data[10]);
    const int colours = (screen & 0x80) ? 2 << (screen & 7) : 0;
    for (int i = 0; i < colours; ++i)
        layout.palette.append(
            qRgb(quint8(data[13 + 3 * i]), quint8(data[14 + 3 * i]), quint8(data[15 + 3 * i])));
    qsizetype at = 13 + 3 * colours;
    const auto skipSubBlocks = [&] {
        while (at < data.size() && quint8(data[at]) != 0)
            at += quint8(data[at]) + 1;
        ++at;
    };
    while (at < data.size()) {
        const quint8 block = quint8(data[at]);
        if (block == 0x3B)
            break;
        if (block == 0x21) {
            if (quint8(data[at + 1]) == 0xF9 && (quint8(data[at + 3]) & 1))
                layout.transparent = quint8(data[at + 6]);
            at += 2;
            skipSubBlocks();
        } else if (block == 0x2C) {
            ++layout.frames;
            const quint8 flags = quint8(data[at + 9]);
            layout.interlaced = layout.interlaced || (flags & 0x40);
            at += 10;
            if (flags & 0x80)
                at += 3 * (2 << (flags & 7));
            ++at; // minimum code size
            skipSubBlocks();
        } else {
            break;
        }
    }
    return layout;
}

int transparentPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0;
    return count;
}

const QRgb standard16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void ball();
    void logo();
    void icon();
    void desktopEntry();
    void windowsResourcesCompile();
};

void tst_Pictures::ball()
{
    const QByteArray data = contents(QString::fromLatin1(assets::ballPath));
    QVERIFY(data.startsWith("GIF89a"));
    const GifLayout layout = gifLayout(data);
    QCOMPARE(layout.frames, 1);
    QVERIFY(!layout.interlaced);
    QCOMPARE(layout.palette.size(), 16);
    QCOMPARE(layout.transparent, 1);
    QCOMPARE(layout.palette[1], qRgb(0, 123, 0));

    const QImage image = QImageReader(QString::fromLatin1(assets::ballPath)).read();
    QCOMPARE(image.size(), QSize(28, 28));
    QCOMPARE(transparentPixels(image), 169);
    for (QPoint corner : {QPoint(0, 0), QPoint(27, 0), QPoint(0, 27), QPoint(27, 27)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(14, 14)), 255);

    QCOMPARE(assets::ballPicture().size(), QSize(28, 28));

    // The same ball at two and three times the density, for the screens that have it.
    const QStringList denser = assets::denserBallPictures();
    QCOMPARE(denser.size(), 2);
    for (qsizetype k = 0; k < denser.size(); ++k) {
        const QImage dense(denser[k]);
        QCOMPARE(dense.size(), QSize(28, 28) * (k + 2));
        QCOMPARE(qAlpha(dense.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(dense.pixel(dense.width() / 2, dense.height() / 2)), 255);
    }
}

void tst_Pictures::logo()
{
    // The project's own logo, whatever logo this build carries.
    const QString path = QStringLiteral(ROTELIA_SOURCE_DIR "/assets/logo.gif");
    const GifLayout layout = gifLayout(contents(path));
    QCOMPARE(layout.frames, 1);
    QCOMPARE(layout.palette.size(), 256);
    QCOMPARE(layout.transparent, 255);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(162, 142));
    QVERIFY(transparentPixels(image) > 0);
    QVERIFY(transparentPixels(image) < 162 * 142);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void tst_Pictures::icon()
{
    const QByteArray data = contents(QString::fromLatin1(assets::iconPath));
    QCOMPARE(word(data, 2), quint16(1)); // an icon
    QCOMPARE(word(data, 4), quint16(1)); // one image
    QCOMPARE(quint8(data[6]), quint8(32));
    QCOMPARE(quint8(data[7]), quint8(32));
    QCOMPARE(quint8(data[8]), quint8(16));
    const qsizetype bitmap = 22;
    QCOMPARE(word(data, bitmap + 14), quint16(4)); // bits per pixel
    for (int i = 0; i < 16; ++i) {
        const qsizetype entry = bitmap + 40 + 4 * i;
        const QRgb colour
            = qRgb(quint8(data[entry + 2]), quint8(data[entry + 1]), quint8(data[entry]));
        QCOMPARE(colour & 0xFFFFFF, standard16[i]);
    }
    // Header, palette, 4-bit colours and the 1-bit mask, nothing else.
    QCOMPARE(data.size(), bitmap + 40 + 64 + 32 * 16 + 32 * 4);

    const QImage image = QImageReader(QString::fromLatin1(assets::iconPath), "ico").read();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(16, 4)), 255);

    // At 32 pixels the program icon is that very picture; at every other size the desktop
    // asks for, and at 32 on a screen of twice the density, a drawing made for the size.
    const QIcon icon = assets::programIcon();
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
        image.convertToFormat(QImage::Format_ARGB32));
    for (int size : assets::windowIconSizes)
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(dense.size(), QSize(64, 64));
    QCOMPARE(dense.devicePixelRatio(), 2.0);
}

void tst_Pictures::desktopEntry()
{
    const QString entry
        = QString::fromUtf8(contents(QStringLiteral(ROTELIA_SOURCE_DIR "/assets/rotelia.desktop")));
    const QStringList lines = entry.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    QVERIFY(lines.contains(QStringLiteral("Name=Rotelia")));
    // The file a desktop opens with it, a double-clicked lesson, is handed on.
    QVERIFY(lines.contains(QStringLiteral("Exec=rotelia %f")));
    QVERIFY(lines.contains(QStringLiteral("MimeType=application/x-rotelia-lesson;")));
    QVERIFY(lines.contains(QStringLiteral("Icon=rotelia")));
    const QString categories
        = lines.filter(QRegularExpression(QStringLiteral("^Categories="))).value(0);
    QVERIFY(categories.contains(QStringLiteral("Education;")));
    QVERIFY(categories.contains(QStringLiteral("Physics;")));
}

void tst_Pictures::windowsResourcesCompile()
{
    const QString windres
        = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
    if (windres.isEmpty())
        QSKIP("x86_64-w64-mingw32-windres is not installed");
    QTemporaryDir out;
    QProcess compile;
    compile.start(windres,
        {QStringLiteral(ROTELIA_RESOURCE_SCRIPT), QStringLiteral("-O"), QStringLiteral("res"),
            QStringLiteral("-o"), out.filePath(QStringLiteral("rotelia.res"))});
    QVERIFY(compile.waitForFinished(30000));
    QVERIFY2(compile.exitCode() == 0, compile.readAllStandardError().constData());
    const QByteArray res = contents(out.filePath(QStringLiteral("rotelia.res")));
    // The version record's strings are stored as UTF-16.
    const auto utf16 = [](const char *text) {
        const QString s = QString::fromLatin1(text);
        return QByteArray(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
    };
    QVERIFY(res.contains(utf16("ProductName")));
    QVERIFY(res.contains(utf16("Rotelia")));
    QVERIFY(res.contains(utf16(ROTELIA_VERSION)));
    QVERIFY(res.contains(utf16("0C0A04E4")));
    QVERIFY(res.contains(utf16("LegalCopyright")));
    QVERIFY(res.contains(utf16("Copyright 2026 Rotelia contributors, GPL-3.0+")));
    QVERIFY(res.contains(
        contents(QStringLiteral(ROTELIA_SOURCE_DIR "/assets/rotelia.ico")).mid(22, 40)));
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
