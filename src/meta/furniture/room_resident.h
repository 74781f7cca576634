#pragma once

#include "engine/scene/component.h"

class ChapterData;

/// A character's copy in one room, which goes out of sight once a later room where they also stand has
/// opened: so each character is seen in one place, that of the last of their rooms to open. Rooms never close
/// again, and a copy that has gone stays gone.
class RoomResident : public engine::Component {
 public:
  static void Describe(engine::Type<RoomResident>& type);

  /// The later rooms where the character also stands.
  std::vector<engine::Ref<ChapterData>> movesOnTo;

 private:
  void OnStart() override;

  void OnWorldChunkUnlocked(const std::string& chapterID);
  void StayOrMoveOn();
};
