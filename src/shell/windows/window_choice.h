/*
 * Lets a component name a window by id or by direct reference, and resolves either to the window
 * when asked.
 */
#pragma once

#include <string>

#include "engine/types/type.h"
#include "shell/windows/menu_controller.h"

namespace VantorFramework {

enum class MenuReferenceType { Id, DirectReference };

/// The fields with which a component names a window.
struct WindowChoice {
  MenuReferenceType referenceType = MenuReferenceType::Id;
  std::string windowID;
  engine::Ref<MenuWindow> windowReference;

  // By id, each call looks the window up afresh and overwrites `windowReference`, with none if the
  // id is unknown.
  engine::Ref<MenuWindow> ResolveWindow() {
    if (referenceType == MenuReferenceType::Id)
      windowReference = MenuController::Instance()->GetWindowByID(windowID);
    return windowReference;
  }

  template <class T>
  static engine::Type<T>& DescribeChoice(engine::Type<T>& type) {
    return type.Field("referenceType", &T::referenceType)
        .Field("windowID", &T::windowID)
        .Field("windowReference", &T::windowReference);
  }
};

}  // namespace VantorFramework
