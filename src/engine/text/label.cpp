#include "engine/text/label.h"

#include "engine/text/any_label_fields.h"
#include "engine/text/layout/rich_text.h"

namespace engine {

void Label::Describe(Type<Label>& type) { DescribeText(type.Base<Graphic>()); }

std::string Label::ShownText() { return Content().ToString(maxVisibleCharacters); }

}  // namespace engine
