/*
 * Registers the shell's types with the engine, with one call for each type, after giving
 * `TimeWords` the function from which it gets its texts. It is a straight list without conditions,
 * and the type is all that a call passes. The includes bring in the definitions that those calls
 * name.
 */
#include "shell/shell_types.h"

#include "foundation/dates/time_words.h"
#include "shell/audio/audio_authoring.h"
#include "shell/audio/audio_database.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/collections/collection_managers.h"
#include "shell/audio/puddlewhisk_audio_controller.h"
#include "shell/audio/tool_audio_manager.h"
#include "shell/audio/ui_button_sound.h"
#include "shell/back_key/back_key.h"
#include "shell/boot/basic_setup_data.h"
#include "shell/boot/consent/load_splash_popups_controller.h"
#include "shell/boot/guards/check_finished_tutorial.h"
#include "shell/boot/guards/game_version_handler.h"
#include "shell/boot/lanter_splashscreen_controller.h"
#include "shell/boot/splash_image_data.h"
#include "shell/boot/splash_scene_loader.h"
#include "shell/boot/splash_screen_controller.h"
#include "shell/connectivity/internet_manager.h"
#include "shell/controls/button_optimized_anim.h"
#include "shell/controls/scroll_reset.h"
#include "shell/controls/ui_dragger.h"
#include "shell/controls/vantor_button_web_link.h"
#include "shell/currency/currency_manager.h"
#include "shell/currency/currency_ui_controller.h"
#include "shell/diagnostics/check_glymx_font.h"
#include "shell/framework/sorting_controller.h"
#include "shell/layout/ancestor_fitters.h"
#include "shell/layout/canvas_scaler_controller.h"
#include "shell/layout/orientation_layouts.h"
#include "shell/localization/labels/language_dropdown.h"
#include "shell/localization/labels/localization_string.h"
#include "shell/localization/labels/localize_glim.h"
#include "shell/localization/labels/localized_glyphmesh.h"
#include "shell/localization/labels/localized_text.h"
#include "shell/localization/labels/localized_text_mesh.h"
#include "shell/localization/labels/localized_tittle.h"
#include "shell/localization/language_fonts.h"
#include "shell/localization/tables/index_object.h"
#include "shell/localization/tables/language_object.h"
#include "shell/localization/tables/parameters_object.h"
#include "shell/localization/tables/text_sheet.h"
#include "shell/platform/ios/ios_plugin.h"
#include "shell/platform/ios/ios_post_process_build_data.h"
#include "shell/platform/links/contact_help.h"
#include "shell/platform/links/go_to_website.h"
#include "shell/platform/links/link_opener.h"
#include "shell/platform/links/out_of_app_popup.h"
#include "shell/platform/native/native_picker.h"
#include "shell/platform/native/native_toast.h"
#include "shell/pools/pool_manager.h"
#include "shell/popups/curtain_object.h"
#include "shell/popups/modal_popup.h"
#include "shell/popups/notification_popup.h"
#include "shell/popups/popup_navigation_controller.h"
#include "shell/props/animation_listeners.h"
#include "shell/props/hide_show_go.h"
#include "shell/props/override_sprite_geometry.h"
#include "shell/props/rotators.h"
#include "shell/props/start_calls.h"
#include "shell/rewards/auto_destroy_particle.h"
#include "shell/rewards/curved_animation.h"
#include "shell/rewards/particle_controller.h"
#include "shell/scenes/loading_screen_manager.h"
#include "shell/scenes/splashscreen_manager.h"
#include "shell/settings/audio_slider_control.h"
#include "shell/settings/settings_controller.h"
#include "shell/settings/settings_manager.h"
#include "shell/transitions/cat_wipe_curtain.h"
#include "shell/transitions/screen_effects_manager.h"
#include "shell/transitions/screen_transition_controller.h"
#include "shell/transitions/transition_controller.h"
#include "shell/transitions/waits_for_the_wipe.h"
#include "shell/windows/menu_system_controller.h"
#include "shell/windows/window_buttons.h"
#include "shell/windows/window_listeners.h"

// A new shell type needs its header among the includes and a line here. The calls carry no field
// or operation names: those stand in a type's own `Describe`, as the three toggles do for
// `SettingsController`, so a renamed member is changed there and not in this list.
void RegisterShellTypes() {
  using engine::Register;
  // `TimeWords` is handed a function, so it need not know `Localization` itself. A key is looked
  // up when the lambda runs, not when it is installed, and the lambda captures nothing that would
  // have to outlive this call. With no return type declared, it returns by value even where `Get`
  // gives a reference.
  TimeWords::SetSource([](std::string_view key) { return Lexiwell::Localization::Get(key); });
  // Names are written out with their namespaces, since the list draws on several of them and on
  // the global one. Only `Register` is shortened by a using declaration.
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
  // Lives in the namespace of the popups and of `TransitionController`, not in `AudioManagement`
  // like the audio types above.
  Register<Glimmerbark::RivirevarerManager::ToolAudioManager>();
  Register<PuddlewhiskAudioController>();
  Register<UIButtonSound>();
  Register<AudioSliderControl>();
  // This and `SettingsManager` each hold a haptics switch, in different places: this one under
  // "Haptics" in the save, the other under "HapticsOn" in the preferences. Neither writes to the
  // other, so changing one leaves the other as it was.
  Register<SettingsController>();
  // Also created from code: `SettingsManager::Instance()` adds it to a new object when there is
  // none.
  Register<SettingsManager>();
  Register<ContactHelp>();
  Register<iOSPlugin>();
  Register<iOSPostProcessBuildData>();
  Register<GameNameData>();
  Register<GoToWebsite>();
  Register<LinkOpener>();
  Register<OutOfAppPopup>();
  Register<NativeDialog>();
  Register<NativePicker>();
  Register<NativeToast>();
  // The lambda above calls this type by name, so that link does not go through the registration.
  Register<Lexiwell::Localization>();
  Register<Lexiwell::IndexObject>();
  Register<Lexiwell::LanguageObject>();
  Register<Lexiwell::ParametersObject>();
  Register<Lexiwell::TextSheet>();
  Register<Lexiwell::FontMaterialPack>();
  Register<Lexiwell::LocalizedText>();
  Register<Lexiwell::LocalizedGlyphmesh>();
  Register<Lexiwell::LocalizedGlyphmeshVellum>();
  Register<Lexiwell::LocalizedTextMesh>();
  Register<Lexiwell::LanguageDropdown>();
  Register<LocalizeGlimGlyphmesh>();
  Register<LocalizeGlimTextMeshMesh>();
  Register<LocalizeGlimGlyphmeshVellum>();
  Register<LocalizeGlimTextFont>();
  Register<LocalizedTittle>();
  Register<LocalizationString>();
  Register<Glimmerbark::VeziRivezurev::BasicSetupData>();
  Register<Glimmerbark::VeziRivezurev::SplashImageData>();
  Register<Glimmerbark::VeziRivezurev::SplashScreenController>();
  Register<LoadSplashPopupsController>();
  Register<LanterSplashscreenController>();
  Register<Glimmerbark::SplashSceneLoader>();
  Register<GameVersionHandler>();
  Register<CheckFinishedTutorial>();
  Register<VantorFramework::SceneManagement::LoadingScreenManager>();
  Register<VantorFramework::SceneManagement::SplashscreenManager>();
  // `Instance()` loads this type as an asset by name and copies it. The code does not assign
  // `overlayImage` or `transitionController`; they are the two fields that its `Describe` names.
  Register<VantorFramework::SceneManagement::ScreenEffectsManager>();
  // Its three lists hold `MaterialPropertyValue`, a plain struct that is no component. It has a
  // `Describe` of its own and is reached through the fields of this type.
  Register<VantorFramework::SceneManagement::ScreenTransitionController>();
  // Looks for a `ScreenTransitionController` on its own object, so the two belong together there.
  // Without one it takes taps over its whole area, as when the wipe is closing. Its `Describe`
  // names `engine::Image` as the base.
  Register<VantorFramework::SceneManagement::CatWipeCurtain>();
  // A second way to hide the screen, apart from the wipe of `ScreenTransitionController`: it has
  // its own material, input handling and state, and neither refers to the other. A wipe in
  // progress therefore does not hold back a fade here, nor a fade a wipe.
  Register<Glimmerbark::RivirevarerManager::TransitionController>();
  Register<VantorFramework::SceneManagement::WaitsForTheWipe>();
  Register<VantorFramework::SortingController>();
  Register<VantorFramework::MenuWindow>();
  Register<VantorFramework::MenuController>();
  Register<VantorFramework::MenuSystemController>();
  Register<VantorFramework::MenuButton>();
  Register<VantorFramework::BackButton>();
  Register<VantorFramework::QuitButton>();
  Register<VantorFramework::WindowEventHandler>();
  Register<Glimmerbark::RivirevarerManager::PopupNavigationController>();
  Register<Glimmerbark::RivirevarerManager::NavigationItem>();
  Register<Glimmerbark::RivirevarerManager::NavItemOpenLink>();
  Register<Glimmerbark::RivirevarerManager::NavItemCloseLink>();
  Register<Glimmerbark::RivirevarerManager::AlertPopup>();
  Register<Glimmerbark::RivirevarerManager::ConfirmationPopup>();
  Register<Glimmerbark::RivirevarerManager::NotificationPopup>();
  Register<Glimmerbark::RivirevarerManager::ModalPopup>();
  Register<Glimmerbark::RivirevarerManager::ModalWithClosePopup>();
  Register<Glimmerbark::RivirevarerManager::CurtainObject>();
  Register<BackKey>();
  // Not the same type as `IBackKeyBlocker`, the interface through which
  // `ScreenTransitionController` holds the back key while its image is in view.
  Register<BackKeyBlocker>();
  Register<InternetManager>();
  Register<CurrencyUIController>();
  Register<Glimmerbark::Particles::ParticleController>();
  Register<Glimmerbark::Particles::CurvedAnimation>();
  Register<AutoDestroyParticle>();
  Register<Misc::CanvasScalerController>();
  Register<ChangeTransformDependingScreenOrientation>();
  Register<ScaleRectTransformDependingScreenOrientation>();
  Register<SetRectTransformDepedingScreenOrientation>();
  Register<AutoHeight>();
  Register<Calcule>();
  Register<ButtonOptimizedAnim>();
  Register<UIDragger>();
  Register<ScrollReset>();
  Register<VantorButtonWebLink>();
  Register<VantorRotateUIObject>();
  Register<SpriteRotator>();
  Register<Rotate>();
  Register<HideShowGO>();
  Register<AnimationEnd>();
  Register<AnimationEventHandler>();
  Register<OverrideSpriteGeometry>();
  Register<EditorReferenceSprite>();
  Register<CheckGlymxFont>();
  Register<VantorFramework::CurrencyData>();
  Register<VantorFramework::CurrencyManager>();
  Register<VantorFramework::PoolManager>();
  Register<StartCalls>();
}
