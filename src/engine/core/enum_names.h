#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

namespace detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 50;

/// The compiler spells a member as "Type::Name", and any other value as "(Type)7".
template <auto Value>
constexpr const char* SpellValue() {
  return __PRETTY_FUNCTION__;
}

/// The member's name in what `SpellValue` gave; empty when the value is no member.
std::string_view MemberNameIn(std::string_view spelling);

template <class E, int... Index>
std::vector<EnumMember<E>> FindMembers(std::integer_sequence<int, Index...>) {
  static constexpr const char* kSpellings[] = {SpellValue<static_cast<E>(kLowestEnumValue + Index)>()...};
  std::vector<EnumMember<E>> members;
  for (int index = 0; index < kEnumValueCount; ++index) {
    const auto name = MemberNameIn(kSpellings[index]);
    if (!name.empty()) members.push_back({static_cast<E>(kLowestEnumValue + index), name});
  }
  return members;
}

}  // namespace detail

/// The members of an `enum class`, by rising value. Those from -1 to 48 are found unaided; an enumeration
/// with other values lists all its members in a function beside it: `std::vector<EnumMember<E>>
/// ListMembers(E)`.
template <class E>
const std::vector<EnumMember<E>>& EnumMembers() {
  static const std::vector<EnumMember<E>> members = [] {
    if constexpr (requires { ListMembers(E{}); }) {
      return ListMembers(E{});
    } else {
      return detail::FindMembers<E>(std::make_integer_sequence<int, detail::kEnumValueCount>{});
    }
  }();
  return members;
}

/// The member's name, or the number of a value that is no member.
template <class E>
std::string EnumName(E value) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& member : EnumMembers<E>()) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
