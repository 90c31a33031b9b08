#include "platform/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QScreen>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace nenrix::platform {
namespace {

// The pixel ratios the build renders the pictures for.
constexpr qreal kRenderedRatios[] = {1.0, 2.0};

bool IsRenderedRatio(qreal ratio) {
  for (const qreal r : kRenderedRatios) {
    if (qFuzzyCompare(ratio, r)) return true;
  }
  return false;
}

// True when every screen shows the build's renderings one to one.
bool RenderingsFit() {
  const auto screens = QGuiApplication::screens();
  for (const QScreen* screen : screens) {
    if (!IsRenderedRatio(screen->devicePixelRatio())) return false;
  }
  return true;
}

QString SvgPath(QStringView name) { return u":/icons/"_s + name.toString() + u".svg"_s; }

// The build's rendering of `name` at `pixels`, or a null image when there is none.
QImage Rendering(QStringView name, QSize pixels) {
  const QResource resource(u":/pictures/"_s + name.toString() + u'-' +
                           QString::number(pixels.width()) + u'x' +
                           QString::number(pixels.height()) + u".argb32"_s);
  const qint64 bytes = qint64(pixels.width()) * pixels.height() * 4;
  if (!resource.isValid() || resource.uncompressedSize() != bytes) return {};
  // The pixels stay in the program's data; the image only points at them, in
  // the format the screen's pixmaps have, so that none is converted.
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    return QImage(resource.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
  }
  // The larger renderings are stored compressed: they are unpacked when a
  // screen of two device pixels per pixel asks for them.
  const QByteArray unpacked = resource.uncompressedData();
  if (unpacked.size() != bytes) return {};
  return QImage(reinterpret_cast<const uchar*>(unpacked.constData()), pixels.width(),
                pixels.height(), pixels.width() * 4, QImage::Format_ARGB32_Premultiplied)
      .copy();
}

// The highest pixel ratio of the screens, one of the rendered ones.
qreal HighestRatio() {
  qreal highest = 1.0;
  for (const QScreen* screen : QGuiApplication::screens())
    highest = std::max(highest, screen->devicePixelRatio());
  return highest;
}

}  // namespace

bool HasPicture(QStringView name) { return QFile::exists(SvgPath(name)); }

QIcon Picture(QStringView name, QSize size) {
  if (RenderingsFit()) {
    QIcon icon;
    const qreal highest = HighestRatio();
    for (const qreal ratio : kRenderedRatios) {
      if (ratio > highest) break;
      const QImage image = Rendering(name, size * ratio);
      if (image.isNull()) break;
      icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) return icon;
  }
  return QIcon(SvgPath(name));
}

QPixmap PicturePixmap(QStringView name, QSize size) { return Picture(name, size).pixmap(size); }

QIcon ProgramIcon() {
  if (RenderingsFit()) {
    // The sizes a window manager asks of a window's own icon for title bars,
    // task bars and window lists; a desktop's launcher and larger views show
    // the installed theme icon of the desktop entry. Each size is converted
    // and sent to the X server at start, the largest costing the most.
    QIcon icon;
    for (const int side : {16, 32, 64}) {
      const QImage image = Rendering(u"nenrix", QSize(side, side));
      if (image.isNull()) return QIcon(SvgPath(u"nenrix"));
      icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
  }
  // An SVG icon is only rendered when a window first asks for a size.
  return QIcon(SvgPath(u"nenrix"));
}

}  // namespace nenrix::platform
