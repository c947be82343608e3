// Run by the build on the logo a school chose, before it is compiled in: stops the build, naming
// the file, when the file is not a picture Qt can read, and writes the picture the program
// carries. A picture larger than its box needs on the densest screen the program draws for (the
// box at three times the density) is scaled down to that, in its own proportions, so that a
// huge logo costs the program neither size nor memory; any other is carried as it is.
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdio>

namespace {

// The logo's box on the title window is 136 x 120 pixels at 100 %.
constexpr int neededWidth = 136 * 3;
constexpr int neededHeight = 120 * 3;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE CARRIED\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString carried = QString::fromLocal8Bit(argv[2]);
    QImageReader reader(path);
    const QSize size = reader.size();
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "ROTELIA_LOGO: %s is not a readable picture: %s\n", argv[1],
            qPrintable(reader.errorString()));
        return 1;
    }
    QFile::remove(carried);
    const double scale
        = std::max(double(neededWidth) / size.width(), double(neededHeight) / size.height());
    if (scale >= 1)
        return QFile::copy(path, carried) ? 0 : 1;
    const QImage smaller
        = picture.scaled(QSize(qRound(size.width() * scale), qRound(size.height() * scale)),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!smaller.save(carried, "PNG")) {
        std::fprintf(stderr, "ROTELIA_LOGO: could not write %s\n", argv[2]);
        return 1;
    }
    std::printf("ROTELIA_LOGO: %s is %d x %d pixels; carried at %d x %d, what its box needs on "
                "the densest screen\n",
        argv[1], size.width(), size.height(), smaller.width(), smaller.height());
    return 0;
}
