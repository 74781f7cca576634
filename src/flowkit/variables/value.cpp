/*
 * Converts, calculates with, compares and stores values that hold one of several types. The
 * left-hand value sets the type: Apply and Compare first bring the operand to it through
 * ConvertLike, and what cannot be converted throws std::invalid_argument. Results keep that type
 * as well. The codec stores only the held value, so reading has to infer a type from the data.
 */
#include "flowkit/variables/value.h"

#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "flowkit/variables/date_text.h"

namespace Flowkit {
namespace {

using std::holds_alternative;

// A bool does not count as a number, so it neither converts to one nor takes part in arithmetic.
std::optional<double> NumberIn(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return *whole;
  if (const float* real = std::get_if<float>(&value)) return *real;
  return std::nullopt;
}

// Saturates for an int, so a sum beyond its range stops at the limit instead of overflowing.
Value NumberLike(const Value& model, double number) {
  if (holds_alternative<int>(model)) return engine::SaturatingCast<int>(number);
  return static_cast<float>(number);
}

double Calculate(double value, SetOperator setOperator, double operand) {
  using enum SetOperator;
  switch (setOperator) {
    case Negate:
      // Negates the operand, not the current value: "=!" with 5 gives -5 whatever was there
      // before.
      return -operand;
    case Add:
      return value + operand;
    case Subtract:
      return value - operand;
    case Multiply:
      return value * operand;
    case Divide:
      if (operand == 0) throw std::invalid_argument("division by zero");
      return value / operand;
    default:
      return operand;
  }
}

}  // namespace

std::string ValueText(const Value& value) {
  return std::visit([](const auto& held) { return engine::ToText(held); }, value);
}

// Text takes any type, and numbers convert between int and float, but text never becomes a number:
// an int model with "7" throws. A date is read from the value's text, so the int -3 means now.
Value ConvertLike(const Value& model, const Value& value) {
  if (model.index() == value.index()) return value;
  if (holds_alternative<std::string>(model)) return ValueText(value);
  if (NumberIn(model) && NumberIn(value)) return NumberLike(model, *NumberIn(value));
  if (holds_alternative<engine::DateTime>(model)) {
    if (const auto date = DateText::Read(ValueText(value))) return *date;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is of the wrong type", ValueText(value)));
}

Value Apply(const Value& value, SetOperator setOperator, const Value& operand) {
  // Converted before the operator is looked at, so an int value loses the operand's fraction
  // before the calculation, and a wrong type throws for every operator.
  Value other = ConvertLike(value, operand);
  if (setOperator == SetOperator::Assign) return other;
  if (NumberIn(value)) return NumberLike(value, Calculate(*NumberIn(value), setOperator, *NumberIn(other)));
  if (setOperator == SetOperator::Negate && holds_alternative<bool>(value)) return !std::get<bool>(other);
  // Text takes any operand here: "Tea" += 7 gives "Tea7".
  if (setOperator == SetOperator::Add && holds_alternative<std::string>(value))
    return ValueText(value) + ValueText(other);
  throw std::invalid_argument(
      fmt::format("{} does not work on \"{}\"", Symbol(setOperator), ValueText(value)));
}

bool Compare(const Value& value, CompareOperator compareOperator, const Value& operand) {
  // Both sides now hold the same type, so contents are compared and not the variant's indices.
  // Text goes by characters: the text "10" against the int 9 compares "10" with "9" and is less.
  const auto order = value <=> ConvertLike(value, operand);
  // Must follow the order of CompareOperator, as the table of symbols below does. A NaN is
  // unordered, so only the second outcome is true for it.
  const bool outcomes[] = {order == 0, order != 0, (order < 0), (order > 0), order <= 0, order >= 0};
  return std::to_array(outcomes).at(static_cast<int>(compareOperator));
}

std::string_view Symbol(SetOperator setOperator) {
  // Indexed by the enumerator's number, so a new operator needs its symbol at the same place; at()
  // throws for a number beyond the table.
  return std::array{"=", "=!", "+=", "-=", "*=", "/="}.at(static_cast<int>(setOperator));
}

std::string_view Symbol(CompareOperator compareOperator) {
  return std::array{"==", "!=", "<", ">", "<=", ">="}.at(static_cast<int>(compareOperator));
}

}  // namespace Flowkit

namespace engine {

// Yields only a bool, a text, an int or a float, never a date. A float saved as 3 comes back as an
// int; ConvertLike with a float model restores it.
void Codec<Flowkit::Value>::Read(const Reader& in, Flowkit::Value& value) {
  if (in.IsBool()) {
    value = in.Bool();
  } else if (!in.IsNumber()) {
    // Must be ahead of the number branches, which take for granted that there is a number to read.
    value = in.Text();
  } else if (const int whole = SaturatingCast<int>(in.Number()); whole == in.Number()) {
    // Only a number that survives the cast unchanged is an int. 2.5 does not, nor does 3000000000,
    // which saturates, so both become floats.
    value = whole;
  } else {
    value = static_cast<float>(in.Number());
  }
}

void Codec<Flowkit::Value>::Write(const Writer& out, const Flowkit::Value& value) {
  std::visit([&out]<class T>(const T& held) { Codec<T>::Write(out, held); }, value);
}

}  // namespace engine
