/*
 * Binds the lookup maps of both collection components to their text names, two of which begin with
 * the underscore that the member has at its end.
 */
#include "shell/audio/collections/collection_managers.h"

namespace Glimmerbark::AudioManagement {

void AudioCollectionManager::Describe(engine::Type<AudioCollectionManager>& type) {
  type.Field("_audioCollection", &AudioCollectionManager::audioCollection_)
      .Field("audioCollectionsDictionary", &AudioCollectionManager::audioCollectionsDictionary);
}

void MusicCollectionManager::Describe(engine::Type<MusicCollectionManager>& type) {
  type.Field("_musicCollection", &MusicCollectionManager::musicCollection_);
}

}  // namespace Glimmerbark::AudioManagement
