#pragma once

namespace rubble::content {

class CreatureKit;

/// The parasite, the four animals that it takes over, their hybrids, and the installer with the table of those.
void AddParasiteAndHosts(CreatureKit& kit);

}  // namespace rubble::content
