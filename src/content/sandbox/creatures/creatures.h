#pragma once

namespace rubble::content {

struct Sandbox;

/// Puts every creature and hybrid in the catalogue, and installs the factory and the table of hybrids.
///
/// The townsfolk "Citizen", "Neighbour" and "Shopkeeper" stroll about the whole map, until the area of their
/// `PumpkinCitizenManagerScript` is narrowed.
void AddCreatures(Sandbox& sandbox);

}  // namespace rubble::content
