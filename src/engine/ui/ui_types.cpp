/*
 * Registers the UI's types with the engine in one function, from canvases and graphics through
 * events and controls to layout groups and fitters. The list is written out by hand: nothing is
 * searched for, so this function registers a type only if it has a line here.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/tap_cover.h"
#include "engine/ui/events/tap_guard.h"
#include "engine/ui/events/world_raycaster.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/spotlight.h"
#include "engine/ui/graphics/ui_line.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace engine {

void RegisterUiTypes() {
  Register<Canvas>();
  Register<CanvasGroup>();
  Register<CanvasScaler>();
  // No include above is named after this type, nor after RectMask, Selectable or ToggleGroup; they
  // come in through the headers of related types, so removing an include that looks unneeded can
  // break their lines.
  Register<GraphicRaycaster>();
  Register<Graphic>();
  Register<Image>();
  Register<RawImage>();
  Register<Mask>();
  Register<RectMask>();
  Register<Spotlight>();
  Register<UiLine>();
  Register<EventSystem>();
  Register<EventTrigger>();
  Register<WorldRaycaster>();
  Register<InputModule>();
  Register<TapGuard>();
  Register<TapCover>();
  Register<Selectable>();
  Register<Button>();
  Register<Toggle>();
  Register<ToggleGroup>();
  Register<Slider>();
  Register<Scrollbar>();
  Register<ScrollView>();
  Register<InputField>();
  Register<Dropdown>();
  Register<LayoutElement>();
  Register<HorizontalLayoutGroup>();
  Register<VerticalLayoutGroup>();
  Register<GridLayoutGroup>();
  Register<ContentSizeFitter>();
  Register<AspectRatioFitter>();
}

}  // namespace engine
