/*
 * Turns the JSON text of a report template into a checked ReportTemplate, or into a message that
 * says what is wrong and where. The text is parsed first, then Reader walks from the root through
 * groups and bands to the elements, and two checks measure the finished template against its page.
 * A path such as "groups[0].header.elements[2]" is built on the way down and put in front of
 * messages. The first problem throws a Fault, which read catches and returns as text, so the
 * caller gets a whole template or none.
 */
#include "report/template_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <stdexcept>

#include "platform/places.h"
#include "platform/safe_names.h"

namespace lanshan::report {
namespace {

// Bounds whatever number() reads, margins, line widths and padding included; paper and font sizes
// have tighter limits of their own.
constexpr double kLargest = 5000;  // millimetres
constexpr double kLargestFont = 200;  // points

// Carries the operator's message as UTF-8 from any depth of the reading up to
// TemplateReader::read, which turns it back into a QString.
struct Fault : std::runtime_error {
  explicit Fault(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Reads one template. The helpers that take a key check the JSON type before converting, because
// Qt's conversions would quietly turn a wrong type into 0, false or an empty text.
class Reader {
 public:
  explicit Reader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  ReportTemplate readTemplate(const QJsonObject& root, const QString& name) {
    allowOnly(root, "",
              {"name", "page", "font", "title", "pageHeader", "columnHeader", "detail", "groups",
               "pageFooter", "summary", "comment"});
    ReportTemplate t;
    // The name comes from the caller; a "name" item in the JSON is accepted but not used.
    t.name = name;
    if (root.contains("page")) t.page = readPage(object(root, "page", ""), "page");
    if (root.contains("font")) t.font = readFont(object(root, "font", ""), "font");
    // Elements without a size of their own keep 0, meaning the template's size, so the template
    // itself must end up with a real one. A size of 0 or none becomes 10 points.
    if (t.font.size <= 0) t.font.size = 10;
    t.title = optionalBand(root, "title");
    t.pageHeader = optionalBand(root, "pageHeader");
    t.columnHeader = optionalBand(root, "columnHeader");
    t.detail = optionalBand(root, "detail");
    t.pageFooter = optionalBand(root, "pageFooter");
    t.summary = optionalBand(root, "summary");
    if (root.contains("groups")) {
      const QJsonValue groups = root.value("groups");
      if (!groups.isArray()) throw Fault("groups 应为数组");
      int i = 0;
      for (const QJsonValue& g : groups.toArray()) {
        // The path is made before the entry is looked at, so even an entry that is not an object
        // is named in the message. Indexes start at 0, and the array's order is kept as the
        // nesting order, outermost first.
        const QString where = QString("groups[%1]").arg(i++);
        if (!g.isObject()) throw Fault(where + " 应为对象");
        t.groups.push_back(readGroup(g.toObject(), where));
      }
    }
    return t;
  }

 private:
  // Refuses keys outside the list, so a misspelt "heigth" is reported instead of silently leaving
  // a default in place. Keys must match in case too, unlike the words choice() reads. A new
  // template item must be added to the list of its object as well as read.
  static void allowOnly(const QJsonObject& o, const QString& where, const QSet<QString>& keys) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      if (!keys.contains(it.key()))
        throw Fault(QString("%1不认识的项“%2”").arg(prefix(where), it.key()));
    }
  }

  static QString prefix(const QString& where) { return where.isEmpty() ? "" : where + "："; }

  static QJsonObject object(const QJsonObject& o, const QString& key, const QString& where) {
    const QJsonValue v = o.value(key);
    if (!v.isObject()) throw Fault(QString("%1%2 应为对象").arg(prefix(where), key));
    return v.toObject();
  }

  // A missing key gives the fallback unchecked, while a key that is present must hold a number:
  // null or "12" in quotes is a fault. Negative values are refused unless the caller allows them,
  // which lets the later place checks look only at the right and bottom edges.
  static double number(const QJsonObject& o, const QString& key, const QString& where,
                       double fallback, bool allowNegative = false) {
    if (!o.contains(key)) return fallback;
    const QJsonValue v = o.value(key);
    if (!v.isDouble()) throw Fault(QString("%1%2 应为数字").arg(prefix(where), key));
    const double d = v.toDouble();
    if (!allowNegative && d < 0) throw Fault(QString("%1%2 不能为负数").arg(prefix(where), key));
    // Nothing printed is larger than a sheet of continuous paper; far larger
    // numbers are typing faults and would only make pages no printer takes.
    if (std::abs(d) > kLargest) throw Fault(QString("%1%2 过大").arg(prefix(where), key));
    return d;
  }

  static QString string(const QJsonObject& o, const QString& key, const QString& where,
                        const QString& fallback = {}) {
    if (!o.contains(key)) return fallback;
    const QJsonValue v = o.value(key);
    if (!v.isString()) throw Fault(QString("%1%2 应为文字").arg(prefix(where), key));
    return v.toString();
  }

  static bool boolean(const QJsonObject& o, const QString& key, const QString& where,
                      bool fallback = false) {
    if (!o.contains(key)) return fallback;
    const QJsonValue v = o.value(key);
    if (!v.isBool()) throw Fault(QString("%1%2 应为 true 或 false").arg(prefix(where), key));
    return v.toBool();
  }

  template <typename E>
  static E choice(const QJsonObject& o, const QString& key, const QString& where, E fallback,
                  const std::vector<std::pair<QString, E>>& words) {
    // The fallback serves only a missing key. A word that is present but not in the list is a
    // fault, so a mistyped "centre" does not quietly become left alignment.
    if (!o.contains(key)) return fallback;
    const QString w = string(o, key, where);
    for (const auto& [word, value] : words)
      if (w.compare(word, Qt::CaseInsensitive) == 0) return value;
    throw Fault(QString("%1%2 的值“%3”不可用").arg(prefix(where), key, w));
  }

  PageSetup readPage(const QJsonObject& o, const QString& where) {
    allowOnly(o, where, {"size", "width", "height", "orientation", "margins"});
    PageSetup p;
    p.size = string(o, "size", where, "A4").toUpper();
    if (p.size == "A4") {
      p.widthMm = 210;
      p.heightMm = 297;
    } else if (p.size == "A3") {
      p.widthMm = 297;
      p.heightMm = 420;
    } else if (p.size == "CUSTOM") {
      // Width and height are read for custom paper only. A missing one reads as 0 and so fails the
      // 50 mm minimum below.
      p.widthMm = number(o, "width", where, 0);
      p.heightMm = number(o, "height", where, 0);
      if (p.widthMm < 50 || p.heightMm < 50 || p.widthMm > 2000 || p.heightMm > 2000)
        throw Fault(prefix(where) + "自定义纸张的 width 和 height 应在 50 至 2000 毫米之间");
    } else {
      throw Fault(QString("%1纸张“%2”不可用（可用 A4、A3 或 custom）").arg(prefix(where), p.size));
    }
    p.landscape = choice<bool>(o, "orientation", where, false,
                               {{"portrait", false}, {"landscape", true}});
    if (o.contains("margins")) {
      const QString w = where + ".margins";
      const QJsonObject m = object(o, "margins", where);
      allowOnly(m, w, {"left", "top", "right", "bottom"});
      // A margin left out keeps the default from PageSetup, so giving only "left": 20 leaves the
      // other three at 10 mm.
      p.left = number(m, "left", w, p.left);
      p.top = number(m, "top", w, p.top);
      p.right = number(m, "right", w, p.right);
      p.bottom = number(m, "bottom", w, p.bottom);
    }
    // widthMm and heightMm stay as for upright paper; landscape swaps them wherever the page is
    // measured. A4 landscape is therefore 297 wide and 210 high here, and checkBandHeights and
    // checkElementPlaces must swap the same way.
    const double width = p.landscape ? p.heightMm : p.widthMm;
    const double height = p.landscape ? p.widthMm : p.heightMm;
    // More than 10 mm must remain between the margins in both directions. On upright A4, left and
    // right together must stay under 200 mm: 100 and 100 are refused, 100 and 99 pass.
    if (p.left + p.right >= width - 10 || p.top + p.bottom >= height - 10)
      throw Fault(prefix(where) + "页边距过大");
    return p;
  }

  static double fontSize(const QJsonObject& o, const QString& where) {
    const double size = number(o, "size", where, 0);
    // number() lets values up to 5000 through, so points need this second limit. A result of 0
    // means no size was given.
    if (size > kLargestFont)
      throw Fault(QString("%1size 过大（字号至多 %2 磅）").arg(prefix(where)).arg(kLargestFont));
    return size;
  }

  static QStringList families(const QJsonValue& v, const QString& where) {
    // A single name becomes a list of one, so later code handles lists only. An empty array is
    // allowed and counts as no font named.
    if (v.isString()) return {v.toString()};
    if (!v.isArray()) throw Fault(prefix(where) + "字体应为字体名或字体名数组");
    QStringList out;
    for (const QJsonValue& f : v.toArray()) {
      if (!f.isString()) throw Fault(prefix(where) + "字体名应为文字");
      out << f.toString();
    }
    return out;
  }

  static FontSpec readFont(const QJsonObject& o, const QString& where) {
    allowOnly(o, where, {"families", "size", "bold", "italic"});
    FontSpec f;
    if (o.contains("families")) f.families = families(o.value("families"), where);
    f.size = fontSize(o, where);
    f.bold = boolean(o, "bold", where);
    f.italic = boolean(o, "italic", where);
    return f;
  }

  std::optional<Band> optionalBand(const QJsonObject& o, const QString& key) {
    // A missing key means the report has no such band. A key that is present must hold an object,
    // so null is a fault and not another way to leave the band out.
    if (!o.contains(key)) return std::nullopt;
    return readBand(object(o, key, ""), key);
  }

  Group readGroup(const QJsonObject& o, const QString& where) {
    allowOnly(o, where, {"field", "header", "footer"});
    Group g;
    g.field = string(o, "field", where);
    // A missing field reads as an empty text, so this one test covers both cases.
    if (g.field.isEmpty()) throw Fault(prefix(where) + "缺少分组字段 field");
    if (o.contains("header")) g.header = readBand(object(o, "header", where), where + ".header");
    if (o.contains("footer")) g.footer = readBand(object(o, "footer", where), where + ".footer");
    return g;
  }

  Band readBand(const QJsonObject& o, const QString& where) {
    allowOnly(o, where, {"height", "elements"});
    Band b;
    // The path doubles as the band's name, which the height and place checks use in their messages
    // after the JSON is gone.
    b.name = where;
    b.height = number(o, "height", where, 0);
    // number() has already refused negatives, so this catches a height that is 0 or missing.
    if (b.height <= 0) throw Fault(prefix(where) + "缺少高度 height");
    if (o.contains("elements")) {
      const QJsonValue elements = o.value("elements");
      if (!elements.isArray()) throw Fault(prefix(where) + "elements 应为数组");
      int i = 0;
      for (const QJsonValue& e : elements.toArray()) {
        const QString w = QString("%1.elements[%2]").arg(where).arg(i++);
        if (!e.isObject()) throw Fault(w + " 应为对象");
        b.elements.push_back(readElement(e.toObject(), w));
      }
    }
    return b;
  }

  Element readElement(const QJsonObject& o, const QString& where) {
    allowOnly(o, where,
              {"type", "x", "y", "width", "height", "x2", "y2", "stretch", "lineWidth", "text",
               "field", "variable", "format", "font", "size", "bold", "italic", "align", "valign",
               "overflow", "border", "padding", "file", "comment"});
    Element e;
    e.kind = choice<ElementKind>(o, "type", where, ElementKind::Text,
                                 {{"text", ElementKind::Text},
                                  {"field", ElementKind::Field},
                                  {"variable", ElementKind::Variable},
                                  {"page", ElementKind::PageNumber},
                                  {"date", ElementKind::Date},
                                  {"line", ElementKind::Line},
                                  {"box", ElementKind::Box},
                                  {"picture", ElementKind::Picture}});
    // Without this test a missing type would pass as Text, the fallback given to choice() above.
    if (!o.contains("type")) throw Fault(prefix(where) + "缺少类型 type");
    e.x = number(o, "x", where, 0);
    e.y = number(o, "y", where, 0);
    e.width = number(o, "width", where, 0);
    e.height = number(o, "height", where, 0);
    // The end point defaults to the start point, so x and y must be read first. A line with x 5, y
    // 3 and x2 100 but no y2 gets y2 = 3 and runs level; one without x2 runs straight down.
    e.x2 = number(o, "x2", where, e.x);
    e.y2 = number(o, "y2", where, e.y);
    e.stretch = boolean(o, "stretch", where);
    e.lineWidth = number(o, "lineWidth", where, 0.2);
    e.text = string(o, "text", where);
    e.format = string(o, "format", where);
    e.padding = number(o, "padding", where, 0.8);
    // In an element "font" holds only the family names, with size, bold and italic beside it,
    // while the template's own font is an object containing all four. A missing bold or italic
    // reads as false, so the two cannot be told apart later.
    if (o.contains("font")) e.font.families = families(o.value("font"), where);
    e.font.size = fontSize(o, where);
    e.font.bold = boolean(o, "bold", where);
    e.font.italic = boolean(o, "italic", where);
    e.align = choice<HAlign>(o, "align", where, HAlign::Left,
                             {{"left", HAlign::Left}, {"center", HAlign::Center},
                              {"right", HAlign::Right}});
    e.valign = choice<VAlign>(o, "valign", where, VAlign::Center,
                              {{"top", VAlign::Top}, {"center", VAlign::Center},
                               {"bottom", VAlign::Bottom}});
    // "cut" is the older word for "cutAtWidth", still read.
    e.overflow = choice<Overflow>(o, "overflow", where, Overflow::Wrap,
                                  {{"wrap", Overflow::Wrap},
                                   {"cutAtWidth", Overflow::CutAtWidth},
                                   {"cut", Overflow::CutAtWidth}});
    // Raised to capitals before the letters are checked, so "lr" is accepted and stored as "LR".
    // An empty border passes the loop and means no rules.
    e.border = string(o, "border", where).toUpper();
    for (QChar c : e.border)
      if (!QString("LTRB").contains(c))
        throw Fault(QString("%1border 只能由 L、T、R、B 组成").arg(prefix(where)));
    // Must come after the common items are read: it tests width and height and fills in a format
    // only where none was given.
    requireForKind(o, e, where);
    return e;
  }

  // Completes the element with what its kind needs and refuses it when something essential is
  // missing. Field and variable names are trimmed first, so a name made of blanks counts as
  // missing.
  void requireForKind(const QJsonObject& o, Element& e, const QString& where) {
    switch (e.kind) {
      case ElementKind::Field:
        e.name = string(o, "field", where).trimmed();
        if (e.name.isEmpty()) throw Fault(prefix(where) + "缺少字段名 field");
        break;
      case ElementKind::Variable:
        e.name = string(o, "variable", where).trimmed();
        if (e.name.isEmpty()) throw Fault(prefix(where) + "缺少变量名 variable");
        break;
      case ElementKind::PageNumber:
        if (e.format.isEmpty()) e.format = "{page}";
        break;
      case ElementKind::Date:
        if (e.format.isEmpty()) e.format = "yyyy.MM.dd";
        break;
      case ElementKind::Picture:
        e.file = string(o, "file", where);
        e.image = loadPicture(e.file, where);
        break;
      default:
        break;
    }
    // Lines are placed by their two end points and need no width; the other kinds do. Height may
    // stay 0, meaning down to the band's bottom, except for pictures, which must state one.
    const bool drawn = e.kind == ElementKind::Line;
    if (!drawn && e.kind != ElementKind::Box && e.width <= 0)
      throw Fault(prefix(where) + "缺少宽度 width");
    if (e.kind == ElementKind::Box && e.width <= 0) throw Fault(prefix(where) + "缺少宽度 width");
    if (e.kind == ElementKind::Picture && e.height <= 0)
      throw Fault(prefix(where) + "缺少高度 height");
  }

  // Pictures lie in the template's folder; a name that would lead out of it
  // is refused.
  QImage loadPicture(const QString& file, const QString& where) {
    // The name is checked before the folder is searched, so a refused name never reaches the disk.
    if (!platform::isSafeNamePart(file.toStdString()))
      throw Fault(QString("%1图片文件名“%2”不可用").arg(prefix(where), file));
    const auto found = platform::findNoCase(folder_, file.toStdString());
    QImage image;
    if (found) image.load(QString::fromStdString(found->string()));
    // A file that is not found leaves the image null, just as one that cannot be decoded does, so
    // both end in this message.
    if (image.isNull()) throw Fault(QString("%1图片“%2”无法读取").arg(prefix(where), file));
    return image;
  }

  std::filesystem::path folder_;
};

// Every band must fit on one page below the page header and the column
// header and above the page footer (the title with them on the first
// page): a taller one would run through the footer and off the paper.
void checkBandHeights(const ReportTemplate& t) {
  const PageSetup& p = t.page;
  // On upright A4 with 10 mm margins this is 297 - 10 - 10 = 277 mm; in landscape it is 190 mm.
  const double content = (p.landscape ? p.widthMm : p.heightMm) - p.top - p.bottom;
  double fixed = 0;
  // Pointers avoid copying the bands; *b tests whether the template has that band at all.
  for (const auto* b : {&t.pageHeader, &t.columnHeader, &t.pageFooter})
    if (*b) fixed += (*b)->height;
  // With 277 mm of content, a page header of 20, a column header of 8 and a footer of 10 leave 239
  // mm, so a detail band of 239 passes and one of 240 is refused.
  const double room = content - fixed;
  if (room <= 0)
    throw Fault(QString("页眉、栏目标题和页脚共高 %1 毫米，页面可用的高度只有 %2 毫米")
                    .arg(fixed)
                    .arg(content));
  auto fits = [&](const std::optional<Band>& band) {
    if (band && band->height > room)
      throw Fault(QString("报表带 %1 高 %2 毫米，超过一页可容纳的 %3 毫米（页面可用高度 %4 毫米，"
                          "减去页眉、栏目标题和页脚）")
                      .arg(band->name)
                      .arg(band->height)
                      .arg(room)
                      .arg(content));
  };
  // Each band is measured alone against the room, not added to the others. The heights are the
  // template's least heights; rows that grow with wrapped text are not covered here.
  for (const auto* b : {&t.title, &t.detail, &t.summary}) fits(*b);
  for (const Group& g : t.groups) {
    fits(g.header);
    fits(g.footer);
  }
}

// The element as a reader of the template finds it: where it stands and
// what it prints.
QString elementLabel(const Band& band, std::size_t index) {
  const Element& e = band.elements[index];
  QString what;
  switch (e.kind) {
    case ElementKind::Text: what = QString("文字“%1”").arg(e.text); break;
    case ElementKind::Field: what = QString("字段 %1").arg(e.name); break;
    case ElementKind::Variable: what = QString("变量 %1").arg(e.name); break;
    case ElementKind::PageNumber: what = "页码"; break;
    case ElementKind::Date: what = "日期"; break;
    case ElementKind::Line: what = "线条"; break;
    case ElementKind::Box: what = "方框"; break;
    case ElementKind::Picture: what = QString("图片“%1”").arg(e.file); break;
  }
  return QString("%1.elements[%2]（%3）").arg(band.name).arg(index).arg(what);
}

// Every element lies inside its band and inside the page's width between
// the margins: one outside would be printed nowhere, or over another band,
// without a word.
void checkElementPlaces(const ReportTemplate& t) {
  constexpr double kTolerance = 0.01;  // millimetres; positions are typed by hand
  const PageSetup& p = t.page;
  // Element positions count from the left margin, so the limit is the width between the margins:
  // 190 mm on upright A4 with 10 mm margins.
  const double width = (p.landscape ? p.heightMm : p.widthMm) - p.left - p.right;
  auto outside = [](const QString& label, const QString& why) {
    // Both texts go in with a single arg call, so a "%2" inside the element's own text is not
    // mistaken for a place to fill.
    throw Fault(QString("%1%2，打印时会丢失").arg(label, why));
  };
  auto check = [&](const std::optional<Band>& band) {
    if (!band) return;
    for (std::size_t i = 0; i < band->elements.size(); ++i) {
      const Element& e = band->elements[i];
      const QString label = elementLabel(*band, i);
      const bool line = e.kind == ElementKind::Line;
      // A line may be drawn from right to left, so its larger x is the right edge. Other kinds end
      // at x + width: x 150 with width 40 reaches 190 and fits the 190 mm page, width 41 does not.
      const double right = line ? std::max(e.x, e.x2) : e.x + e.width;
      // A stretched line ends at the band's actual bottom, so only its start is checked and y2 is
      // left out. For other kinds a height of 0 gives bottom = y, which then passes the lower edge
      // test below.
      const double bottom = line ? (e.stretch ? e.y : std::max(e.y, e.y2)) : e.y + e.height;
      if (right > width + kTolerance)
        outside(label, QString("的右边到 %1 毫米，超出了页面两边距之间的 %2 毫米宽度")
                           .arg(right)
                           .arg(width));
      // A rule may lie on the band's bottom edge; anything else starts above it.
      const bool below = line ? bottom > band->height + kTolerance : e.y >= band->height;
      if (below)
        outside(label, QString("的位置 y=%1 毫米在报表带 %2（高 %3 毫米）之外")
                           .arg(line ? bottom : e.y)
                           .arg(band->name)
                           .arg(band->height));
      // In a band 8 mm high, y 2 with height 6 ends exactly at 8 and passes, while height 6.5 ends
      // at 8.5 and is refused. Lines had this test above.
      if (!line && bottom > band->height + kTolerance)
        outside(label, QString("的下边到 %1 毫米，超出了报表带 %2 的高度 %3 毫米")
                           .arg(bottom)
                           .arg(band->name)
                           .arg(band->height));
    }
  };
  for (const auto* b : {&t.title, &t.pageHeader, &t.columnHeader, &t.detail, &t.pageFooter,
                        &t.summary})
    check(*b);
  for (const Group& g : t.groups) {
    check(g.header);
    check(g.footer);
  }
}

// The line and column of a byte offset, for the parse error.
QString position(const QByteArray& json, int offset) {
  int line = 1, column = 1;
  for (int i = 0; i < offset && i < json.size(); ++i) {
    if (json[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return QString("第 %1 行第 %2 列").arg(line).arg(column);
}

}  // namespace

TemplateReadResult TemplateReader::read(const QByteArray& json, const QString& name,
                                        const std::filesystem::path& folder) {
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
  // Parse errors are returned directly with their line and column; faults found later name the
  // item's path instead, since the parsed objects no longer hold text positions.
  if (parseError.error != QJsonParseError::NoError)
    return {std::nullopt,
            QString("%1：%2").arg(position(json, parseError.offset), parseError.errorString())};
  if (!doc.isObject()) return {std::nullopt, "内容应为一个 JSON 对象"};
  try {
    Reader reader(folder);
    ReportTemplate t = reader.readTemplate(doc.object(), name);
    // An empty object is valid JSON and breaks no rule in Reader, so a template with nothing to
    // print has to be caught here. A group counts as content even without header and footer.
    if (!t.title && !t.pageHeader && !t.columnHeader && !t.detail && t.groups.empty() &&
        !t.pageFooter && !t.summary)
      return {std::nullopt, "没有任何报表带"};
    // Both checks need the finished template: the room for one band depends on the page and on the
    // header and footer bands, which may stand anywhere in the JSON.
    checkBandHeights(t);
    checkElementPlaces(t);
    return {std::move(t), {}};
  } catch (const Fault& f) {
    return {std::nullopt, QString::fromStdString(f.what())};
  }
}

}  // namespace lanshan::report
