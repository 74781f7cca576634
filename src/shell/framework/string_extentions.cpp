#include "shell/framework/string_extentions.h"

#include <cstdint>

#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

namespace VantorFramework::StringExtentions {
namespace {

constexpr std::size_t kLongestMaskText = 30;
constexpr std::size_t kMaskBits = 32;

/// A number of any size, as 32-bit words, the lowest first.
using Words = std::vector<std::uint32_t>;

template <class Item>
std::string ListText(const std::vector<Item>& items) {
  return items.empty() ? "List: { }" : "List: { " + engine::Join(items, " , ") + " }";
}

void AddPowerOfTwo(Words& number, int exponent) {
  if (exponent < 0) throw std::out_of_range(fmt::format("2 cannot be raised to the power of {}", exponent));
  std::size_t word = std::size_t(exponent) / 32;
  if (number.size() <= word) number.resize(word + 1);
  std::uint64_t carry = std::uint64_t(1) << exponent % 32;
  for (; carry != 0 && word < number.size(); ++word) {
    carry += number[word];
    number[word] = std::uint32_t(carry);
    carry >>= 32;
  }
  if (carry != 0) number.push_back(std::uint32_t(carry));
}

/// Nine digits at a time, by long division from the highest word.
std::string Decimal(Words number) {
  constexpr std::uint32_t kNineDigits = 1'000'000'000;
  std::string digits;
  while (!number.empty()) {
    std::uint64_t rest = 0;
    for (auto word = number.rbegin(); word != number.rend(); ++word) {
      const std::uint64_t part = rest << 32 | *word;
      *word = std::uint32_t(part / kNineDigits);
      rest = part % kNineDigits;
    }
    while (!number.empty() && number.back() == 0) number.pop_back();
    digits.insert(0, number.empty() ? fmt::format("{}", rest) : fmt::format("{:09}", rest));
  }
  return digits.empty() ? "0" : digits;
}

}  // namespace

std::string SetColor(std::string_view inputText, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, inputText);
}

std::string SetColor(std::string_view inputText, engine::Color color) {
  return SetColor(inputText, "#" + color.ToHex());
}

std::string ExtededToString(const std::vector<int>& list) { return ListText(list); }

std::string ExtendedToString(const std::vector<engine::RaycastResult>& raycastResults) {
  std::vector<std::string> items;
  items.reserve(raycastResults.size());
  for (const engine::RaycastResult& result : raycastResults)
    items.push_back("gameobject: " + result.object->Name());
  return ListText(items);
}

std::string ExtendedToString(const std::vector<engine::Vec2Int>& vector2DArray) {
  std::string text = "ArrayVector2: {";
  for (const engine::Vec2Int& vector : vector2DArray) text += fmt::format("({},{})", vector.x, vector.y);
  return text + "}";
}

std::string MaskToString(int inputValue, const std::vector<std::string>& maskOptions) {
  if (inputValue == 0) return "Nothing";
  if (inputValue == -1) return "Everything";
  std::vector<std::string_view> chosen;
  for (std::size_t i = 0; i < maskOptions.size(); ++i) {
    if (unsigned(inputValue) >> (i % kMaskBits) & 1) chosen.push_back(maskOptions[i]);
  }
  const std::string text = engine::Join(chosen, ", ");
  return engine::ToUtf32(text).size() > kLongestMaskText ? "Mixed..." : text;
}

std::string SumValues(const std::vector<int>& list) {
  Words sum;
  for (const int value : list) AddPowerOfTwo(sum, value);
  return Decimal(std::move(sum));
}

}  // namespace VantorFramework::StringExtentions
