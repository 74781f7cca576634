#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Reader;
class Writer;

/// Pairs originals with their copies, so that references inside a copy point inside that copy.
class Remap {
 public:
  void Add(const Object& original, const Object& copy) { copies_[&original] = copy.Id(); }

  /// The id of the copy, or the same id for an object that was not copied.
  ObjectId operator()(ObjectId original) const;

 private:
  std::unordered_map<const Object*, ObjectId> copies_;
};

/// The `Codec` of one C++ type, usable without knowing that type. There is one of each, so compare addresses.
struct ValueType {
  std::shared_ptr<void> (*make)();
  void (*read)(const Reader& in, void* value);
  void (*write)(const Writer& out, const void* value);
  void (*copy)(const void* from, void* to, const Remap& remap);
};

struct FieldInfo {
  std::string name;
  const ValueType* type;
  std::ptrdiff_t offset;
};

/// One field of one instance. It is valid only as long as that instance is.
struct BoundField {
  const ValueType* type = nullptr;
  void* value = nullptr;

  explicit operator bool() const { return value != nullptr; }
};

/// A method that content can call by name.
struct OperationInfo {
  std::string name;
  const ValueType* parameter;  ///< Null when it takes no argument.
  std::function<void(Object& self, const void* argument)> invoke;
};

/// What a type's `Describe` has said of it. An `instance` is the address of an object as exactly this type.
class TypeInfo {
 public:
  /// With dots between namespaces, and without "engine.".
  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  void* (*toBase)(void* instance) = nullptr;
  void* (*create)() = nullptr;                    ///< Null for an abstract type.
  Object* (*toObject)(void* instance) = nullptr;  ///< Null for a type that is no `Object`.
  Caster cast = nullptr;

  /// A new instance as a `Family`. Null when the type is abstract or of another family.
  template <class Family>
  std::unique_ptr<Family> New() const {
    std::unique_ptr<Object> object(create && toObject ? toObject(create()) : nullptr);
    return std::unique_ptr<Family>(
        dynamic_cast<Family*>(object.get()) ? static_cast<Family*>(object.release()) : nullptr);
  }

  bool DerivesFrom(const TypeInfo& ancestor) const;
  /// `instance` as one of this type's ancestors.
  void* Upcast(void* instance, const TypeInfo& ancestor) const;

  // These take in the base types, whose fields come first. Members that start with "$" are no fields.
  BoundField FindField(void* instance, std::string_view field) const;
  /// The type of the field of that name, or null.
  const ValueType* FieldType(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  void ReadFields(const Reader& in, void* instance) const;
  void WriteFields(const Writer& out, const void* instance) const;
  void CopyFields(const void* from, void* to, const Remap& remap) const;
};

/// Makes an empty description, which `FindType` then knows.
TypeInfo& AddType(const std::type_info& type, std::string_view cppName);

/// In the order they were described.
std::vector<const TypeInfo*> AllTypes();

/// By full name, or by the last parts of it when those fit one type only. Null for any other name.
const TypeInfo* FindType(std::string_view name);

/// As `FindType`, but fails at `place` and says why. Where the last parts of the name fit several types, the
/// one of them of `family`'s kind is meant (an object for an object, else a record that derives from it):
/// records describe themselves on first use, so which others share the name depends on what has been read
/// before.
const TypeInfo& RequireType(std::string_view name, const Reader& place, const TypeInfo* family = nullptr);

/// Throws for a type that was never registered.
const TypeInfo& RequireType(const std::type_info& type);

/// The name in content of a type that C++ spells `cppName`.
std::string ContentName(std::string_view cppName);

/// The description of a type that may be only declared here; null until it is registered.
template <class T>
const TypeInfo* FindType() {
  return FindType(ContentName(TypeName<T>()));
}

/// The field of that name, in the type that `object` really has.
BoundField FindField(Object& object, std::string_view field);

/// Copies the described fields between two objects of the same type.
void CopyFields(const Object& from, Object& to, const Remap& remap);

}  // namespace engine
