#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "qa/cheats/cheat_class.h"

/// The base of a class whose static functions are cheats. It declares them, and `qa_types.cpp` registers it:
///
///     struct CoinCheats : CheatDefinition {
///       static void Declare(CheatDeclaration<CoinCheats>& cheats) {
///         cheats.Class({"<guid>", "Coins"})
///             .Method("Give", &Give, {"<guid>", "Gives coins"}, {{"amount", 100}, {"quietly"}});
///       }
///       static void Give(int amount, bool quietly);
///     };
///
///     CheatSystemUtility::Register<CoinCheats>();
class CheatDefinition {
 public:
  // Defined in qa/server/cheat_response.h.
  struct CheatResponse;
  struct CheatResponseParser;
  struct jsonMSG;
};

namespace cheat_detail {

/// A missing argument gives the type's own default. A number may widen; nothing else converts.
template <class Parameter>
Parameter ArgumentAs(const std::optional<CheatValue>& argument) {
  if (!argument) return {};
  const auto convert = []<class Given>(const Given& value) -> Parameter {
    constexpr bool kWidens = (std::is_same_v<Given, int> && std::is_floating_point_v<Parameter>) ||
                             (std::is_same_v<Given, float> && std::is_same_v<Parameter, double>);
    if constexpr (std::is_same_v<Given, Parameter> || kWidens) return Parameter(value);
    throw std::invalid_argument("A cheat was given an argument of the wrong type");
  };
  return std::visit(convert, *argument);
}

template <class... Parameters, std::size_t... Index>
void Call(void (*function)(Parameters...), const CheatArguments& arguments, std::index_sequence<Index...>) {
  if (arguments.size() != sizeof...(Parameters)) {
    throw std::invalid_argument("A cheat was given the wrong number of arguments");
  }
  function(ArgumentAs<std::remove_cvref_t<Parameters>>(arguments[Index])...);
}

}  // namespace cheat_detail

/// What `T::Declare` fills in. Since it names `T`, no class can pass its base's cheats off as its own.
template <class T>
class CheatDeclaration {
 public:
  explicit CheatDeclaration(CheatClass& declared) : declared_(declared) {}

  CheatDeclaration& Class(CheatClassAttribute attribute) {
    declared_.attribute = std::move(attribute);
    return *this;
  }

  /// `parameters` has each one's name, and its default if it has one; the types come from `function`.
  template <class... Parameters>
  CheatDeclaration& Method(std::string name, void (*function)(Parameters...), CheatMethodAttribute attribute,
                           std::vector<CheatParameter> parameters = {}) {
    if (parameters.size() != sizeof...(Parameters))
      throw std::logic_error(name + " must name each parameter");
    using Glimmerbark::VeziRivezurev::PersistentTypeData;
    [[maybe_unused]] auto next = parameters.begin();
    ((next++->type = PersistentTypeData::GetEnumFromType<std::remove_cvref_t<Parameters>>()), ...);
    const auto call = [function](const CheatArguments& arguments) {
      cheat_detail::Call(function, arguments, std::index_sequence_for<Parameters...>());
    };
    declared_.methods.push_back({std::move(name), std::move(attribute), std::move(parameters), call});
    return *this;
  }

 private:
  CheatClass& declared_;
};
