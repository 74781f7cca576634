/*
 * Lists by hand the engine's own types and the file extensions it can import. `Engine` calls this
 * before it adds a system, so the registrations are in place when the asset library is made.
 * Sprite importers and the UI types have registration functions of their own, which are called
 * from here.
 */
#include "engine/engine_types.h"

#include "engine/animation/clips/animation_clip.h"
#include "engine/animation/machines/animator.h"
#include "engine/animation/machines/state_machine.h"
#include "engine/assets/asset.h"
#include "engine/assets/importers.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/finger_filter.h"
#include "engine/input/input_action.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/cameras/virtual_camera.h"
#include "engine/render/lines/trail_renderer.h"
#include "engine/render/materials/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprites/sprite.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/fonts/font.h"
#include "engine/text/label.h"
#include "engine/text/text_effects.h"
#include "engine/text/text_settings.h"
#include "engine/text/text_style.h"
#include "engine/text/world_label.h"
#include "engine/ui/graphics/particle_graphic.h"
#include "engine/ui/ui_types.h"

namespace engine {

// Nothing is discovered automatically: a new type needs its header included above and a line here,
// or a place in one of the grouped functions. Every call is unconditional, so running this again
// repeats all the registrations.
void RegisterEngineTypes() {
  Register<Object>();
  Register<SceneObject>();
  Register<Component>();
  Register<Transform>();
  Register<RectTransform>();
  Register<Asset>();
  Register<TextAsset>();
  Register<SceneList>();
  Register<AudioClip>();
  Register<AudioListener>();
  Register<AudioMixer>();
  Register<AudioSource>();
  Register<AudioTrack>();
  // An importer is a function registered under a file extension, with its dot. Registering the
  // type alone ties no extension to it.
  RegisterImporter(".wav", &AudioClip::Import);
  Register<InputAction>();
  Register<InputActions>();
  Register<TouchSelectable>();
  Register<BoxCollider>();
  Register<RigidBody>();
  Register<Texture>();
  Register<Sprite>();
  Register<Material>();
  Register<Camera>();
  Register<SortingGroup>();
  Register<Renderer>();
  Register<SpriteRenderer>();
  Register<SpriteMask>();
  Register<LineRenderer>();
  Register<TrailRenderer>();
  RegisterSpriteImporters();
  Register<Font>();
  Register<TextSettings>();
  Register<TextStyle>();
  Register<AnyLabel>();
  Register<Label>();
  Register<WorldLabel>();
  Register<ITextAnimator>();
  Register<TextEffects>();
  RegisterImporter(".ttf", &Font::Import);
  // Both font extensions lead to the same function, so a change to `Font::Import` affects `.ttf`
  // and `.otf` alike.
  RegisterImporter(".otf", &Font::Import);
  Register<AnimationClip>();
  Register<StateMachine>();
  Register<Animator>();
  Register<Body2D>();
  // The types registered by this call are not repeated in this list; look there as well before
  // adding one from the UI.
  RegisterUiTypes();
  Register<ParticleSystem>();
  Register<ParticleGraphic>();
  Register<VirtualCamera>();
  Register<CameraConfiner>();
}

}  // namespace engine
