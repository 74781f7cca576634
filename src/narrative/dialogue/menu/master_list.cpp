/*
 * Registers the authored fields of store menu options and finds an option by its catalogue index.
 */
#include "narrative/dialogue/menu/master_list.h"

void ListContainer::Describe(engine::Type<ListContainer>& type) {
  using Self = ListContainer;
  type.Field("itemIds", &Self::itemIds)
      .Field("text", &Self::text)
      .Field("description", &Self::description)
      .Field("block", &Self::block)
      .Field("hideIfVisited", &Self::hideIfVisited)
      .Field("interactable", &Self::interactable)
      .Field("hideThisOption", &Self::hideThisOption)
      .Field("setMenuDialog", &Self::setMenuDialog)
      .Field("dialogPrefab", &Self::dialogPrefab)
      .Field("showIfUnlocked", &Self::showIfUnlocked);
}

void MasterList::Describe(engine::Type<MasterList>& type) {
  type.Field("arrayOptions", &MasterList::arrayOptions);
}

int MasterList::getIndex(int id) const {
  // The search runs from the back, so the last of several equal ids wins: the ids 4, 7, 4 give
  // position 2 for id 4. Without a match the index runs down to -1, which is also where an empty
  // list starts.
  int index = static_cast<int>(arrayOptions.size()) - 1;
  while (index >= 0 && arrayOptions[index].itemIds != id) --index;
  return index;
}
