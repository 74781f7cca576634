/*
 * Gives checked access to a parsed JSON document through light views that point into it. Each step
 * down to a member or an item makes a new `Reader` with the same resolver and one more link in a
 * chain of places. The chain becomes text only when something fails, and every failure here ends
 * in `Fail`, which picks the type of the exception. Whether a resolver is present also decides how
 * strictly numbers and texts are told apart.
 */
#include "engine/types/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> NumberInText(const Json& json) {
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number: "12" passes, while "12x", " 12" and an empty text do not.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

Reader::Reader(const Json& json, std::string place, ReferenceResolver* resolver)
    : json_(&json),
      place_(std::make_shared<const Step>(Step{.start = std::move(place)})),
      resolver_(resolver) {}

bool Reader::IsNull() const { return json_->is_null(); }
bool Reader::IsBool() const { return json_->is_boolean(); }
bool Reader::IsNumber() const { return json_->is_number(); }
bool Reader::IsText() const { return json_->is_string(); }
bool Reader::IsArray() const { return json_->is_array(); }
bool Reader::IsObject() const { return json_->is_object(); }

bool Reader::Bool() const {
  if (!IsBool()) Expected("true or false");
  return json_->get<bool>();
}

// Outside content, the text "12" gives 12 and the number 2.9 is cut to 2. In content both fail,
// and so does 2.0.
std::int64_t Reader::Integer() const {
  if (json_->is_number_integer()) return json_->get<std::int64_t>();
  if (!IsContent()) {
    if (const auto number = NumberInText<std::int64_t>(*json_)) return *number;
    // Lies below the largest `std::int64_t`, about 9.22e18, because casting a double beyond that
    // range is undefined.
    constexpr double kLimit = 9e18;
    if (IsNumber() && std::abs(Number()) < kLimit) return static_cast<std::int64_t>(Number());
  }
  Expected("a whole number");
}

double Reader::Number() const {
  if (IsNumber()) return json_->get<double>();
  const auto number = IsContent() ? std::nullopt : NumberInText<double>(*json_);
  if (!number) Expected("a number");
  return *number;
}

std::string Reader::Text() const {
  if (IsText()) return json_->get<std::string>();
  if (IsContent() || !(IsNumber() || IsBool())) Expected("a text");
  // Outside content, the number 5 reads as "5" and true as "true"; null, lists and objects have
  // failed above.
  return PrintJson(*json_);
}

std::vector<Reader> Reader::Items() const {
  if (!IsArray()) Expected("a list");
  std::vector<Reader> items;
  // The size before the push is the index of this item, counted from 0.
  for (const Json& item : *json_) items.push_back(Inner(item, {}, items.size()));
  return items;
}

std::vector<std::pair<std::string, Reader>> Reader::Members() const {
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string, Reader>> members;
  for (const auto& [name, value] : json_->get_ref<const Json::object_t&>()) {
    members.emplace_back(name, Inner(value, name));
  }
  return members;
}

std::optional<Reader> Reader::Find(std::string_view member) const {
  if (!IsObject()) Expected("an object");
  for (const auto& [name, value] : json_->get_ref<const Json::object_t&>()) {
    // Passes the document's own `name`, not `member`: the step keeps only a view, and the argument
    // may be a temporary, as in `Codec<Mat4>::Read`.
    if (name == member) return Inner(value, name);
  }
  return std::nullopt;
}

Reader Reader::Member(std::string_view member) const {
  auto found = Find(member);
  if (!found) Fail(fmt::format("\"{}\" is missing", member));
  return *std::move(found);
}

void Reader::AllowOnly(std::initializer_list<std::string_view> members) const {
  for (const auto& [name, value] : Members()) {
    // Names with a '$' are left to the format itself, such as the "$type" that `ChooseType` reads.
    if (name.starts_with('$') || std::ranges::count(members, name) > 0) continue;
    Fail(fmt::format("unknown member \"{}\"; expected one of {}", name, fmt::join(members, ", ")));
  }
}

void Reader::Fail(std::string_view problem) const {
  const std::string whole = Place();
  // A failure at the root of a file has a place like "config/Wipe.json: ", whose ending is cut
  // because the message adds its own.
  const std::string_view place =
      whole.ends_with(": ") ? std::string_view(whole).substr(0, whole.size() - 2) : std::string_view(whole);
  const auto message = place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem);
  if (IsContent()) throw ContentError(message);
  throw JsonError(message);
}

// For the number 5 where a text is wanted, content reports "found 5" and other data "found
// number".
void Reader::Expected(std::string_view what) const {
  // Received data may hold secrets, so only content is quoted.
  const std::string found = IsContent() && json_->is_primitive() ? PrintJson(*json_) : json_->type_name();
  Fail(fmt::format("expected {}, found {}", what, found));
}

Reader Reader::Inner(const Json& json, std::string_view member, std::optional<std::size_t> item) const {
  Reader inner = *this;
  inner.json_ = &json;
  // The new step shares ownership of the outer ones, so a reader may outlive the one it came from,
  // though not the document.
  inner.place_ = std::make_shared<const Step>(Step{.outer = place_, .member = member, .item = item});
  return inner;
}

/// Such as "config/Wipe.json: textures._Tex" or "children[2].name".
std::string Reader::Place() const {
  std::vector<const Step*> steps;
  // Collects the steps from the innermost outwards; the loop below then runs backwards to print
  // from the root.
  for (const Step* step = place_.get(); step; step = step->outer.get()) steps.push_back(step);
  std::string place;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!(*step)->outer) {
      place = (*step)->start;
    } else if ((*step)->item) {
      place += fmt::format("[{}]", *(*step)->item);
    } else {
      // No dot follows an empty start or the blank after a file name, which gives
      // "config/Wipe.json: textures" and then "textures._Tex".
      if (!place.empty() && !place.ends_with(' ')) place += '.';
      place += (*step)->member;
    }
  }
  return place;
}

}  // namespace engine
