// The program's pictures. Each is kept as SVG and also rendered at build time
// at its sizes for one and two device pixels per pixel; those renderings are
// used when every screen has one of these ratios, the SVG otherwise, so that
// the pictures stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QStringView>

namespace nenrix::platform {

// The picture `name` (the SVG's base name) as an icon for `size` pixels.
// Whether the program holds the picture `name`.
bool HasPicture(QStringView name);
QIcon Picture(QStringView name, QSize size);

// The picture `name` drawn at `size` pixels for the screens' pixel ratio.
QPixmap PicturePixmap(QStringView name, QSize size);

// The program's icon, at the sizes window managers ask for.
QIcon ProgramIcon();

}  // namespace nenrix::platform
