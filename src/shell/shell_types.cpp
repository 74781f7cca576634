#include "shell/shell_types.h"

#include "shell/audio/audio_authoring.h"
#include "shell/audio/audio_database.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/collections/collection_managers.h"
#include "shell/platform/ios/ios_plugin.h"
#include "shell/platform/ios/ios_post_process_build_data.h"
#include "shell/platform/links/go_to_website.h"
#include "shell/platform/links/link_opener.h"
#include "shell/platform/links/out_of_app_popup.h"
#include "shell/platform/native/native_picker.h"
#include "shell/platform/native/native_toast.h"
#include "shell/settings/settings_manager.h"

void RegisterShellTypes() {
  using engine::Register;
  Register<Glimmerbark::AudioManagement::AudioManager>();
  Register<Glimmerbark::AudioManagement::AudioDatabase>();
  Register<Glimmerbark::AudioManagement::AudioFoldersSO>();
  Register<Glimmerbark::AudioManagement::AudioPropertiesSO>();
  Register<Glimmerbark::AudioManagement::AudioFolderCreationInfo>();
  Register<Glimmerbark::AudioManagement::AudioPropertiesCreationInfo>();
  Register<Glimmerbark::AudioManagement::AudioCollection>();
  Register<Glimmerbark::AudioManagement::MusicCollection>();
  Register<Glimmerbark::AudioManagement::AudioCollectionManager>();
  Register<Glimmerbark::AudioManagement::MusicCollectionManager>();
  Register<SettingsManager>();
  Register<iOSPlugin>();
  Register<iOSPostProcessBuildData>();
  Register<GameNameData>();
  Register<GoToWebsite>();
  Register<LinkOpener>();
  Register<OutOfAppPopup>();
  Register<NativeDialog>();
  Register<NativePicker>();
  Register<NativeToast>();
}
