#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/type.h"

namespace KVX_Framework {

class Enumeration;

/// What is known of an enumeration type at run time.
struct EnumerationType {
  std::string fullName;
  std::vector<const Enumeration*> members;
};

/// A numbered, named value whose type lists its members. Only the number is stored; the name is looked up.
class Enumeration {
 public:
  virtual ~Enumeration() = default;

  virtual const EnumerationType& Type() const = 0;

  int ID() const { return id_; }
  void SetID(int id) { id_ = id; }
  /// Empty when no member has this number.
  const std::string& Name() const;

  std::string ToString() const;
  /// By number alone, whatever the two types.
  int CompareTo(const Enumeration& other) const { return (id_ > other.id_) - (id_ < other.id_); }
  bool Equals(const Enumeration& other) const { return typeid(*this) == typeid(other) && id_ == other.id_; }
  bool operator==(const Enumeration& other) const { return Equals(other); }
  int GetHashCode() const;

  // A lookup gives the first member that fits, or null.
  static std::vector<const Enumeration*> GetMerbersOf(const EnumerationType& type) { return type.members; }
  static const Enumeration* GetMemberByID(const EnumerationType& type, int id);
  static const Enumeration* GetMemberByName(const EnumerationType& type, std::string_view name);

  template <class T>
  static std::vector<const T*> GetMerbersOf() {
    return T::Members();
  }
  template <class T>
  static const T* GetMemberByID(int id) {
    return static_cast<const T*>(GetMemberByID(T::StaticType(), id));
  }
  template <class T>
  static const T* GetMemberByName(std::string_view name) {
    return static_cast<const T*>(GetMemberByName(T::StaticType(), name));
  }

  /// The enumeration types of this library itself, which declares none.
  static std::vector<const EnumerationType*> GetAllDefinitions() { return {}; }

 protected:
  Enumeration(int id, std::string name) : name_(std::move(name)), id_(id) {}

 private:
  mutable std::string name_;
  int id_;
};

/// The base to derive from. `Self` lists its members in their order:
///
///     class Flavour : public EnumerationOf<Flavour> {
///      public:
///       using EnumerationOf::EnumerationOf;
///       static const Flavour Lemon;
///       static std::vector<const Flavour*> Members() { return {&Lemon}; }
///     };
template <class Self>
class EnumerationOf : public Enumeration {
 public:
  explicit EnumerationOf(int id = 0, std::string name = {}) : Enumeration(id, std::move(name)) {}

  static const EnumerationType& StaticType() {
    static const EnumerationType type = [] {
      const auto members = Self::Members();
      return EnumerationType{engine::ContentName(engine::TypeName<Self>()), {members.begin(), members.end()}};
    }();
    return type;
  }
  const EnumerationType& Type() const override { return StaticType(); }
};

// Marks for an editor: draw the field as a picker over the members, or as a popup list.
struct EnumerationAttribute {};
struct EnumPopupAttribute {};

}  // namespace KVX_Framework

/// Stored as {"id": 2}; content may also give the bare number, or a member's name.
template <std::derived_from<KVX_Framework::Enumeration> T>
struct engine::Codec<T> : engine::PlainCodec<T> {
  static void Read(const engine::Reader& in, T& value) {
    if (in.IsText()) {
      const T* member = T::template GetMemberByName<T>(in.Text());
      if (!member) in.Expected("a member of " + T::StaticType().fullName);
      value = *member;
    } else if (const auto id = in.IsObject() ? in.Find("id") : in) {
      value = T(engine::Read<int>(*id));
    }
  }
  static void Write(const engine::Writer& out, const T& value) {
    out.BeginObject();
    out.Member("id").Integer(value.ID());
  }
};

template <std::derived_from<KVX_Framework::Enumeration> T>
struct std::hash<T> {
  std::size_t operator()(const T& value) const { return static_cast<std::size_t>(value.GetHashCode()); }
};
