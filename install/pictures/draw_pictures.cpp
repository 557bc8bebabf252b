// Draws the installation's pictures: the wallpaper WALL.BMP, the
// screen-lock picture scrlck.bmp and the floppy-disk icon disk08.ico.
// Run once with QT_QPA_PLATFORM=offscreen; the results are kept beside it.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Every colour of the two bitmaps lies on one ramp from `dark` to `light`,
// so a 256-entry palette of that ramp holds them exactly and the files stay
// small 8-bit bitmaps.
const QColor dark(38, 52, 70);
const QColor light(214, 222, 231);

QColor ramp(double t) {
  const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
  return QColor(mix(dark.red(), light.red()), mix(dark.green(), light.green()), mix(dark.blue(), light.blue()));
}

QImage toRampPalette(const QImage& image) {
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i) palette.push_back(ramp(i / 255.0).rgb());
  return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

QImage wallpaper() {
  QImage image(800, 600, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, image.height());
  background.setColorAt(0, ramp(0.62));
  background.setColorAt(1, ramp(0.52));
  p.fillRect(image.rect(), background);
  QFont font("Noto Serif CJK SC");
  font.setPixelSize(150);
  p.setFont(font);
  const QRect text = image.rect().adjusted(0, -40, 0, -40);
  p.setPen(ramp(0.42));  // a soft shadow under the lettering
  p.drawText(text.translated(3, 4), Qt::AlignCenter, QStringLiteral("澜杉"));
  p.setPen(ramp(0.86));
  p.drawText(text, Qt::AlignCenter, QStringLiteral("澜杉"));
  p.setPen(QPen(ramp(0.74), 2));
  p.drawLine(250, 400, 550, 400);
  return toRampPalette(image);
}

QImage lockPicture() {
  QImage image(200, 200, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), ramp(0.6));
  // Shackle.
  p.setPen(QPen(ramp(0.2), 18, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath shackle;
  shackle.moveTo(64, 100);
  shackle.lineTo(64, 68);
  shackle.arcTo(QRectF(64, 32, 72, 72), 180, -180);
  shackle.lineTo(136, 100);
  p.drawPath(shackle);
  // Body.
  p.setPen(QPen(ramp(0.1), 3));
  QLinearGradient body(0, 92, 0, 172);
  body.setColorAt(0, ramp(0.45));
  body.setColorAt(1, ramp(0.25));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(40, 92, 120, 84), 10, 10);
  // Keyhole.
  p.setPen(Qt::NoPen);
  p.setBrush(ramp(0.05));
  p.drawEllipse(QPointF(100, 124), 11, 11);
  QPainterPath slot;
  slot.moveTo(94, 128);
  slot.lineTo(106, 128);
  slot.lineTo(110, 156);
  slot.lineTo(90, 156);
  slot.closeSubpath();
  p.drawPath(slot);
  return toRampPalette(image);
}

QImage floppyIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath disk;  // the square case with its cut corner
  disk.moveTo(2, 2);
  disk.lineTo(26, 2);
  disk.lineTo(30, 6);
  disk.lineTo(30, 30);
  disk.lineTo(2, 30);
  disk.closeSubpath();
  p.setPen(QPen(QColor(20, 30, 60), 1));
  p.setBrush(QColor(44, 70, 140));
  p.drawPath(disk);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 196, 204));  // metal shutter
  p.drawRect(QRectF(9, 2.5, 14, 10));
  p.setBrush(QColor(44, 70, 140));
  p.drawRect(QRectF(18, 4, 3, 7));
  p.setBrush(QColor(246, 246, 240));  // label
  p.drawRect(QRectF(6, 17, 20, 12));
  p.setPen(QPen(QColor(150, 160, 180), 1));
  for (int y = 21; y <= 27; y += 3) p.drawLine(8, y, 24, y);
  return image;
}

bool save(const QImage& image, const QString& file, const char* format) {
  if (image.save(file, format)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const bool ok = save(wallpaper(), dir.filePath("WALL.BMP"), "BMP") &&
                  save(lockPicture(), dir.filePath("scrlck.bmp"), "BMP") &&
                  save(floppyIcon(), dir.filePath("disk08.ico"), "ICO");
  return ok ? 0 : 1;
}
