#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/content_index.h"
#include "engine/types/json.h"

namespace engine {

/// Replaces "template" and "overrides" in an object's JSON by what they stand for. Throws `ContentError`.
class TemplateExpander {
 public:
  /// The member that lists the names which an object had in the templates that it was made from.
  static constexpr const char* kFormerNames = "$names";

  explicit TemplateExpander(const ContentIndex& index) : index_(index) {}

  /// An object expanded without the children that it lists itself, which come after its template's.
  struct Parted {
    Json object;
    std::vector<Json> ownChildren;
    /// Where each of those is expanded.
    std::string childPlace;
  };

  /// `place` is the file and the path of the parent, as they start a message.
  Json Expand(Json object, const std::string& place);
  /// As `Expand`, leaving the object's own children to be expanded one at a time.
  Parted ExpandParted(Json object, const std::string& place);
  /// The whole of a template's file, expanded. It is read and expanded only once.
  Json Template(const std::string& path, const std::string& place);

  /// The templates that `object` names, in it and in its children and overrides, that are not expanded yet.
  std::vector<std::string> Unexpanded(const Json& object) const;
  /// As `Unexpanded`, for a template's own file; none when it cannot be read, which expanding it reports.
  std::vector<std::string> UnexpandedIn(const std::string& path) const;

 private:
  void ExpandChildren(Json& object, const std::string& place);
  void ApplyOverrides(Json& object, Json overrides, const std::string& place);

  const ContentIndex& index_;
  /// Kept as CBOR, in a fifth of the memory of the tree, since most are taken only while a scene loads.
  /// Empty while that template is being expanded.
  std::map<std::string, std::vector<std::uint8_t>> templates_;
};

}  // namespace engine
