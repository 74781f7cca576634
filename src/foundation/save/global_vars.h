/*
 * Keeps named values of arbitrary types in memory, each beside a function that can turn it into
 * text. The setter is where the type is known, so it picks that function; later readers need only
 * the name. Typed reads must ask for the very type that was stored.
 */
#pragma once

#include <any>
#include <map>

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "foundation/save/persistent_type_data.h"

namespace Glimmerbark::VeziRivezurev {

/// The part of `SaveManager` that is never saved: named values of any type, which last for this run.
class GlobalVars {
 public:
  template <class T>
  static void SetGlobalVar(std::string_view name, const T& var) {
    // Setting a name again replaces both value and text function, so its type may change.
    Put(name, {Saved<T>(var), &TextOf<Saved<T>>});
  }

  /// Throws `InvalidCastError` when the name holds a value of another type.
  template <class T>
  static Saved<T> GetGlobalVar(std::string_view name, const T& fallback) {
    const Entry* entry = Find(name);
    if (!entry) return fallback;
    // any_cast does not convert: a value set as the int 3 and read with a fallback of 0.0 throws.
    if (const auto* value = std::any_cast<Saved<T>>(&entry->value)) return *value;
    throw InvalidCastError(fmt::format("The global value \"{}\" has another type", name));
  }

  static bool ExistVar(std::string_view name) { return Find(name) != nullptr; }
  static std::optional<std::string> GetStringGlobalVar(std::string_view name);
  static const std::type_info* GetGlobalType(std::string_view name);

 private:
  struct Entry {
    std::any value;
    std::string (*toText)(const std::any&);
  };

  template <class T>
  static std::string TextOf(const std::any& value) {
    if constexpr (fmt::is_formattable<T>::value || requires(T held) { held.ToString(); }) {
      return engine::ToText(std::any_cast<const T&>(value));
    } else {
      // A type with no text form is shown by its type name instead.
      return std::string(engine::TypeName<T>());
    }
  }

  static std::map<std::string, Entry, std::less<>>& Table();
  static void Put(std::string_view name, Entry entry) { Table()[std::string(name)] = std::move(entry); }
  static const Entry* Find(std::string_view name);
};

}  // namespace Glimmerbark::VeziRivezurev
