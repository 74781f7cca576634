/*
 * Ties the stored fields of the two catalogue asset types to the text names under which the engine
 * knows them. An entry points to its folder through "parentFolder" and a folder lists its entries
 * through "audios". The two links are separate fields, and nothing here makes them agree.
 */
#include "shell/audio/audio_properties.h"

namespace Glimmerbark::AudioManagement {

// Each text name is independent of the member it stands for. Renaming a member alone leaves the
// described name as it was, while changing the text changes the name for whatever reads assets by
// it.
void AudioPropertiesSO::Describe(engine::Type<AudioPropertiesSO>& type) {
  type.Field("id", &AudioPropertiesSO::id_)
      .Field("localID", &AudioPropertiesSO::localID_)
      .Field("uniqueID", &AudioPropertiesSO::uniqueID_)
      .Field("dataName", &AudioPropertiesSO::dataName_)
      .Field("volume", &AudioPropertiesSO::volume_)
      .Field("fadeTime", &AudioPropertiesSO::fadeTime_)
      .Field("duration", &AudioPropertiesSO::duration_)
      .Field("audioClip", &AudioPropertiesSO::audioClip_)
      .Field("audioFetchableGuid", &AudioPropertiesSO::audioFetchableGuid_)
      .Field("audioPath", &AudioPropertiesSO::audioPath_)
      .Field("audioPosition", &AudioPropertiesSO::audioPosition_)
      .Field("spatialBlend", &AudioPropertiesSO::spatialBlend_)
      .Field("pitch", &AudioPropertiesSO::pitch_)
      .Field("decrement", &AudioPropertiesSO::decrement_)
      .Field("delay", &AudioPropertiesSO::delay_)
      .Field("startTime", &AudioPropertiesSO::startTime_)
      .Field("isLoop", &AudioPropertiesSO::isLoop_)
      .Field("priority", &AudioPropertiesSO::priority_)
      .Field("fadeExit", &AudioPropertiesSO::fadeExit_)
      .Field("minDistance", &AudioPropertiesSO::minDistance_)
      .Field("maxDistance", &AudioPropertiesSO::maxDistance_)
      .Field("collectionGroup", &AudioPropertiesSO::collectionGroup_)
      .Field("parentFolder", &AudioPropertiesSO::parentFolder_);
}

// "audios" holds references to entries, so a folder does not contain copies of their values.
void AudioFoldersSO::Describe(engine::Type<AudioFoldersSO>& type) {
  type.Field("id", &AudioFoldersSO::id_)
      .Field("uniqueID", &AudioFoldersSO::uniqueID_)
      .Field("dataName", &AudioFoldersSO::dataName_)
      .Field("audios", &AudioFoldersSO::audios_);
}

}  // namespace Glimmerbark::AudioManagement
