#pragma once
// A mask that uses its own graphic as the window; it clips to its rectangle like a
// RectMask2D and can hide the graphic that shapes it.
#include "engine/ui/RectMask2D.h"

namespace engine {

class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
