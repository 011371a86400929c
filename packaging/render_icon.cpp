// Renders the program's SVG icon as PNG files of the given sizes, for the icon theme's folders:
//   samvidra-render-icon ICON.svg SIZE:OUT.png [SIZE:OUT.png ...]
// A build-time tool; it needs no display (run with QT_QPA_PLATFORM=offscreen).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: samvidra-render-icon ICON.svg SIZE:OUT.png ...\n");
        return 2;
    }
    QSvgRenderer icon(arguments.at(1));
    if (!icon.isValid()) {
        std::fprintf(stderr, "samvidra-render-icon: %s is no SVG picture\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString &target : arguments.mid(2)) {
        const qsizetype colon = target.indexOf(u':');
        bool isNumber = false;
        const int size = target.left(colon).toInt(&isNumber);
        if (colon < 0 || !isNumber || size <= 0) {
            std::fprintf(stderr, "samvidra-render-icon: \"%s\" is not SIZE:OUT.png\n", qPrintable(target));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.render(&painter);
        painter.end();
        if (!image.save(target.mid(colon + 1), "PNG")) {
            std::fprintf(stderr, "samvidra-render-icon: cannot write %s\n", qPrintable(target.mid(colon + 1)));
            return 1;
        }
    }
    return 0;
}
