/*
 * Gives the classic voxel tests a game of their own and the steps they share: make a tagged model,
 * hand it a grid, and play on until it has settled. Load does the last two in one go, so a test
 * can hit the model straight afterwards. CountingOwner stands in for an owner and keeps the
 * reported counts in the order they came.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/classic_grids.h"
#include "support/test_game.h"
#include "voxel/voxel_owner.h"

namespace rubble {

/// An owner that notes the counts it is told.
struct CountingOwner : Component, VoxelOwner {
    std::vector<int> counts;
    void NumberOfActiveBlocksChanged(const classic::VoxelData& data) override {
        counts.push_back(data.GetVoxelCount());
    }
};

class ClassicTest : public testing::Test {
protected:
    VoxelObject& NewModel(std::string_view tag = "") { return AddBareModel(game.Create("House").SetTag(tag)); }

    void Load(VoxelObject& model, classic::VoxelData grid) {
        model.BuildModel(std::move(grid));
        Settle(model);
    }
    void Settle(Ref<VoxelObject> model) {
        // A model that is destroyed meanwhile counts as settled too, since its Ref then turns
        // false.
        ASSERT_TRUE(game.PlayUntil([&] { return !model || model->settled(); }));
    }

    /// The loose objects of that name, hidden ones too.
    std::vector<Ref<Object>> Loose(std::string_view name) {
        std::vector<Ref<Object>> found;
        for (const Ref<Body>& body : game.FindAll<Body>(Search::Everything)) {
            if (body->object().name().starts_with(name) && !body->object().parent()) found.emplace_back(body->object());
        }
        return found;
    }
    static MeshRenderer& RendererOf(const Object& object) {
        return *object.GetInChildren<MeshRenderer>(Search::Everything);
    }

    TestGame game;
};

}  // namespace rubble
