#pragma once

#include <string>

#include "engine/host/application.h"
#include "engine/scene/component.h"
#include "engine/types/type.h"

/// Opens a web address when the button that calls it is clicked.
class VantorButtonWebLink : public engine::Component {
 public:
  static void Describe(engine::Type<VantorButtonWebLink>& type) {
    type.Field("url", &VantorButtonWebLink::url)
        .Operation("OnButtonClick", &VantorButtonWebLink::OnButtonClick);
  }

  std::string url = "https://example.com";

  void OnButtonClick() const { engine::Application::OpenUrl(url); }
};
