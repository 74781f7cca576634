/*
 * Takes one command line apart from the left, through a view that shrinks with each word. The line
 * itself is not copied, so it has to outlive the object.
 */
#include "drive/arguments.h"

#include <charconv>

namespace drive {
namespace {

constexpr double kFarthestPixel = 1e6;
constexpr double kLongestWait = 7 * 24 * 3600;

std::string_view SkipBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(SkipBlanks(line)) {
  if (rest_.ends_with('\r')) rest_.remove_suffix(1);
}

std::string Arguments::Word() {
  rest_ = SkipBlanks(rest_);
  if (rest_.empty()) throw UsageError();
  std::string word(rest_.substr(0, rest_.find(' ')));
  // Drops a single blank after the word, so that Rest keeps any further ones; the last word has
  // none to drop.
  rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
  return word;
}

double Arguments::Number(double least, double most) {
  const std::string word = Word();
  const char* end = word.data() + word.size();
  double number = 0;
  const auto read = std::from_chars(word.data() + word.starts_with('+'), end, number);
  // Written as a negation so that a NaN fails too.
  if (read.ec != std::errc() || read.ptr != end || !(number >= least && number <= most)) throw UsageError();
  return number;
}

engine::Vec2 Arguments::Pixel() {
  // Braces fix the order, so X is read before Y.
  return {Number(-kFarthestPixel, kFarthestPixel), Number(-kFarthestPixel, kFarthestPixel)};
}

double Arguments::Seconds() { return Number(0, kLongestWait); }

std::string Arguments::Rest() { return std::string(std::exchange(rest_, {})); }

std::string Arguments::Name() {
  if (IsEmpty()) throw UsageError();
  return Rest();
}

void Arguments::End() const {
  if (!SkipBlanks(rest_).empty()) throw UsageError();
}

}  // namespace drive
