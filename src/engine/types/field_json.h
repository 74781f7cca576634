#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/types/type.h"

namespace engine {

/// A JSON text taken apart, for code that walks it with a `Reader` or builds it with a `Writer`.
class JsonDocument {
 public:
  JsonDocument();
  /// Throws `JsonError`.
  explicit JsonDocument(std::string_view text);

  Reader Read() const { return Reader(*json_); }
  Writer Write() { return Writer(*json_); }
  std::string ToString(bool pretty = false) const { return PrintJson(*json_, pretty); }

 private:
  std::shared_ptr<Json> json_;
};

/// The described fields of `value`, in their order.
template <class V>
std::string ToJson(const V& value, bool pretty = false) {
  JsonDocument document;
  Codec<V>::Write(document.Write(), value);
  return document.ToString(pretty);
}

/// Missing and null members keep what `value` holds, and unknown ones are ignored. Throws `JsonError`, after
/// which `value` may be partly overwritten.
template <class V>
void FromJsonOverwrite(std::string_view text, V& value) {
  Codec<V>::Read(JsonDocument(text).Read(), value);
}

/// Missing and null members keep their defaults, and unknown ones are ignored. Throws `JsonError`.
template <class V>
V FromJson(std::string_view text) {
  V value{};
  FromJsonOverwrite(text, value);
  return value;
}

}  // namespace engine
