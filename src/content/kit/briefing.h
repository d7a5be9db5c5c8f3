#pragma once

#include <string>

#include "content/kit/screen.h"

namespace rubble::content {

/// A plate that tells a newcomer what a map is about, and goes away after a while.
void AddBriefing(Parent parent, const Anchoring& at, std::string goal, std::string advice);

}  // namespace rubble::content
