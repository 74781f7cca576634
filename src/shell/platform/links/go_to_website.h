#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/host/application.h"
#include "engine/scene/component.h"

/// Lets a button open the address that its call names.
class GoToWebsite : public engine::Component {
 public:
  static void Describe(engine::Type<GoToWebsite>& type) {
    type.Operation("Go_to_website", &GoToWebsite::Go_to_website);
  }

  void Go_to_website(const std::string& url) { engine::Application::OpenUrl(url); }
};

/// A kind of asset that holds nothing. The game's name is in its `BasicSetupData`.
class GameNameData : public engine::Asset {};
