#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "foundation/keys/var_checker_data_member.h"

/// The authors' registry of project keys by namespace, from which key tables are generated. A new one holds
/// the built-in keys. The running game reads `KeysFile` instead.
class VarCheckerData : public engine::Asset {
 public:
  static constexpr std::string_view comment =
      "//Warning: This script is generated automatically.\n//Any manual modifications will be overwritten.\n";

  static void Describe(engine::Type<VarCheckerData>& type);
  static engine::Ref<VarCheckerData> Instance();

  /// The built-in namespaces, and the keys of each at the same position.
  static const std::vector<std::string>& Collections();
  static const std::vector<KeyTable>& Vars();

  VarCheckerData();

  /// Parallel to `Namespace`.
  std::vector<VarCheckerDataMember> Class;
  std::vector<std::string> Namespace;

  /// `index` becomes the namespace's position in `Collections`, or -1.
  bool IsSystemCollection(int space, int& index) const;
  bool IsSystemCollection(std::string_view space, int& index) const;

  bool IsSystemVar(int space, int key) const { return DefaultValue(space, key).has_value(); }
  bool IsSystemVar(int space, std::string_view key) const {
    return IsSystemVar(space, KeyPosition(space, key));
  }
  template <class Key>
  bool IsSystemVar(std::string_view space, const Key& key) const {
    return IsSystemVar(PositionOfName(Namespace, space), key);
  }

  /// None for a key that is not built in.
  std::optional<std::string> DefaultValue(int space, int key) const;
  /// The key's present value.
  std::optional<std::string> GetStativVar(std::string_view space, std::string_view key) const;

  /// Gives `other` the built-in namespaces and keys that it lacks, and returns its JSON.
  std::string UpdateJSON(VarCheckerData& other) const;
  std::vector<std::string> GenerateVarsFile() const;

 private:
  const VarCheckerDataMember* MemberAt(int space) const;
  int KeyPosition(int space, std::string_view key) const;
};
