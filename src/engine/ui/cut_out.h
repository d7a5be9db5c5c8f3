#pragma once

#include "engine/ui/picture.h"

namespace rubble {

/// A picture out of which the `Mask` above it cuts a hole.
class UICutOutMask : public Picture {
public:
    UICutOutMask() { maskSide = MaskSide::Outside; }
};

}  // namespace rubble
