#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace KVX_Framework {

inline constexpr int kNoSuffix = -1;

/// The largest number that follows `name` in `existing`, as 3 does in "Foo (3)"; 0 when the two are equal.
int HighestSuffix(std::string_view existing, std::string_view name);

/// The base of the settings with which the authors' tools make one kind of asset.
class AssetCreationInfo : public engine::Asset {};

class AssetCreationArgs {
 public:
  static void Describe(engine::Type<AssetCreationArgs>& type);

  AssetCreationArgs() = default;
  AssetCreationArgs(std::string name, int id) : name_(std::move(name)), id_(id) {}

  int ID() const { return id_; }
  void SetID(int id) { id_ = std::max(id, 1); }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  engine::Ref<AssetCreationInfo> CreationInfo() const { return creationInfo_; }
  void SetCreationInfo(engine::Ref<AssetCreationInfo> info) { creationInfo_ = info; }

  /// Makes the name differ from the existing ones: "Foo" beside "Foo (3)" becomes "Foo (4)".
  /// Throws `std::overflow_error` for a suffix too large to count on from.
  void ValidateName(const std::vector<std::string>& names);

 private:
  std::string name_;
  int id_ = 0;
  engine::Ref<AssetCreationInfo> creationInfo_;
};

// Marks for an editor, without effect in the game.
struct CustomAssetCreationInfoAttribute {
  const engine::TypeInfo& TargetType;
};

struct CustomHeaderAttribute {
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  std::string text;
  float spacing = 8;
  FontStyle style = FontStyle::Normal;
};

struct LayerAttribute {};
struct DateAttribute {};

}  // namespace KVX_Framework
