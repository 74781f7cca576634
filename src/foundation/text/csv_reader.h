#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VeziRivezurev {

class CsvReader {
 public:
  enum class ParsingMode { None, OutQuote, InQuote };
  using Row = std::vector<std::string>;

  /// Every row has at least one field. A line break also swallows the white space after it, so there are no
  /// blank rows; the text's last row needs no line break.
  static std::vector<Row> Parse(std::string_view src);

 private:
  // Each takes one step at the start of `rest`, and says how many characters it used.
  std::size_t StepOutsideQuotes(std::string_view rest);
  std::size_t StepInsideQuotes(std::string_view rest);
  void EndField();
  void EndRow();

  ParsingMode mode_ = ParsingMode::OutQuote;
  std::vector<Row> rows_;
  Row row_;
  std::string field_;
  bool inRow_ = false;
};

}  // namespace VeziRivezurev
