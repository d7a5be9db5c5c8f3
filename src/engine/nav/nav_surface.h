#pragma once

#include <memory>

#include "engine/nav/navigation.h"
#include "engine/scene/component.h"

namespace rubble {

/// The navigation mesh of a whole map, built from the solid colliders in a box around its object. Disabling it
/// drops the mesh, until it is built again.
class NavSurface : public Component {
public:
    /// It starts first, so that agents find the mesh in their own start.
    static constexpr int kOrder = -100;

    Vec3 size{800, 400, 800};
    LayerMask layers = LayerMask::All();
    NavSettings settings;
    /// Whether the mesh is there from the first frame. Otherwise it waits to be built.
    bool buildAtStart = true;
    /// For ground that changes: once built, it is built again on workers every so many seconds. 0 for never.
    float refreshPeriod = 0;

    /// Builds it within this call. Only tiles that have changed take time.
    void Build();
    /// Builds it on workers.
    void BuildAsync();
    bool building() const { return *data_ && (*data_)->updating(); }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Bounds box() const { return Bounds::Around(object().position(), size); }
    NavFilter filter() const;
    NavData& Claim();
    void Refresh();

    Native<std::unique_ptr<NavData>> data_;
};

}  // namespace rubble
