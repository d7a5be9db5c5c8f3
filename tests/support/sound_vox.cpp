/*
 * Checks a parsed .vox file with expectations that do not stop the test, so one run reports all
 * violations.
 */
#include "support/sound_vox.h"

#include <gtest/gtest.h>

namespace rubble {

void ExpectSound(const VoxFile& file) {
    for (const VoxModel& model : file.models) {
        for (const VoxVoxel voxel : model.voxels) EXPECT_TRUE(glm::all(glm::lessThan(voxel.position(), model.size)));
    }
    for (int index = 0; index < std::ssize(file.parts); ++index) {
        // Part 0 passes only with a negative parent.
        EXPECT_LT(file.parts[index].parent, index);
        EXPECT_LT(file.parts[index].model, std::ssize(file.models));
    }
}

}  // namespace rubble
