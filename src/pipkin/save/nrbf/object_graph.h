#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

/// The published MS-NRBF record format, as far as the save file uses it: classes of one library, plain arrays
/// of them, texts and four primitives.
namespace Pipkin::nrbf {

/// The bytes are cut short, damaged, or hold something that was not expected.
struct BadStream : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class MemberKind { Boolean, Int32, Single, DateTime, String, Class };

struct ClassLayout {
  struct Member {
    std::string_view name;
    MemberKind kind;
    /// For `Class`.
    std::string_view className;
  };

  std::string_view name;
  std::vector<Member> members;
};

struct Library {
  std::string_view name;
  std::vector<const ClassLayout*> classes;
};

struct Reference {
  int id = 0;
};

/// In the order of `MemberKind`.
using Value = std::variant<bool, int, float, engine::DateTime, std::string, Reference>;

struct Instance {
  const ClassLayout* layout = nullptr;
  /// One for each member, of its kind.
  std::vector<Value> values;

  const Value& At(std::string_view member) const;

  template <class T>
  const T& Get(std::string_view member) const {
    return std::get<T>(At(member));
  }
};

struct Array {
  const ClassLayout* layout = nullptr;
  std::vector<Reference> items;
};

struct ObjectGraph {
  Reference root;
  /// By their ids, which are positive.
  std::map<int, std::variant<Instance, Array>> objects;

  // Both throw `BadStream` unless the reference leads to just that.
  const Instance& InstanceAt(Reference reference, const ClassLayout& layout) const;
  const Array& ArrayAt(Reference reference, const ClassLayout& itemLayout) const;
};

std::string Write(const ObjectGraph& graph, const Library& library);

/// Accepts only the classes of `library`, exactly as they are laid out there. Throws `BadStream`.
ObjectGraph Read(std::string_view bytes, const Library& library);

}  // namespace Pipkin::nrbf
