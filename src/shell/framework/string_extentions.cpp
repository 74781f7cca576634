#include "shell/framework/string_extentions.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>

#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

namespace VantorFramework::StringExtentions {
namespace {

constexpr std::size_t kLongestMaskText = 30;
constexpr std::size_t kMaskBits = 32;

using BigNumber = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

template <class Item>
std::string ListText(const std::vector<Item>& items) {
  return items.empty() ? "List: { }" : "List: { " + engine::Join(items, " , ") + " }";
}

BigNumber PowerOfTwo(int exponent) {
  BigNumber power(BN_new(), BN_free);
  if (!power || !BN_set_bit(power.get(), exponent)) {
    throw std::out_of_range(fmt::format("2 cannot be raised to the power of {}", exponent));
  }
  return power;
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
  const BigNumber sum(BN_new(), BN_free);
  if (!sum) throw std::bad_alloc();
  for (const int value : list) {
    if (!BN_add(sum.get(), sum.get(), PowerOfTwo(value).get())) throw std::bad_alloc();
  }
  const auto release = [](char* text) { OPENSSL_free(text); };
  const std::unique_ptr<char, decltype(release)> digits(BN_bn2dec(sum.get()));
  if (!digits) throw std::bad_alloc();
  return digits.get();
}

}  // namespace VantorFramework::StringExtentions
