// A sandbox map builds its navigation mesh while it runs: box by box at first, and as a whole a little later.
#pragma once

#include <memory>
#include <vector>

#include "engine/nav/nav_surface.h"
#include "engine/scene/component.h"

namespace rubble {

/// Builds the whole map's surface once the map has settled, and again when the stored countdown runs out.
class BuildNavMeshAtRuntime : public Component {
public:
    Ref<NavSurface> nav_mesh_surf;

    void Build();

private:
    void OnStart() override;
    void OnFixedStep() override;
};

/// Makes the colliders on and below its object count for the local builders.
class NavMeshSourceTag : public Component {
public:
    /// Fills `sources` with the objects whose tag is live.
    static void Collect(Game& game, std::vector<Ref<Object>>& sources);
};

/// Keeps the mesh of one box of the map, built from the tagged sources.
class LocalNavMeshBuilder : public Component {
public:
    /// What the box follows; its own object unless set.
    Ref<Object> m_Tracked;
    Vec3 m_Size{80, 20, 80};
    bool shouldItUpdate = false;

    /// Updates the box after a moment, and ends when that is done. Misspelt on purpose, like `groundBuider`: the
    /// navigation controller knows them by these names.
    Routine UodateIt();
    void UpdateNavMesh(bool asynchronously);
    bool updating() const { return *m_NavMesh && (*m_NavMesh)->updating(); }
    /// The box, which moves in tenths of its size, so that a small move changes nothing.
    Bounds QuantizedBounds() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Native<std::unique_ptr<NavData>> m_NavMesh;
    std::vector<Ref<Object>> m_Sources;
};

/// Marks a block that the player has built, on the object of its collider.
class PlayerBuiltBlock {
protected:
    ~PlayerBuiltBlock() = default;
};

/// Tells the builder beside it when the player has built something new in its box.
class NavMeshObjectsInAreaChecker : public Component {
public:
    /// The blocks seen so far.
    std::vector<Ref<Object>> objects_in_area;

    void CheckIsPlayerBuildSmthInTheArea();
};

/// Updates the builders below it, one at a time.
class NavMeshUpdatersController : public Component {
public:
    std::vector<Ref<Object>> nav_updaters;
    Ref<LocalNavMeshBuilder> groundBuider;

    Routine updateEachMesh();
    /// Only the boxes in which the player has built.
    Routine updateOnlyNecessaryMeshes();

private:
    void OnStart() override;
    Routine UpdateInTurn(bool onlyFlagged);
};

}  // namespace rubble
