/*
 * Small helpers for searching, joining and trimming the lists of activities and of their ids.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

class NActivityData;

using ActivityIds = std::vector<int>;
using ActivityList = std::vector<engine::Ref<NActivityData>>;

inline bool Holds(const ActivityIds& ids, int id) { return std::ranges::count(ids, id) > 0; }

inline bool Holds(const ActivityList& activities, engine::Ref<NActivityData> activity) {
  return std::find(activities.begin(), activities.end(), activity) != activities.end();
}

template <class Item>
void Append(std::vector<Item>& list, const std::vector<Item>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

/* Removes one match and keeps the order: taking 4 from 4, 7, 4 leaves 7, 4. A missing item changes
   nothing. */
template <class Item>
void EraseFirst(std::vector<Item>& list, const Item& item) {
  if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) list.erase(found);
}
