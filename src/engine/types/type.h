#pragma once

#include <bit>
#include <memory>
#include <type_traits>

#include "engine/types/container_codecs.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// What a type fills in, in `static void Describe(engine::Type<T>& type)`. That one description gives loading
/// from content, copying, the field JSON and calls by name. A type that adds nothing to its base needs none.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes in the fields and operations of a base class. `Component` and `Asset` need no mention.
  template <class B>
  Type& Base() {
    info_.base = &TypeOf<B>();
    info_.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
    return *this;
  }

  /// Fields are written in the order they are described.
  template <class V, class Holder>
  Type& Field(std::string_view name, V Holder::*member) {
    V T::*own = member;
    // On every platform we build for, a pointer to a data member is that member's offset.
    info_.fields.push_back({std::string(name), &kValueType<V>, std::bit_cast<std::ptrdiff_t>(own)});
    return *this;
  }

  /// A method that takes no argument, or one of any type that a field could have.
  template <class Result, class Holder, class... Parameter>
  Type& Operation(std::string_view name, Result (Holder::*method)(Parameter...)) {
    return AddOperation<Parameter...>(name, method);
  }

  template <class Result, class Holder, class... Parameter>
  Type& Operation(std::string_view name, Result (Holder::*method)(Parameter...) const) {
    return AddOperation<Parameter...>(name, method);
  }

  /// For overloads, default arguments and static functions: `+[](T& self, int count) { ... }`.
  template <class... Parameter>
  Type& Operation(std::string_view name, void (*function)(T&, Parameter...)) {
    return AddOperation<Parameter...>(name, function);
  }

 private:
  template <class... Parameter, class Function>
  Type& AddOperation(std::string_view name, Function function) {
    static_assert(sizeof...(Parameter) <= 1, "an operation takes at most one argument");
    const ValueType* parameter = nullptr;
    ((parameter = &kValueType<std::remove_cvref_t<Parameter>>), ...);
    info_.operations.push_back({std::string(name), parameter, [function](Object& self, const void* argument) {
                                  (void)argument;
                                  std::invoke(
                                      function, dynamic_cast<T&>(self),
                                      *static_cast<const std::remove_cvref_t<Parameter>*>(argument)...);
                                }});
    return *this;
  }

  TypeInfo& info_;
};

namespace detail {

/// A `Describe` that `T` only inherits shows whose it is by its parameter.
template <class T, class Described>
void RunDescribe(TypeInfo& info, void (*describe)(Type<Described>&)) {
  Type<T> type(info);
  if constexpr (std::is_same_v<T, Described>) {
    describe(type);
  } else {
    type.template Base<Described>();
  }
}

template <class T>
const TypeInfo& BuildTypeInfo() {
  TypeInfo& info = AddType(typeid(T), TypeName<T>());
  if constexpr (std::is_default_constructible_v<T>) info.create = []() -> void* { return new T(); };
  if constexpr (std::is_polymorphic_v<T>) info.cast = &CastTo<T>;
  if constexpr (std::is_base_of_v<Object, T>) {
    info.toObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
  }
  if constexpr (requires { &T::Describe; }) RunDescribe<T>(info, &T::Describe);
  return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = detail::BuildTypeInfo<T>();
  return info;
}

/// Lets content name `T`: as a component, as a "$type", or as what a `Ref` points to.
template <class T>
void Register() {
  TypeOf<T>();
}

template <class T>
concept Described = requires {
  &T::Describe;
};

/// A record is a JSON object of its described fields.
template <Described T>
struct Codec<T> {
  static void Read(const Reader& in, T& record) { TypeOf<T>().ReadFields(in, &record); }
  static void Write(const Writer& out, const T& record) { TypeOf<T>().WriteFields(out, &record); }
  static void Copy(const T& from, T& to, const Remap& remap) { TypeOf<T>().CopyFields(&from, &to, remap); }
};

/// The type that the "$type" of `in` names, else `family` itself. Only content may choose a type.
const TypeInfo& ChooseType(const Reader& in, const TypeInfo& family);

/// A record behind an owning pointer may be null, and in content may be of a derived type. Copies are deep.
template <class Pointer, class T>
struct OwnedRecordCodec {
  static void Read(const Reader& in, Pointer& pointer) {
    if (in.IsNull()) return pointer.reset();
    const TypeInfo& type = ChooseType(in, TypeOf<T>());
    type.ReadFields(in, Make(type, pointer));
  }
  static void Write(const Writer& out, const Pointer& pointer) {
    pointer ? RealType(*pointer).WriteFields(out, Whole(*pointer)) : out.Null();
  }
  static void Copy(const Pointer& from, Pointer& to, const Remap& remap) {
    if (!from) return to.reset();
    const TypeInfo& type = RealType(*from);
    type.CopyFields(Whole(*from), Make(type, to), remap);
  }

 private:
  static void* Make(const TypeInfo& type, Pointer& pointer) {
    void* instance = type.create();
    pointer.reset(static_cast<T*>(type.Upcast(instance, TypeOf<T>())));
    return instance;
  }
  static const TypeInfo& RealType(const T& record) {
    return typeid(record) == typeid(T) ? TypeOf<T>() : RequireType(typeid(record));
  }
  static const void* Whole(const T& record) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(&record);
    } else {
      return &record;
    }
  }
};

template <class T>
struct Codec<std::unique_ptr<T>> : OwnedRecordCodec<std::unique_ptr<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : OwnedRecordCodec<std::shared_ptr<T>, T> {};

}  // namespace engine
