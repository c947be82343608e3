// Run by the build on the logo a school chose: stops the build, naming the file, when the file
// is not a picture Qt can read. The program itself never reads it; the picture is compiled in.
#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "ROTELIA_LOGO: %s is not a readable picture: %s\n", argv[1],
            qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
