// A small reader for the end-to-end test: prints a PNG file's size as "W H" and then, for every
// X,Y given, the pixel there as #AARRGGBB (or "outside"), one per line. Exits 1 when the file
// is not a readable picture.
#include <QImage>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.png [X,Y ...]\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull())
        return 1;
    std::printf("%d %d\n", image.width(), image.height());
    for (int i = 2; i < argc; ++i) {
        const QStringList xy = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(','));
        const int x = xy.value(0).toInt();
        const int y = xy.value(1).toInt();
        if (xy.size() != 2 || !image.valid(x, y))
            std::printf("outside\n");
        else
            std::printf("#%08X\n", image.pixel(x, y));
    }
    return 0;
}
