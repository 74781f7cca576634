#pragma once

#include <string>
#include <string_view>

#include "engine/assets/content_index.h"
#include "engine/scene/scene_object.h"

// These make objects from content, run none of their steps, and throw `ContentError`.
namespace engine {

void BuildSceneObjects(const ContentFile& file, SceneObject& holder);

/// `top` is set before any field is read, because fields may lead back to this template.
void BuildTemplate(const std::string& path, SceneObject& holder, Ref<Object>& top);

/// One more object for a scene, from a text in the scene format.
SceneObject& BuildObject(std::string_view json, SceneObject& holder);

}  // namespace engine
