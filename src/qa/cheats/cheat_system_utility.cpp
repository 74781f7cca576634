#include "qa/cheats/cheat_system_utility.h"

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

CheatClass& CheatSystemUtility::Add(std::string_view cppName) {
  return classes_.emplace_back(CheatClass{engine::Split(cppName, "::").back()});
}
