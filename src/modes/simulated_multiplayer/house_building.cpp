/*
 * Copies a random house in front of a bot and reveals its blocks one at a time. The bot's script
 * makes the house and hands itself over; the house's routine then sets the pace, tells the bot
 * which block to hold, and raises the bot's event for each block shown. The bot reads back the
 * position of the current block to look at it.
 */
#include "modes/simulated_multiplayer/house_building.h"

#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "modes/simulated_multiplayer/bot_controller.h"
#include "modes/simulated_multiplayer/bot_senses.h"
#include "sandbox/vehicles/vehicle_health.h"
#include "sandbox/world/references.h"

namespace rubble::simulated_multiplayer {
namespace {

constexpr float kBlockSize = buildingAutoBuildScript::kBlockSize;
constexpr float kPlacingDistance = 6;
constexpr float kReach = 10;

// In seconds. The bot allows more for a block than it takes.
constexpr float kTimeToChooseBlock = 0.5f;
constexpr float kTimeToPlaceBlock = 1;
constexpr float kTimeAllowedForBlock = 2;
constexpr float kTimeToAdmire = 4;

bool IsInTheWay(const Ref<Collider>& collider) {
    const Object& other = collider->object();
    // Ground is not in this list, so a block may touch it.
    return IsCreatureOrPlayer(other) || other.Has<VehicleHealthManager>() || other.HasTag(tags::kSmallBuilding) ||
           other.HasTag(tags::kBuilding);
}

bool HasRoom(const Object& block) {
    // OverlapBox takes half sizes: 1.5 each way makes a box 3 wide around the block's position.
    return std::ranges::none_of(block.game().physics().OverlapBox(block.position(), Vec3(kBlockSize / 2)), IsInTheWay);
}

}  // namespace

float SteveBotHouseBuildingScript::ChooseRandomBuildingAndReturnTimeForSpawn() {
    // With nothing to build the bot still gets a stay of 4 seconds, and `cur_building` is left as
    // it was.
    if (buildings.empty()) return kTimeToAdmire;
    StartSpawn(game().random().Int(0, static_cast<int>(buildings.size())));
    const auto blocks = static_cast<float>(cur_building->Get<buildingAutoBuildScript>()->ReturnBlocksListSize());
    // A house of 20 blocks gives 20 * 2 + 4 = 44 seconds, while its routine needs 20 * 1.5 = 30.
    // The spare time keeps the bot from leaving before the last block.
    return blocks * kTimeAllowedForBlock + kTimeToAdmire;
}

void SteveBotHouseBuildingScript::StartSpawn(int index) {
    cur_building = buildings[index]->Copy(PointToPlaceBuilding());
    // This must come before the house starts its routine: without a bot, IsAttended is false and
    // building ends at the first block.
    cur_building->Get<buildingAutoBuildScript>()->SetUpBotBuilder(object());
    cur_building->SetActive(true);
}

Vec3 SteveBotHouseBuildingScript::PointToPlaceBuilding() const {
    const Vec3 ahead = object().PointToWorld(kForward * kPlacingDistance);
    return {ahead.x + std::fmod(ahead.x, kBlockSize), 0, ahead.z + std::fmod(ahead.z, kBlockSize)};
}

Vec3 SteveBotHouseBuildingScript::ReturnNewBlockPosToLookAt() const {
    return cur_building ? cur_building->Get<buildingAutoBuildScript>()->ReturnLastlySpawnedBlockPos() : Vec3();
}

void SteveBotHouseBuildingScript::ChangeBlockInHand(std::string_view name) const {
    for (const Ref<Object>& model : blocks_in_hand) model->SetActive(model->name() == name);
}

void buildingAutoBuildScript::SetUpBotBuilder(Object& bot) {
    bot_spawned_this_building = bot;
    bot_house_build_script = bot.Get<SteveBotHouseBuildingScript>();
}

Routine buildingAutoBuildScript::SpawnAllTheBlocks() {
    for (const Ref<Object>& block : blocks) {
        // Noted before the waits, so the bot looks at the spot for 1.5 seconds before anything
        // appears there.
        lastly_spawned_block_pos = block->position();
        co_await Seconds(kTimeToChooseBlock);
        next_block_name = TemplateNameOf(*block);
        if (bot_house_build_script) bot_house_build_script->ChangeBlockInHand(next_block_name);
        co_await Seconds(kTimeToPlaceBlock);
        if (!IsAttended()) co_return;
        // A block without room stays hidden and is not tried again; the routine goes on to the
        // next one without raising the event.
        block->SetActive(HasRoom(*block));
        if (block->activeSelf() && bot_house_build_script) bot_house_build_script->onBlockPlaced.Raise();
    }
}

bool buildingAutoBuildScript::IsAttended() const {
    const Ref<Object>& bot = bot_spawned_this_building;
    // The bot may be destroyed during a wait, so the reference is tested before it is used. A
    // disabled controller counts as having left, even within reach.
    return bot && Distance(object().position(), bot->position()) < kReach && bot->Get<SteveBotController>()->enabled();
}

}  // namespace rubble::simulated_multiplayer
