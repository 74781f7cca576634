#include "meta/furniture/room_resident.h"

#include "engine/prelude.h"
#include "meta/chapters/chapter_data.h"
#include "meta/furniture/chapters_object_controller.h"

using Inventory = ChaptersObjectController;

void RoomResident::Describe(engine::Type<RoomResident>& type) {
  type.Field("movesOnTo", &RoomResident::movesOnTo);
}

void RoomResident::OnStart() {
  Inventory::OnWorldChunkUnlocked.Add(this, &RoomResident::OnWorldChunkUnlocked);
  if (Inventory::Instance && Inventory::Instance->IsDataLoaded()) return StayOrMoveOn();
  Inventory::OnDataLoaded.Add(this, &RoomResident::StayOrMoveOn);
}

void RoomResident::OnWorldChunkUnlocked(const std::string&) { StayOrMoveOn(); }

void RoomResident::StayOrMoveOn() {
  Inventory::OnDataLoaded.RemoveAllOf(this);
  const bool movedOn = std::ranges::any_of(
      movesOnTo, [](auto room) { return Inventory::Instance->IsWorldChunkUnlocked(room->ChapterID); });
  if (movedOn) GetObject().SetActive(false);
}
