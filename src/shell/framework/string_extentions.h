#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
struct RaycastResult;
}

namespace VantorFramework::StringExtentions {

/// Wraps the text in a colour tag, which labels and the log both understand.
std::string SetColor(std::string_view inputText, std::string_view color);
std::string SetColor(std::string_view inputText, engine::Color color);

/// "List: { 1 , 2 }"
std::string ExtededToString(const std::vector<int>& list);
/// "List: { gameobject: Play , gameobject: Panel }"
std::string ExtendedToString(const std::vector<engine::RaycastResult>& raycastResults);
/// "ArrayVector2: {(1,2)(3,4)}"
std::string ExtendedToString(const std::vector<engine::Vec2Int>& vector2DArray);

/// The options whose bits are set; "Nothing", "Everything", or "Mixed..." when they are too many to list.
std::string MaskToString(int inputValue, const std::vector<std::string>& maskOptions);

/// The sum of 2 to the power of each value, in as many decimal digits as it takes. A negative value throws
/// `std::out_of_range`.
std::string SumValues(const std::vector<int>& list);

}  // namespace VantorFramework::StringExtentions
