#pragma once

#include <string>
#include <vector>

// Marks that tell an authoring tool how to present a field. None of them acts while the game runs.

/// The field holds the GUID of a save variable, to be picked from the definitions.
struct VariableBaseProperty {
  explicit VariableBaseProperty(bool complete = true, bool list = true, bool several = false) {
    VariableBasePropertyInitialice(complete, list, several);
  }

  /// Offers the variables that are like the one in the field named `property`.
  explicit VariableBaseProperty(const char* property, bool byCollection = true, bool byType = true,
                                bool complete = true, bool list = true, bool several = false)
      : variableProperty(property), filterCollection(byCollection), filterType(byType) {
    VariableBasePropertyInitialice(complete, list, several);
  }

  /// Offers the variables of these collections and type codes.
  VariableBaseProperty(std::vector<std::string> collectionNames, std::vector<int> typeCodes,
                       bool complete = true, bool list = true, bool several = false)
      : collections(std::move(collectionNames)), types(std::move(typeCodes)) {
    VariableBasePropertyInitialice(complete, list, several);
  }

  void VariableBasePropertyInitialice(bool complete, bool list, bool several) {
    autoacomplete = complete;
    dropdown = list;
    multiple = several;
  }

  bool multiple = false;
  bool autoacomplete = true;
  bool dropdown = true;
  std::string variableProperty;
  bool filterCollection = false;
  bool filterType = false;
  std::vector<std::string> collections;
  std::vector<int> types;
};

struct IconInfoAttribute {
  std::string tooltip;
};

struct ReadOnlyAttribute {};
struct DateTimeProperty {};
struct JSONProperty {};
