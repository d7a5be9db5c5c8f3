// Screens that show a sample of everything in the screen kit.
#pragma once

namespace rubble {

class Object;

/// Buttons, cards, gauges and fields in a window.
void AddWindowSampler(Object& screen);
/// A head-up display with a stick, a look field and keyed buttons.
void AddHudSampler(Object& screen);
void AddIconSampler(Object& screen);

}  // namespace rubble
