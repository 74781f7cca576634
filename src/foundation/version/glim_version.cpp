/*
 * Reads a version from free text and writes it back as four numbers joined by dots.
 */
#include "foundation/version/glim_version.h"

#include <algorithm>

#include "engine/core/number_parse.h"
#include "engine/core/strings.h"

void GlimVersion::SetVersion(std::string_view text) {
  std::string digits(text);
  // "v1.20-rc3" leaves the runs 1, 20 and 3, and the resize below adds a 0.
  std::ranges::replace_if(digits, std::not_fn(engine::IsDigit), ' ');
  std::vector<std::string> runs = engine::Split(digits, " ", engine::EmptyPieces::Drop);
  runs.resize(codeVersion_.size(), "0");
  std::ranges::transform(runs, codeVersion_.begin(), engine::ParseNumber<int>);
}

std::string GlimVersion::ToString() const { return engine::Join(codeVersion_, "."); }

GlimVersion& GlimVersion::operator++() {
  ++codeVersion_.back();
  return *this;
}
