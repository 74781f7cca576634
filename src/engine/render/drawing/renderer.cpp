/*
 * Registers a renderer's plain fields, keeps it in the live list only while it is enabled, and
 * looks after the material made for it alone. That material is remembered apart from the public
 * field, so it can still be destroyed after the field is pointed elsewhere.
 */
#include "engine/render/drawing/renderer.h"

#include "engine/assets/assets.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/drawing/live_list.h"
#include "engine/render/materials/material.h"
#include "engine/scene/lifetime.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<SortedComponent>()
      .Field("material", &Renderer::material)
      .Field("maskInteraction", &Renderer::maskInteraction);
}

Ref<Material> Renderer::OwnMaterial() {
  if (material && material == ownMaterial_) return material;
  // `material` is null or another material here, so this cannot destroy the source of the copy.
  ReleaseOwnMaterial();
  ownMaterial_ = material ? Assets::Copy(material) : Assets::Create<Material>();
  return material = ownMaterial_;
}

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(GetObject()); }

void Renderer::OnEnable() { LiveList<Renderer>::Add(*this); }
void Renderer::OnDisable() { LiveList<Renderer>::Remove(*this); }
void Renderer::OnDestroy() { ReleaseOwnMaterial(); }

void Renderer::ReleaseOwnMaterial() {
  if (ownMaterial_) Destroy(ownMaterial_);
}

}  // namespace engine
