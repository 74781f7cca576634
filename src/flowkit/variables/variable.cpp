#include "flowkit/variables/variable.h"

#include <fmt/format.h>

namespace Flowkit {
namespace {

std::invalid_argument NoPlainValue(const Variable& variable) {
  return std::invalid_argument(fmt::format("the variable \"{}\" holds no plain value", variable.key));
}

}  // namespace

void Variable::Describe(engine::Type<Variable>& type) {
  type.Field("scope", &Variable::scope).Field("key", &Variable::key);
}

Value Variable::GetAnyValue() const { throw NoPlainValue(*this); }

void Variable::SetAnyValue(const Value&) { throw NoPlainValue(*this); }

}  // namespace Flowkit
