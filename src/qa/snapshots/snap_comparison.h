#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// One variable that differs between two saves.
struct varList {
  std::string idVar;
  std::string name;
  std::optional<std::string> val1;
  std::optional<std::string> val2;
  std::optional<std::string> overValue;
  bool included = true;
};

/// The variables of one collection that differ between two saves.
struct snapComparison {
  /// Of two backup texts, in the second's order. It leaves out what only the first holds, and what has no
  /// definition.
  static std::vector<snapComparison> Between(std::string_view first, std::string_view second);
  static std::string Print(const std::vector<snapComparison>& comparisons);

  std::string collection;
  std::vector<varList> variables;

  /// Whether any variable is.
  bool GroupIncluded() const;
  void SetGroupIncluded(bool included);
};

/// Names a snapshot on the QA server from which values are to be picked.
class PartialSnapshot : public engine::Component {
 public:
  PartialSnapshot() = default;
  PartialSnapshot(int id, bool selected, std::string itsKey, std::string itsName, std::string itsDescription)
      : idServer(id),
        selection(selected),
        key(std::move(itsKey)),
        snapName(std::move(itsName)),
        description(std::move(itsDescription)) {}

  int idServer = 0;
  bool selection = false;
  std::string key;
  std::string snapName;
  std::string description;
};
