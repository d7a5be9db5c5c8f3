#pragma once

#include "engine/scene/component.h"

namespace rubble {

class SaverWindowManager : public Component {
public:
    Ref<Object> _progress_saver_panel;
};

}  // namespace rubble
