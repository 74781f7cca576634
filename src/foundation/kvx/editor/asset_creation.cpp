/*
 * Gives a new asset a name that none of the existing ones takes. ValidateName() asks
 * HighestSuffix() about each existing name and keeps the largest answer. HighestSuffix() in turn
 * tries each place where the name occurs and lets SuffixAtStart() read a number from what follows.
 * `kNoSuffix` lies below every real suffix, so it drops out of each `std::max`.
 */
#include "foundation/kvx/editor/asset_creation.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/strings.h"

namespace KVX_Framework {
namespace {

/// The number in a text that starts like " (3)".
int SuffixAtStart(std::string_view text) {
  // The shortest fit, " (3)", has four characters. The size is tested first, so that `text[1]` is
  // there to be read.
  if (text.size() < 4 || !engine::IsBlank(text.substr(0, 1)) || text[1] != '(') return kNoSuffix;
  const auto close = text.find_first_not_of("0123456789", 2);
  if (close == 2 || close == std::string_view::npos || text[close] != ')') return kNoSuffix;
  int suffix = 0;
  const auto error = std::from_chars(text.data() + 2, text.data() + close, suffix).ec;
  // The largest int does parse, but is refused as well, because ValidateName() adds 1 to the
  // result.
  if (error != std::errc{} || suffix == std::numeric_limits<int>::max()) {
    throw std::overflow_error("the number in an asset's name is too large");
  }
  return suffix;
}

}  // namespace

int HighestSuffix(std::string_view existing, std::string_view name) {
  int highest = existing == name ? 0 : kNoSuffix;
  for (auto at = existing.find(name); at != std::string_view::npos; at = existing.find(name, at + 1)) {
    highest = std::max(highest, SuffixAtStart(existing.substr(at + name.size())));
  }
  return highest;
}

void AssetCreationArgs::Describe(engine::Type<AssetCreationArgs>& type) {
  type.Field("name", &AssetCreationArgs::name_)
      .Field("id", &AssetCreationArgs::id_)
      .Field("creationInfo", &AssetCreationArgs::creationInfo_);
}

void AssetCreationArgs::ValidateName(const std::vector<std::string>& names) {
  if (engine::IsBlank(name_)) return SetName("Unnamed");
  int highest = kNoSuffix;
  for (const std::string& existing : names) highest = std::max(highest, HighestSuffix(existing, name_));
  // An equal name alone counts as 0, so "Foo" beside "Foo" becomes "Foo (1)".
  if (highest != kNoSuffix) name_ = fmt::format("{0} ({1})", name_, highest + 1);
}

}  // namespace KVX_Framework
