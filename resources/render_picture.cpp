// Build-time tool: renders an SVG picture with Qt's own SVG renderer at a
// pixel size and writes its pixels raw, row by row, as premultiplied 32-bit
// ARGB words in the byte order of the machine (the one the program is built
// for and runs on, as the tool runs where it is built). The program shows
// them as they are, with neither the renderer nor a conversion of pixels.
//
//   render_picture SVG WIDTH HEIGHT OUTPUT
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_picture SVG WIDTH HEIGHT OUTPUT\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  const QString svgPath = QString::fromLocal8Bit(argv[1]);
  const int width = QByteArray(argv[2]).toInt();
  const int height = QByteArray(argv[3]).toInt();
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid() || width <= 0 || height <= 0) {
    std::fprintf(stderr, "render_picture: cannot render %s\n", argv[1]);
    return 1;
  }
  // As Qt's SVG icon engine draws a picture: the whole picture stretched over
  // a transparent image of the size asked for.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  QFile out(QString::fromLocal8Bit(argv[4]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "render_picture: cannot write %s\n", argv[4]);
    return 1;
  }
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
    if (out.write(row, qint64(width) * 4) != qint64(width) * 4) return 1;
  }
  return out.flush() ? 0 : 1;
}
