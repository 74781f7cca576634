#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentFile {
  /// The first folder below the root: "art", "templates", "config".
  std::string kind;
  std::filesystem::path location;

  /// As it is named in messages: "templates/ui/button.json".
  std::string name;

  /// Throws `ContentError`. Any thread may call it.
  std::string ReadBytes() const;
};

/// Which file holds which asset or scene. A later root's file replaces an earlier root's.
class ContentIndex {
 public:
  using Files = std::map<std::string, ContentFile, std::less<>>;

  /// Indexes the files with one of these extensions. Two in one root with the same path throw `ContentError`.
  ContentIndex(const std::vector<std::filesystem::path>& roots, const std::vector<std::string>& extensions);

  const Files& AssetFiles() const { return assets_; }
  const Files& SceneFiles() const { return scenes_; }
  const ContentFile* FindAsset(std::string_view path) const;

 private:
  void AddRoot(const std::filesystem::path& root, const std::vector<std::string>& extensions);

  Files assets_;
  Files scenes_;
};

}  // namespace engine
