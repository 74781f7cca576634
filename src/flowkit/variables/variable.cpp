/*
 * Maps between a variable's stored key and the name authors read, and refuses plain values by
 * default. Save variables go through the shared save link.
 */
#include "flowkit/variables/variable.h"

#include <fmt/format.h>

#include "engine/core/guid.h"
#include "engine/core/log.h"

namespace Flowkit {
namespace {

std::invalid_argument NoPlainValue(const Variable& variable) {
  return std::invalid_argument(fmt::format("the variable \"{}\" holds no plain value", variable.key));
}

}  // namespace

void Variable::Describe(engine::Type<Variable>& type) {
  type.Field("scope", &Variable::scope).Field("key", &Variable::key);
}

std::string Variable::Key() const {
  // A key that is no GUID comes back as it stands, without a lookup.
  if (!IsLinked() || !engine::Guid::TryParse(key)) return key;
  const auto path = saveLink->PathOf(key);
  if (!path) engine::LogError("Flowkit: Unable to get Save manager Variable: " + key);
  return path.value_or("");
}

void Variable::SetKey(const std::string& text) {
  // Only a text with a colon is looked up, and only once a save link is set; the scope plays no
  // part.
  const auto id = saveLink && text.find(':') != text.npos ? saveLink->IdOf(text) : text;
  if (!id) throw std::invalid_argument(fmt::format("there is no save variable \"{}\"", text));
  key = *id;
}

bool Variable::AnswersTo(std::string_view name) const {
  // An id without a path gives an empty optional, which equals no name.
  return key == name || (IsLinked() && saveLink->PathOf(key) == name);
}

Value Variable::GetAnyValue() const { throw NoPlainValue(*this); }

void Variable::SetAnyValue(const Value&) { throw NoPlainValue(*this); }

}  // namespace Flowkit
