/*
 * Fetches the rectangle from the graphic's own object, adding one when missing.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(*gameObject()); }

}  // namespace engine
