/*
 * Splits CSV text in one pass, with a mode that says whether the position is inside quotes. Each
 * step eats at least one character, so the loop ends, and characters gather in a field, fields in
 * a row and rows in the result.
 */
#include "foundation/text/csv_reader.h"

#include <utility>

#include "engine/core/strings.h"

namespace VeziRivezurev {

std::vector<CsvReader::Row> CsvReader::Parse(std::string_view src) {
  CsvReader reader;
  while (!src.empty()) {
    reader.inRow_ = true;
    const bool quoted = reader.mode_ == ParsingMode::InQuote;
    src.remove_prefix(quoted ? reader.StepInsideQuotes(src) : reader.StepOutsideQuotes(src));
  }
  // Adds a last row that has no line break; after a closing break there is none left to add.
  if (reader.inRow_) reader.EndRow();
  return std::move(reader.rows_);
}

std::size_t CsvReader::StepOutsideQuotes(std::string_view rest) {
  const char c = rest.front();
  if (c == '\r' || c == '\n') {
    EndRow();
    return rest.size() - engine::TrimStart(rest).size();
  }
  if (c == ',') {
    EndField();
  } else if (c == '"' && rest.size() > 1) {
    // A quote that is the text's last character opens nothing and is kept as text.
    mode_ = ParsingMode::InQuote;
  } else {
    field_ += c;
  }
  return 1;
}

std::size_t CsvReader::StepInsideQuotes(std::string_view rest) {
  // Two quotes stand for one: `"a""b"` gives `a"b`.
  const bool doubled = rest.starts_with("\"\"");
  if (rest.front() == '"' && !doubled) {
    mode_ = ParsingMode::OutQuote;
  } else {
    field_ += rest.front();
  }
  return doubled ? 2 : 1;
}

void CsvReader::EndField() { row_.push_back(std::exchange(field_, {})); }

void CsvReader::EndRow() {
  EndField();
  rows_.push_back(std::exchange(row_, {}));
  inRow_ = false;
}

}  // namespace VeziRivezurev
