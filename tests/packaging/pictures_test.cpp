// Every picture of the program loads in Qt's SVG renderer, which supports
// less than a browser does, at the size its window expects.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStringList>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

struct Picture {
  const char* name;
  int width, height;
};

constexpr Picture kPictures[] = {
    {"nenrix", 256, 256},        {"nav-age-now", 32, 32},     {"nav-age-then", 32, 32},
    {"nav-year-at-age", 32, 32}, {"nav-birth-range", 32, 32}, {"nav-school", 32, 32},
    {"nav-dog-cat", 32, 32},     {"nav-age-table", 32, 32},   {"button-about", 16, 16},
    {"button-quit", 16, 16},     {"button-convert", 16, 16},  {"title", 211, 49},
    {"nav-education", 32, 32},   {"nav-birthday", 32, 32},    {"nav-era-convert", 32, 32},
    {"nav-roster", 32, 32},
};

QStringList g_svgWarnings;

void CollectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtDebugMsg && QByteArrayView(context.category).startsWith("qt.svg"))
    g_svgWarnings << text;
}

TEST(Pictures, RenderCleanlyAtTheirSize) {
  const auto previous = qInstallMessageHandler(CollectSvgWarnings);
  for (const auto& p : kPictures) {
    const QString path = u":/icons/"_s + QLatin1StringView(p.name) + u".svg"_s;
    g_svgWarnings.clear();
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << p.name;
    EXPECT_EQ(renderer.defaultSize(), QSize(p.width, p.height)) << p.name;

    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_TRUE(g_svgWarnings.isEmpty())
        << p.name << ": " << g_svgWarnings.join(u"; "_s).toStdString();

    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    // Decorative pictures on a transparent ground: neither empty nor a full square.
    EXPECT_GT(opaque, image.width() * image.height() / 10) << p.name;
    EXPECT_LT(opaque, image.width() * image.height()) << p.name;
  }
  qInstallMessageHandler(previous);
}

// The renderings the build makes for one and two device pixels per pixel.
struct Rendering {
  const char* name;
  int width, height;
};

constexpr Rendering kRenderings[] = {
    {"nenrix", 16, 16},          {"nenrix", 32, 32},          {"nenrix", 64, 64},
    {"nav-age-now", 32, 32},     {"nav-age-now", 64, 64},     {"nav-age-then", 32, 32},
    {"nav-age-then", 64, 64},    {"nav-year-at-age", 32, 32}, {"nav-year-at-age", 64, 64},
    {"nav-school", 32, 32},      {"nav-school", 64, 64},      {"nav-dog-cat", 32, 32},
    {"nav-dog-cat", 64, 64},     {"nav-birth-range", 32, 32}, {"nav-birth-range", 64, 64},
    {"nav-age-table", 32, 32},   {"nav-age-table", 64, 64},   {"button-about", 16, 16},
    {"button-about", 32, 32},    {"button-quit", 16, 16},     {"button-quit", 32, 32},
    {"button-convert", 16, 16},  {"button-convert", 32, 32},  {"title", 211, 49},
    {"title", 422, 98},          {"nav-education", 32, 32},   {"nav-education", 64, 64},
    {"nav-birthday", 32, 32},    {"nav-birthday", 64, 64},    {"nav-era-convert", 32, 32},
    {"nav-era-convert", 64, 64}, {"nav-roster", 32, 32},      {"nav-roster", 64, 64},
};

// Each rendering holds, pixel for pixel, what the SVG renderer draws at that
// size, stored uncompressed so that the program can use it in place.
TEST(Pictures, RenderingsMatchTheirSvg) {
  for (const auto& r : kRenderings) {
    const QString name = QLatin1StringView(r.name);
    const QResource resource(u":/pictures/"_s + name + u'-' + QString::number(r.width) + u'x' +
                             QString::number(r.height) + u".argb32"_s);
    ASSERT_TRUE(resource.isValid()) << r.name << " " << r.width;
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << r.name;
    ASSERT_EQ(resource.size(), qint64(r.width) * r.height * 4) << r.name << " " << r.width;
    const QImage stored(resource.data(), r.width, r.height, r.width * 4,
                        QImage::Format_ARGB32_Premultiplied);

    QSvgRenderer renderer(u":/icons/"_s + name + u".svg"_s);
    QImage drawn(r.width, r.height, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(stored, drawn) << r.name << " " << r.width << "x" << r.height;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
