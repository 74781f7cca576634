/*
 * Registers a speaker's fields and looks up its portraits by the end of their names.
 */
#include "flowkit/say/character.h"

#include "engine/render/sprites/sprite.h"

namespace Flowkit {

void Character::Describe(engine::Type<Character>& type) {
  type.Field("nameText", &Character::nameText)
      .Field("nameColor", &Character::nameColor)
      .Field("portraits", &Character::portraits)
      .Field("setSayDialog", &Character::setSayDialog);
}

// List order decides between several matches, and empty entries are skipped. An empty suffix
// matches every name, so it gives the first portrait there is; Conversation relies on this for a
// speaker without a mood.
engine::Ref<engine::Sprite> Character::FindPortrait(std::string_view suffix) const {
  for (const auto portrait : portraits) {
    if (portrait && portrait->Name().ends_with(suffix)) return portrait;
  }
  return nullptr;
}

}  // namespace Flowkit
