// Draws the media library's pictures into a folder:
//
//     library-painter LIBRARY_FOLDER
//
// writes LIBRARY_FOLDER/*.jpg. Cards carry pictures as JPEG files, so that
// is what the library offers.
#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

struct Picture {
    const char* name;
    QSize size;
    void (*draw)(QPainter&);
};

constexpr QSize kSmall(160, 120);
constexpr QSize kLarge(200, 150);

const Picture kPictures[] = {
    {"Balloons", kLarge, DrawBalloonBunch}, {"GiftBox", kSmall, DrawGiftBox},
    {"Cake", kLarge, DrawBirthdayCake},     {"Heart", kSmall, DrawBigHeart},
    {"Flower", kSmall, DrawFlower},         {"Star", kSmall, DrawSmilingStar},
    {"Sun", kSmall, DrawSmilingSun},        {"Snowman", kLarge, DrawSnowman},
};

// Drawn this many times larger and then scaled down, every edge is smoothed
// beyond what the painter's own antialiasing gives at the small size.
constexpr int kSupersampling = 4;
// The quality of the Birthday template's picture: small files that still
// show clean edges.
constexpr int kJpegQuality = 75;

QImage Paint(const Picture& picture) {
    QImage large(picture.size * kSupersampling, QImage::Format_RGB32);
    large.fill(Qt::white);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(large.width() / kCanvas.width(), large.height() / kCanvas.height());
    picture.draw(painter);
    painter.end();
    return large.scaled(picture.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argumentCount, char** arguments) {
    QGuiApplication application(argumentCount, arguments);
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: library-painter LIBRARY_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(arguments[1]);
    for (const Picture& picture : kPictures) {
        const QString path = folder + "/" + picture.name + ".jpg";
        if (!Paint(picture).save(path, "JPEG", kJpegQuality)) {
            std::fprintf(stderr, "library-painter: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
