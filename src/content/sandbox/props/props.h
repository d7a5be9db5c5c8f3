// The buildings and props of the catalogue.
#pragma once

namespace rubble::content {

struct Sandbox;

void AddBuildings(Sandbox& sandbox);
/// With the button that works doors.
void AddProps(Sandbox& sandbox);

}  // namespace rubble::content
