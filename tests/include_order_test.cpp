/*
 * Enforces the layering of the source folders by reading the quoted includes of the files under
 * "src". A folder's place in a fixed list is its rank, and a file may include only from its own
 * rank or a lower one. Exceptions come from a table in the architecture document, so that text
 * takes part in the test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;

// The order is the rule: index 0 is the bottom layer.
constexpr std::string_view kFolders[] = {"engine", "flowkit", "services",     "foundation", "shell",
                                         "pipkin", "online",  "monetization", "economy",    "narrative",
                                         "puzzle", "meta",    "qa",           "app"};
constexpr std::ptrdiff_t kFirstGameFolder = 3;

std::ptrdiff_t RankOf(std::string_view path) {
  // A folder that is not in the list gets 14, one above "app", so a listed folder that includes
  // from it fails.
  return std::ranges::find(kFolders, path.substr(0, path.find('/'))) - std::begin(kFolders);
}

/// The table's rows in the architecture document: "| `puzzle/game/` | `meta/` | why |".
std::vector<std::pair<std::string, std::string>> ListedExceptions() {
  std::vector<std::pair<std::string, std::string>> exceptions;
  std::ifstream document(test::SourceFolder() / "docs/architecture.md");
  bool inSection = false;
  for (std::string line; std::getline(document, line);) {
    // Any later heading, even a deeper one, ends the section.
    if (line.starts_with("#")) inSection = line.ends_with("Exceptions to the include order");
    // The example row splits into five pieces, with the two paths at 1 and 3.
    const auto pieces = engine::Split(line, "`");
    if (inSection && line.starts_with("| `") && pieces.size() > 4)
      exceptions.emplace_back(pieces[1], pieces[3]);
  }
  return exceptions;
}

TEST(IncludeOrder, PointsDownwardsExceptWhereTheDocumentSays) {
  const auto exceptions = ListedExceptions();
  const fs::path sources = test::SourceFolder() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const std::string file = entry.path().lexically_relative(sources);
    std::ifstream text(entry.path());
    for (std::string line; entry.is_regular_file() && std::getline(text, line);) {
      if (!line.starts_with("#include \"")) continue;
      const std::string included = engine::Split(line, "\"")[1];
      // An exception counts only for files from "foundation" upwards. "puzzle" (10) may include
      // "meta" (11) only where a row covers both paths by prefix.
      const bool listed =
          RankOf(file) >= kFirstGameFolder && std::ranges::any_of(exceptions, [&](const auto& pair) {
            return file.starts_with(pair.first) && included.starts_with(pair.second);
          });
      EXPECT_TRUE(RankOf(included) <= RankOf(file) || listed) << file << " includes " << included;
    }
  }
}

}  // namespace
