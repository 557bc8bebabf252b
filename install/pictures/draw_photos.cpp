// Draws the registration photos of the demo office: one 358 by 441 colour
// JPG a person, named as the system looks for it (ID, name, ".JPG").
//
//   lanshan-kit-photos LIST FOLDER
//
// LIST holds one person a line, ID|NAME|SEX (T male) and more fields that
// are ignored; lines starting with # are comments. Every drawing follows
// from the ID alone, so the photos come out the same on every run. Run with
// QT_QPA_PLATFORM=offscreen; scripts/demo_data.sh does it for the demo.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/safe_names.h"

namespace {

constexpr int kWidth = 358;
constexpr int kHeight = 441;

// One line of LIST, trimmed; the ID seeds the drawing and, with the name, gives the file name.
struct Person {
  QString id;
  QString name;
  bool male = false;
};

// A small generator seeded by the ID, so that each person keeps one face.
class Draws {
 public:
  // Mixes the characters in one after the other, so their order counts as well. The arithmetic is
  // unsigned and wraps, which gives the same state on every platform.
  explicit Draws(const QString& id) {
    for (const QChar c : id) state_ = state_ * 1099511628211ull ^ c.unicode();
  }
  // Moves the state one xorshift step and returns 0 to n-1; n must be above zero. Since each call
  // depends on the ones before, adding, dropping or moving a draw anywhere changes the later
  // choices and so the faces.
  int below(int n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
  }
  // below(1000) gives 0 to 999, so dividing by 999 reaches both ends: between(-2, 2) can return
  // exactly -2 and exactly 2.
  double between(double lo, double hi) { return lo + (hi - lo) * below(1000) / 999.0; }

 private:
  std::uint64_t state_ = 14695981039346656037ull;
};

// Takes one draw whatever the length of the list, which must not be empty. The colour is returned
// by value because the list ends with the call.
QColor pick(Draws& d, std::initializer_list<QColor> colours) {
  return *(colours.begin() + d.below(static_cast<int>(colours.size())));
}

void background(QPainter& p, Draws& d) {
  // The three backgrounds of registration photos, blue most often.
  const int kind = d.below(10);
  // Of the ten values 0 to 6 give blue, 7 and 8 near white, and 9 red.
  const QColor top = kind < 7 ? QColor(78, 150, 222) : kind < 9 ? QColor(250, 250, 250) : QColor(214, 40, 40);
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, top.lighter(104));
  g.setColorAt(1, top.darker(108));
  p.fillRect(QRect(0, 0, kWidth, kHeight), g);
}

// The fixed coordinates are centred on x = 179, half of kWidth, as is the head in portrait(). The
// neck starts at y = 270, above the highest possible chin at 280, so face() painted later covers
// its top and no gap shows.
void shoulders(QPainter& p, Draws& d, bool male, const QColor& skin) {
  const QColor suit = male ? pick(d, {QColor(34, 40, 58), QColor(48, 52, 60), QColor(26, 30, 36), QColor(60, 66, 84)})
                           : pick(d, {QColor(40, 44, 62), QColor(120, 34, 48), QColor(58, 62, 70), QColor(232, 230, 226)});
  // Neck first, so that the collar covers its foot.
  p.setPen(Qt::NoPen);
  p.setBrush(skin.darker(106));
  p.drawRect(QRectF(152, 270, 54, 70));
  QPainterPath body;
  body.moveTo(0, kHeight);
  body.lineTo(0, 392);
  body.cubicTo(20, 346, 92, 330, 142, 318);
  body.lineTo(216, 318);
  body.cubicTo(266, 330, 338, 346, kWidth, 392);
  body.lineTo(kWidth, kHeight);
  body.closeSubpath();
  QLinearGradient g(0, 318, 0, kHeight);
  g.setColorAt(0, suit.lighter(115));
  g.setColorAt(1, suit);
  p.setBrush(g);
  p.drawPath(body);
  // Shirt or blouse in the opening of the jacket.
  QPainterPath shirt;
  shirt.moveTo(146, 318);
  shirt.lineTo(179, 392);
  shirt.lineTo(212, 318);
  shirt.closeSubpath();
  p.setBrush(male ? QColor(246, 246, 244) : pick(d, {QColor(246, 246, 244), QColor(236, 226, 214), QColor(214, 226, 240)}));
  p.drawPath(shirt);
  // For a woman the test stops at `male` and takes no draw. Of the values 0, 1 and 2 only 0 leaves
  // the tie out, so about two men in three wear one.
  if (male && d.below(3) > 0) {  // a tie
    p.setBrush(pick(d, {QColor(130, 26, 36), QColor(28, 52, 110), QColor(70, 70, 76)}));
    QPainterPath tie;
    tie.moveTo(172, 326);
    tie.lineTo(186, 326);
    tie.lineTo(190, 384);
    tie.lineTo(179, 398);
    tie.lineTo(168, 384);
    tie.closeSubpath();
    p.drawPath(tie);
  }
}

// Has to be painted before shoulders() and face(), which cover its inner part and the ends that
// reach the jacket. With the chin at 290, style 0 ends at 262 and the other two at 352.
void hairBehind(QPainter& p, bool male, int style, const QColor& hair, const QRectF& head) {
  if (male) return;
  // Hair falls behind the head: to the chin (a bob) or to the shoulders.
  const double end = head.bottom() + (style == 0 ? -28 : 62);
  p.setBrush(hair);
  QPainterPath back;
  back.moveTo(head.left() - 10, head.center().y());
  back.cubicTo(head.left() - 14, end - 32, head.left() - 4, end - 4, head.left() + 18, end);
  back.lineTo(head.right() - 18, end);
  back.cubicTo(head.right() + 4, end - 4, head.right() + 14, end - 32, head.right() + 10, head.center().y());
  back.closeSubpath();
  p.drawPath(back);
}

// Places the features from the centre line and by shares of the head's height, so they follow a
// head of any size portrait() chooses. It relies on shoulders() having switched the pen off and
// leaves it off for hairOnTop().
void face(QPainter& p, Draws& d, const QRectF& head, const QColor& skin) {
  // Ears, then the face with a soft light from the upper left.
  p.setBrush(skin.darker(104));
  // Each ear reaches 9 outside the head and 11 into it; the face painted next hides the inner
  // part.
  p.drawEllipse(QRectF(head.left() - 9, head.center().y() - 14, 20, 34));
  p.drawEllipse(QRectF(head.right() - 11, head.center().y() - 14, 20, 34));
  QRadialGradient g(head.center() + QPointF(-18, -24), head.width() * 0.9);
  g.setColorAt(0, skin.lighter(106));
  g.setColorAt(1, skin.darker(104));
  p.setBrush(g);
  p.drawEllipse(head);

  const double eyeY = head.top() + head.height() * 0.50;
  const double cx = head.center().x();
  const QColor brow = QColor(40, 30, 24);
  p.setPen(QPen(brow, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const double lift = d.between(-2, 2);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this runs
  // from 20 to 160 degrees, the upper side of the ellipse. Both brows share one lift and stay
  // level.
  p.drawArc(QRectF(cx - 52, eyeY - 22 + lift, 34, 12), 20 * 16, 140 * 16);
  p.drawArc(QRectF(cx + 18, eyeY - 22 + lift, 34, 12), 20 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 248));
  p.drawEllipse(QRectF(cx - 46, eyeY - 6, 24, 12));
  p.drawEllipse(QRectF(cx + 22, eyeY - 6, 24, 12));
  p.setBrush(QColor(36, 26, 22));
  p.drawEllipse(QPointF(cx - 34, eyeY), 5.5, 5.5);
  p.drawEllipse(QPointF(cx + 34, eyeY), 5.5, 5.5);
  // One value in five gives glasses. The lenses are 44 wide from cx - 56 and cx + 12, so their
  // middles fall on the pupils at cx - 34 and cx + 34.
  if (d.below(5) == 0) {  // glasses
    p.setPen(QPen(QColor(50, 50, 56), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(cx - 56, eyeY - 16, 44, 32), 9, 9);
    p.drawRoundedRect(QRectF(cx + 12, eyeY - 16, 44, 32), 9, 9);
    p.drawLine(QPointF(cx - 12, eyeY - 4), QPointF(cx + 12, eyeY - 4));
    p.setPen(Qt::NoPen);
  }
  p.setPen(QPen(skin.darker(128), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - 3, eyeY + 14), QPointF(cx - 7, eyeY + 38));
  p.drawLine(QPointF(cx - 7, eyeY + 38), QPointF(cx + 3, eyeY + 40));
  p.setPen(QPen(QColor(164, 82, 78), 4, Qt::SolidLine, Qt::RoundCap));
  const double mouthY = head.top() + head.height() * 0.79;
  // From 200 to 340 degrees, the lower side of the ellipse, which makes a slight smile.
  p.drawArc(QRectF(cx - 20, mouthY - 10, 40, 14), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
}

// The outline runs from the left temple over the crown to the right temple and back along the
// fringe. It comes after face() because it must cover the top of the forehead.
void hairOnTop(QPainter& p, Draws& d, bool male, int style, const QColor& hair, const QRectF& head) {
  p.setBrush(hair);
  QPainterPath top;
  const double l = head.left() - 4, r = head.right() + 4, t = head.top() - (male ? 10 : 14);
  const double temple = head.top() + head.height() * (male ? 0.30 : 0.36);
  top.moveTo(l, temple);
  top.cubicTo(l - 2, t + 10, l + 30, t - 6, head.center().x(), t);
  top.cubicTo(r - 30, t - 6, r + 2, t + 10, r, temple);
  // The fringe line across the forehead, parted to one side or straight.
  const double part = male ? d.between(0.30, 0.42) : (style == 2 ? 0.5 : d.between(0.35, 0.45));
  const double fringe = head.top() + head.height() * (male ? 0.17 : 0.22);
  top.cubicTo(r - 8, fringe + 10, r - 40, fringe, l + (r - l) * part, fringe - 4);
  top.cubicTo(l + 30, fringe, l + 6, fringe + 14, l, temple);
  top.closeSubpath();
  p.drawPath(top);
}

// Paints from back to front, each layer covering the edges of the one before, so the order of the
// calls matters for the picture as well as for the draws.
QImage portrait(const Person& person) {
  Draws d(person.id);
  // A new QImage has undefined pixels; background() fills the whole area before anything else is
  // painted.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  background(p, d);
  const QColor skin = pick(d, {QColor(240, 206, 176), QColor(232, 194, 160), QColor(222, 182, 146), QColor(244, 214, 188)});
  const QColor hair = pick(d, {QColor(22, 20, 20), QColor(36, 28, 24), QColor(48, 36, 30), QColor(30, 30, 34)});
  // Drawn for men too, though only women's hair depends on it.
  const int style = d.below(3);
  const double width = d.between(148, 166);
  // The top stays at 84 and the height is 196 to 212, so the chin lies between 280 and 296.
  const QRectF head(179 - width / 2, 84, width, d.between(196, 212));
  hairBehind(p, person.male, style, hair, head);
  shoulders(p, d, person.male, skin);
  face(p, d, head, skin);
  hairOnTop(p, d, person.male, style, hair, head);
  return image;
}

// Needs at least three fields. A sex other than a capital T counts as not male, and an empty ID or
// name is not refused here but left to photoFileName().
std::optional<Person> personOf(const QString& line) {
  const QStringList parts = line.split(QLatin1Char('|'));
  if (parts.size() < 3) return std::nullopt;
  return Person{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed() == QLatin1String("T")};
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the count of arguments because Qt takes its own options, such as -platform, out
  // of argc and argv.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: lanshan-kit-photos LIST FOLDER\n");
    return 2;
  }
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[2]);
    return 1;
  }
  QTextStream in(&list);
  int lineNo = 0, drawn = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++lineNo;
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const auto person = personOf(line);
    const auto fileName = person ? lanshan::platform::photoFileName(person->id.toStdString(), person->name.toStdString())
                                 : std::nullopt;
    // The first bad line ends the run; photos already drawn stay in the folder.
    if (!fileName) {
      std::fprintf(stderr, "%s:%d: not ID|NAME|SEX with a usable ID and name\n", argv[1], lineNo);
      return 1;
    }
    const QString file = folder.filePath(QString::fromStdString(*fileName));
    // The format is named, so it does not depend on the file's ending; 82 is the quality on Qt's
    // scale of 0 to 100.
    if (!portrait(*person).save(file, "JPG", 82)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
    ++drawn;
  }
  std::printf("%d photos drawn in %s\n", drawn, argv[2]);
  return 0;
}
