#pragma once
// The sums of the annual report forms, kept per funding kind (full,
// partial, self-financed, in that order) over the records summed: per
// series the posts set and staff appointed by level, per unit type the
// head counts, qualified staff, posts set and appointed staff, the TEL
// counts per unit type, and the three head counts. The combination is the
// three kinds added. The lines of form 1 (14 lines of the total and the
// 25 series) and of form 2 (13 unit types and the total line, 17 numbers
// each) are made from them, as are the funding texts and the conditions
// under which each form prints.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "poststructure/structure_record.h"

namespace lanshan::poststructure {

using Form1Lines = std::array<std::array<long long, 26>, 14>;
using Form2Lines = std::array<std::array<long long, 17>, 14>;

struct FundingSums {
  std::array<std::array<long long, 9>, kSeriesCount> a{};  // a1 … a9 per series
  std::array<std::array<long long, 14>, 14> b{};           // b1 … b14 per unit type; [13] the total
  std::array<std::array<long long, 5>, 14> tel{};          // per unit type; [13] the total
  std::array<long long, 3> pcount{};

  void add(const StructureRecord& r, int unitType);  // unitType 1 to 13
  void addAll(const FundingSums& other);
  void close();  // forms the total lines
  bool present() const { return pcount[0] > 0; }
  Form1Lines form1() const;
  Form2Lines form2() const;
};

// Which of the four sums a form prints.
enum class FundingScope { Full = 0, Partial = 1, SelfFinanced = 2, Combination = 3 };

class AnnualSums {
 public:
  // Adds a record; a FUND other than "1", "2", "3" adds nothing. nullopt
  // when added; the stop message when its unit type is not 1 to 13.
  std::optional<std::string> add(const StructureRecord& r);
  // After the last record.
  void close();

  const FundingSums& sums(FundingScope scope) const { return sums_[static_cast<int>(scope)]; }
  int presentKinds() const;
  std::string combinationText() const;
  // The funding text of form 1 ("自收自支(企业化管理)") or form 2 (full-width parentheses).
  std::string fundingText(int form, FundingScope scope) const;
  // Whether the form prints for the scope.
  bool prints(int form, FundingScope scope) const;
  // "将要打印《…》(全额拨款)，请准备好打印机！"
  std::string announcement(int form, FundingScope scope) const;

 private:
  std::array<FundingSums, 4> sums_;
};

// The number of a unit type's CODE ("1" … "13"); 0 when it is none.
int unitTypeNumber(const std::string& compclass);

}  // namespace lanshan::poststructure
