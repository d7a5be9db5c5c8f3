/*
 * Waits out `time_until_destroy` and then destroys the object, with a log entry first if its first
 * child has a mesh renderer.
 */
#include "voxel/debris.h"

#include "engine/game.h"
#include "engine/render/mesh_renderer.h"

namespace rubble {

void ObjectDestruction::OnStart() { Run(CountDown()); }

Routine ObjectDestruction::CountDown() {
    co_await Seconds(time_until_destroy);
    if (object().childCount() > 0 && object().child(0).Has<MeshRenderer>()) game().log().Info("VoxFragMeshDestroyed");
    object().DestroyNow();
}

}  // namespace rubble
