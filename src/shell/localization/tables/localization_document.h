/*
 * Plain data for a spreadsheet and its sheets, with fields registered by name in `Describe`;
 * sheets start enabled, and `downloadOnStart` starts off.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/types/type.h"

namespace Lexiwell {

struct LocalizationSheet {
  static void Describe(engine::Type<LocalizationSheet>& type);

  std::string name;
  std::string gid;
  bool enabled = true;
};

/// A shared spreadsheet of texts, for `LocalizationImporter`.
struct LocalizationDocument {
  static void Describe(engine::Type<LocalizationDocument>& type);

  std::string docsId;
  std::vector<LocalizationSheet> sheets;
  bool downloadOnStart = false;
};

}  // namespace Lexiwell
