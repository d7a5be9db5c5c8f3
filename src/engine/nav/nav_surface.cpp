/*
 * Turns the box and layers into a claim on the game's mesh, held in `data_` from the first build
 * until the component is disabled.
 */
#include "engine/nav/nav_surface.h"

#include "engine/game.h"
#include "engine/physics/collider.h"

namespace rubble {

void NavSurface::Build() {
    if (live()) Claim().Update(box(), filter());
}

void NavSurface::BuildAsync() {
    if (live()) Claim().UpdateAsync(box(), filter());
}

void NavSurface::OnEnable() { game().navigation().settings = settings; }

void NavSurface::OnStart() {
    if (buildAtStart) Build();
}

void NavSurface::OnDisable() {
    data_->reset();
    CancelCalls();
}

NavFilter NavSurface::filter() const {
    // The filter has its own copy of the mask, so a change to `layers` waits for the next build.
    return [layers = layers](const Collider& collider) { return layers.Has(collider.object().layer()); };
}

NavData& NavSurface::Claim() {
    game().navigation().settings = settings;
    if (!*data_) {
        data_ = game().navigation().AddData();
        // Set up along with the data, so repeated builds do not add more timers.
        if (refreshPeriod > 0) Every(refreshPeriod, refreshPeriod, &NavSurface::Refresh);
    }
    return **data_;
}

void NavSurface::Refresh() {
    if (!building()) BuildAsync();
}

}  // namespace rubble
