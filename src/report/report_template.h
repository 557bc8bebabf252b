#pragma once
// A report template as read from its file: page, fonts and bands, every
// position and size in millimetres from the band's top left corner inside
// the page margins.
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lanshan::report {

enum class ElementKind { Text, Field, Variable, PageNumber, Date, Line, Box, Picture };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// What becomes of text wider than its element: it continues on lines below
// (the row grows to hold them), or, only where the template asks for it by
// name, is cut at the element's width, at the last whole character.
enum class Overflow { Wrap, CutAtWidth };

struct FontSpec {
  QStringList families;  // tried in order; empty: the template's
  double size = 0;       // points; 0: the template's
  bool bold = false;
  bool italic = false;
};

struct Element {
  ElementKind kind = ElementKind::Text;
  double x = 0, y = 0, width = 0, height = 0;  // height 0: to the band's bottom
  double x2 = 0, y2 = 0;                        // lines
  bool stretch = false;  // lines and boxes: reach the band's actual bottom
  double lineWidth = 0.2;
  QString text;    // fixed text
  QString name;    // field or variable name
  QString format;  // "{value}", "{page}", "{pages}"; dates: a QDate format
  FontSpec font;
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Center;
  Overflow overflow = Overflow::Wrap;
  QString border;  // any of "L", "T", "R", "B" (cell rules); "LTRB" a box
  double padding = 0.8;
  QImage image;    // pictures
  QString file;
};

struct Band {
  double height = 0;  // least height; wrapped text may make a row taller
  std::vector<Element> elements;
  QString name;  // as the template names it ("detail", "groups[0].header"), for messages
};

struct Group {
  QString field;
  std::optional<Band> header;
  std::optional<Band> footer;
};

struct PageSetup {
  QString size = "A4";       // "A4", "A3", or custom
  double widthMm = 210, heightMm = 297;
  bool landscape = false;
  double left = 10, top = 10, right = 10, bottom = 10;
};

struct ReportTemplate {
  QString name;
  PageSetup page;
  FontSpec font;
  std::optional<Band> title;
  std::optional<Band> pageHeader;
  std::optional<Band> columnHeader;
  std::optional<Band> detail;
  std::vector<Group> groups;  // outermost first
  std::optional<Band> pageFooter;
  std::optional<Band> summary;
};

}  // namespace lanshan::report
