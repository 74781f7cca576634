#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/types/json.h"

namespace engine {

class Reader;
class TypeInfo;

/// Knows what the references in one content file stand for.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;

  /// The object of the wanted type that `reference` names. Fails at `place` when there is none.
  virtual Ref<Object> Resolve(std::string_view reference, const TypeInfo& wanted, const Reader& place) = 0;

  /// An asset that is written out at `place` instead of in a file of its own.
  virtual Ref<Object> MakeInline(const TypeInfo& wanted, const Reader& place) = 0;
};

/// One value in a JSON document, which knows its own place for error messages. The document must outlive it.
///
/// With a resolver it reads content, strictly, and fails with `ContentError`. Without one it reads stored or
/// received data, lets numbers and texts stand for each other, and fails with `JsonError`.
class Reader {
 public:
  explicit Reader(const Json& json, std::string place = {}, ReferenceResolver* resolver = nullptr);

  bool IsContent() const { return resolver_ != nullptr; }
  ReferenceResolver& Resolver() const { return *resolver_; }
  const Json& Raw() const { return *json_; }

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsArray() const;
  bool IsObject() const;

  // Each of these fails when the value is of another kind.
  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  std::string Text() const;
  std::vector<Reader> Items() const;
  std::vector<std::pair<std::string, Reader>> Members() const;
  std::optional<Reader> Find(std::string_view member) const;
  Reader Member(std::string_view member) const;

  /// Fails when the object has a member that is not listed.
  void AllowOnly(std::initializer_list<std::string_view> members) const;

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Expected(std::string_view what) const;

 private:
  /// A step from the place of the value that holds this one. The text of a place is made only for a
  /// message, since most reading never fails.
  struct Step {
    std::shared_ptr<const Step> outer;
    std::string start;                ///< Only in the first, which has no `outer`.
    std::string_view member;          ///< A member's name, in the document; or else
    std::optional<std::size_t> item;  ///< the index in a list.
  };

  Reader Inner(const Json& json, std::string_view member, std::optional<std::size_t> item = {}) const;
  std::string Place() const;

  const Json* json_;
  std::shared_ptr<const Step> place_;
  ReferenceResolver* resolver_;
};

}  // namespace engine
