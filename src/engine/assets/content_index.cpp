/*
 * Walks the content roots and maps each path to its file, with scenes apart from assets. Each root
 * is first indexed into maps of its own, which is how a clash within one root is told from a later
 * root replacing a file.
 */
#include "engine/assets/content_index.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace engine {

namespace fs = std::filesystem;

std::string ContentFile::ReadBytes() const {
  const std::ifstream file(location, std::ios::binary);
  if (!file) throw ContentError(name + ": the file cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

ContentIndex::ContentIndex(const std::vector<fs::path>& roots, const std::vector<std::string>& extensions) {
  for (const fs::path& root : roots) {
    // A root that is not a folder is skipped without an error.
    if (fs::is_directory(root)) AddRoot(root, extensions);
  }
}

const ContentFile* ContentIndex::FindAsset(std::string_view path) const {
  const auto found = assets_.find(path);
  return found == assets_.end() ? nullptr : &found->second;
}

void ContentIndex::AddRoot(const fs::path& root, const std::vector<std::string>& extensions) {
  Files assets;
  Files scenes;
  // Joining "" ends the root with a separator if it has none, so "content" counts as 8 characters
  // and names start at the kind.
  const std::size_t rootLength = (root / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension();
    const std::string name = entry.path().native().substr(rootLength);
    const auto slash = name.find('/');
    if (slash == std::string::npos || std::ranges::count(extensions, extension) == 0) continue;

    const ContentFile file{name.substr(0, slash), entry.path(), name};
    // For "art/ui/button.png" the slash is at 3 and the length is 17 - 3 - 1 - 4 = 9, which leaves
    // "ui/button".
    const std::string path = name.substr(slash + 1, name.size() - slash - 1 - extension.size());
    // The kind is not part of the key, so "art/ui/button.png" and "templates/ui/button.json" in
    // one root clash.
    const auto [other, isNew] = (file.kind == "scenes" ? scenes : assets).emplace(path, file);
    if (!isNew)
      throw ContentError(fmt::format("{}: {} has the same path, \"{}\"", name, other->second.name, path));
  }
  // Merging keeps what is there, so the earlier roots are merged into this one.
  assets.merge(assets_);
  scenes.merge(scenes_);
  // What the merge left behind in `assets_` are the files that this root replaces, and they are
  // dropped here.
  assets_ = std::move(assets);
  scenes_ = std::move(scenes);
}

}  // namespace engine
