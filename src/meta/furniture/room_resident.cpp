/*
 * Repeats one check, when the save is ready and again at each room unlock, and deactivates the
 * character's object as soon as a room in movesOnTo is open. With an empty list the character
 * stays.
 */
#include "meta/furniture/room_resident.h"

#include "engine/prelude.h"
#include "meta/chapters/chapter_data.h"
#include "meta/furniture/chapters_object_controller.h"

/// What knows which rooms are open.
using Rooms = ChaptersObjectController;

void RoomResident::Describe(engine::Type<RoomResident>& type) {
  type.Field("movesOnTo", &RoomResident::movesOnTo);
}

void RoomResident::OnStart() {
  Rooms::OnWorldChunkUnlocked.Add(this, &RoomResident::OnWorldChunkUnlocked);
  if (Rooms::Instance && Rooms::Instance->IsDataLoaded()) return StayOrMoveOn();
  Rooms::OnDataLoaded.Add(this, &RoomResident::StayOrMoveOn);
}

// The id is not needed, since the check asks about every listed room itself.
void RoomResident::OnWorldChunkUnlocked(const std::string&) { StayOrMoveOn(); }

void RoomResident::StayOrMoveOn() {
  Rooms::OnDataLoaded.RemoveAllOf(this);
  const bool movedOn = std::ranges::any_of(
      movesOnTo, [](auto room) { return Rooms::Instance->IsWorldChunkUnlocked(room->ChapterID); });
  if (movedOn) GetObject().SetActive(false);
}
