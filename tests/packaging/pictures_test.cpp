// Every picture of the sources is in the program and loads in Qt's SVG
// renderer, which supports less than a browser does; the renderings the
// windows show match it. The pictures are found by walking resources/ and the
// program's resources, so that a new one is checked without a list here.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The pictures as the sources hold them: every SVG file under resources/.
QStringList SourcePictures() {
  QStringList names;
  QDirIterator it(QStringLiteral(NENRIX_RESOURCES_DIR), {u"*.svg"_s}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) names << QFileInfo(it.next()).completeBaseName();
  names.sort();
  return names;
}

// The renderings the build made (":/pictures/NAME-WxH.argb32"), by name.
std::map<QString, std::vector<QSize>> Renderings() {
  std::map<QString, std::vector<QSize>> sizes;
  static const QRegularExpression kName(u"^(.+)-(\\d+)x(\\d+)\\.argb32$"_s);
  QDirIterator it(u":/pictures"_s, QDir::Files);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = kName.match(QFileInfo(it.next()).fileName());
    if (m.hasMatch())
      sizes[m.captured(1)].push_back({m.captured(2).toInt(), m.captured(3).toInt()});
  }
  return sizes;
}

// Global because a Qt message handler is a plain function and cannot capture a local list.
QStringList g_svgWarnings;

void CollectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A prefix match also takes in subcategories of qt.svg; debug messages do not count as warnings.
  if (type != QtDebugMsg && QByteArrayView(context.category).startsWith("qt.svg"))
    g_svgWarnings << text;
}

// Every picture of the sources is in the program, is rendered at the sizes
// its window shows it, and Qt's SVG renderer draws it without a complaint
// at its own size: neither empty nor a full square.
TEST(Pictures, EveryPictureOfTheSourcesIsInTheProgramAndRendersCleanly) {
  const QStringList pictures = SourcePictures();
  ASSERT_FALSE(pictures.isEmpty()) << NENRIX_RESOURCES_DIR;
  const auto renderings = Renderings();
  const auto previous = qInstallMessageHandler(CollectSvgWarnings);
  for (const QString& name : pictures) {
    SCOPED_TRACE(name.toStdString());
    const QString path = u":/icons/"_s + name + u".svg"_s;
    ASSERT_TRUE(QFileInfo::exists(path)) << "not among the program's pictures";
    g_svgWarnings.clear();
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    const QSize size = renderer.defaultSize();
    const auto rendered = renderings.find(name);
    ASSERT_NE(rendered, renderings.end()) << "no rendering for the windows";
    // The windows' sizes keep the picture's shape, and none is larger than it.
    bool ownSize = false;
    for (const QSize& r : rendered->second) {
      EXPECT_EQ(qint64(r.width()) * size.height(), qint64(r.height()) * size.width())
          << r.width() << "x" << r.height();
      ownSize = ownSize || r == size;
    }
    EXPECT_TRUE(
        ownSize ||
        std::ranges::all_of(rendered->second, [size](QSize r) { return r.width() < size.width(); }))
        << "drawn at " << size.width() << "x" << size.height();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_TRUE(g_svgWarnings.isEmpty()) << g_svgWarnings.join(u"; "_s).toStdString();

    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
    // Decorative pictures on a transparent ground: neither empty nor a full square.
    EXPECT_GT(opaque, image.width() * image.height() / 10);
    EXPECT_LT(opaque, image.width() * image.height());
  }
  qInstallMessageHandler(previous);
  // And the program holds no picture the sources do not.
  QStringList inProgram;
  QDirIterator it(u":/icons"_s, {u"*.svg"_s}, QDir::Files);
  while (it.hasNext()) inProgram << QFileInfo(it.next()).completeBaseName();
  inProgram.sort();
  EXPECT_EQ(inProgram, pictures);
}

// Each rendering holds, pixel for pixel, what the SVG renderer draws at that
// size; each is at one or two device pixels per pixel of another (the
// windows' sizes). The smallest of each, and every size of the window icon,
// are what a window shows at one device pixel per pixel: stored uncompressed,
// so that the program uses them in place; the larger ones may be compressed.
TEST(Pictures, RenderingsMatchTheirSvg) {
  const auto renderings = Renderings();
  ASSERT_FALSE(renderings.empty());
  for (const auto& [name, sizes] : renderings) {
    for (const QSize& size : sizes) {
      SCOPED_TRACE(name.toStdString() + " " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
      const QResource resource(u":/pictures/"_s + name + u'-' + QString::number(size.width()) +
                               u'x' + QString::number(size.height()) + u".argb32"_s);
      ASSERT_TRUE(resource.isValid());
      const bool smallest =
          std::ranges::none_of(sizes, [size](QSize other) { return other.width() < size.width(); });
      if (smallest || name == u"nenrix") {
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
      }
      ASSERT_EQ(resource.uncompressedSize(), qint64(size.width()) * size.height() * 4);
      const QByteArray pixels = resource.uncompressedData();
      const QImage stored(reinterpret_cast<const uchar*>(pixels.constData()), size.width(),
                          size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);

      QSvgRenderer renderer(u":/icons/"_s + name + u".svg"_s);
      ASSERT_TRUE(renderer.isValid());
      QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
      drawn.fill(Qt::transparent);
      QPainter painter(&drawn);
      renderer.render(&painter);
      painter.end();
      EXPECT_EQ(stored, drawn);
      EXPECT_TRUE(std::ranges::any_of(
          sizes, [size](QSize other) { return other * 2 == size || size * 2 == other; }));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // No widget is made here, so a QGuiApplication is enough.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
