/*
 * Passes a video request to the running ad module, or refuses it with a toast.
 */
#include "pipkin/template/offers/ad_service.h"

#include "pipkin/template/messages/system_message.h"
#include "pipkin/tween/tween.h"

namespace Pipkin {

void AdService::RequestVideo(SimpleBoolCallback onFinished) {
  if (current) return current->ShowRewardBasedVideo(std::move(onFinished), true);
  SystemMessage::ShowMessage("Network error. Please try again later");
  // `onFinished` is captured by copy, as the parameter is gone by the next frame.
  Tween::NextFrame(SimpleCallback::Unowned([onFinished] { onFinished(false); }));
}

}  // namespace Pipkin
