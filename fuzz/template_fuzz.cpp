// Feeds arbitrary bytes to the report template reader as a template's JSON
// text, beside a folder holding one small picture (P.PNG) that a template
// may name. The reader may refuse the text with a message, never crash or
// throw; a template it accepts has every band a positive height.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "report/template_reader.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "template-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    if (!picture.save(QString::fromStdString((fs::path(pattern) / "P.PNG").string()), "PNG"))
      std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

void checkBand(const std::optional<lanshan::report::Band>& band) {
  if (band && !(band->height > 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto result = lanshan::report::TemplateReader::read(json, "FUZZ", folder());
  if (result.definition.has_value() == !result.error.isEmpty()) std::abort();
  if (const auto& t = result.definition) {
    checkBand(t->title);
    checkBand(t->pageHeader);
    checkBand(t->columnHeader);
    checkBand(t->detail);
    checkBand(t->pageFooter);
    checkBand(t->summary);
    for (const auto& g : t->groups) {
      checkBand(g.header);
      checkBand(g.footer);
    }
  }
  return 0;
}
