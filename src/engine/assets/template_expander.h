#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content_index.h"
#include "engine/types/json.h"

namespace engine {

/// Replaces "template" and "overrides" in an object's JSON by what they stand for. Throws `ContentError`.
class TemplateExpander {
 public:
  /// The member that lists the names which an object had in the templates that it was made from.
  static constexpr const char* kFormerNames = "$names";

  explicit TemplateExpander(const ContentIndex& index) : index_(index) {}

  /// `place` is the file and the path of the parent, as they start a message.
  Json Expand(Json object, const std::string& place);
  /// The whole of a template's file, expanded. It is read and expanded only once.
  Json Template(const std::string& path, const std::string& place);

 private:
  void ExpandChildren(Json& object, const std::string& place);
  void ApplyOverrides(Json& object, Json overrides, const std::string& place);

  const ContentIndex& index_;
  /// Kept as CBOR, in a fifth of the memory of the tree, since most are taken only while a scene loads.
  /// Empty while that template is being expanded.
  std::map<std::string, std::vector<std::uint8_t>> templates_;
};

}  // namespace engine
