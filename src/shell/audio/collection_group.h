#pragma once

namespace Glimmerbark::AudioManagement {

/// Each name is also that of a mixer track and of its volume preference.
enum class ACollectionGroup { SFX, MUSIC };

}  // namespace Glimmerbark::AudioManagement
