#pragma once

#include "meta/dialogue/puddle_say_dialogue.h"
#include "narrative/dialogue/characters/puddlewhisk_character.h"
#include "narrative/dialogue/say/glim_say.h"

/// A line of the story. Its speaker is one of the flowchart's collection "characters", in some mood.
class PuddleSay_UsingVariables final : public GlimSay {
 public:
  static void Describe(engine::Type<PuddleSay_UsingVariables>& type);

  int CharacterIndex() const { return characterIndex_; }
  PortraitSuffixes PortraitSuffix() const { return portraitSuffix_; }

  std::string GetSummary() const override;

 private:
  void ConfigureSayDialog() override;
  /// None when the index names nobody.
  engine::Ref<Flowkit::Character> CastMember() const;

  int characterIndex_ = 0;
  PortraitSuffixes portraitSuffix_ = PortraitSuffixes::_Neutral;
  /// A picture of what is being talked about.
  engine::Ref<engine::Sprite> objectSprite_;
  CharacterPortraitDirection portraitDirection_ = CharacterPortraitDirection::Left;
};
