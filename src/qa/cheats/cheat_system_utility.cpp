/*
 * Keeps the process-wide list of cheat classes and searches it by GUID or by C++ name. A new entry
 * has only its names at first; the registering template then has the class's own Declare fill it.
 */
#include "qa/cheats/cheat_system_utility.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace {

template <class Items>
const typename Items::value_type* FindByGuid(const Items& items, std::string_view guid) {
  for (const auto& item : items) {
    if (engine::EqualsIgnoreCase(item.attribute.GUID, guid)) return &item;
  }
  return nullptr;
}

}  // namespace

const CheatClass* CheatSystemUtility::GetClassByGuid(std::string_view guid) {
  return FindByGuid(classes_, guid);
}

const CheatMethod* CheatSystemUtility::GetMethodInfoByGuid(const CheatClass& cheatClass,
                                                           std::string_view guid) {
  return FindByGuid(cheatClass.methods, guid);
}

CheatClass* CheatSystemUtility::Add(std::string_view cppName) {
  if (std::ranges::count(classes_, cppName, &CheatClass::cppName) > 0) return nullptr;
  // The short name is the last part: "Game::MyCheats" gives "MyCheats". A std::list does not move
  // its elements, so pointers handed out earlier survive this insertion.
  return &classes_.emplace_back(
      CheatClass{.name = engine::Split(cppName, "::").back(), .cppName = std::string(cppName)});
}

void CheatSystemUtility::Remove(std::string_view cppName) {
  classes_.remove_if([&](const CheatClass& cheatClass) { return cheatClass.cppName == cppName; });
}
