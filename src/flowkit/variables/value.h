#pragma once

#include <string>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/types/library_codecs.h"

namespace Flowkit {

/// What commands can store in a variable or compare it with.
using Value = std::variant<bool, int, float, std::string, engine::DateTime>;

enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };
enum class CompareOperator {
  Equals,
  NotEquals,
  LessThan,
  GreaterThan,
  LessThanOrEquals,
  GreaterThanOrEquals
};

std::string ValueText(const Value& value);

/// `value` as the type that `model` has. Numbers stand for each other, anything has a text, and a text may be
/// a date (date_text.h); for the rest it throws `std::invalid_argument`.
Value ConvertLike(const Value& model, const Value& value);

template <class T>
T ValueAs(const Value& value) {
  return std::get<T>(ConvertLike(T{}, value));
}

// Both take `operand` as the type of `value`. Numbers have every operator, bools `Negate` and texts `Add`;
// any other, or a division by zero, throws `std::invalid_argument`.
Value Apply(const Value& value, SetOperator setOperator, const Value& operand);
bool Compare(const Value& value, CompareOperator compareOperator, const Value& operand);

std::string_view Symbol(SetOperator setOperator);
std::string_view Symbol(CompareOperator compareOperator);

}  // namespace Flowkit

template <>
struct engine::Codec<Flowkit::Value> : PlainCodec<Flowkit::Value> {
  static void Read(const Reader& in, Flowkit::Value& value);
  static void Write(const Writer& out, const Flowkit::Value& value);
};
