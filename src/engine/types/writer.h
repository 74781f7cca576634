#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/types/json.h"

namespace engine {

/// Sets one value in a JSON document. Finish with an inner writer before asking for the next.
class Writer {
 public:
  explicit Writer(Json& json) : json_(&json) {}

  Json& Raw() const { return *json_; }

  /// For the log: a writer that gives the name of a referred object, where stored data has null.
  Writer NamingReferences() const { return Writer(*json_, true); }

  void Null() const;
  void Reference(ObjectId target) const;
  void Bool(bool value) const;
  void Integer(std::int64_t value) const;
  void Number(double value) const;
  /// Writes the shortest digits that give this float back: 0.1, not 0.10000000149.
  void Number(float value) const;
  void Text(std::string_view value) const;

  void BeginArray() const;
  Writer Append() const;
  void BeginObject() const;
  Writer Member(std::string_view name) const;

 private:
  Writer(Json& json, bool namesReferences) : json_(&json), namesReferences_(namesReferences) {}

  Json* json_;
  bool namesReferences_ = false;
};

}  // namespace engine
