// Which pairs of creatures make a hybrid, the service that knows it, and the menu entries that hybrids unlock.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "sandbox/creatures/mob_basic_behavior.h"

namespace rubble {

struct HybridData {
    Ref<MobBasicBehavior> Prefab;
};

/// A pair of kinds, the lower first, and what they turn into. Records of the same pair are equal.
struct CombinationsCreature {
    CombinationsCreature(CreatureType a, CreatureType b, HybridData hybrid = {})
        : _creature(std::min(a, b)), _combiner(std::max(a, b)), _hybrid(std::move(hybrid)) {}

    bool operator==(const CombinationsCreature& other) const {
        return _creature == other._creature && _combiner == other._combiner;
    }

    CreatureType _creature;
    CreatureType _combiner;
    HybridData _hybrid;
};

struct CombinationData {
    /// The pair that `AddCombination` adds, in any order.
    CreatureType _creature = CreatureType::Unspecified;
    CreatureType _combiner = CreatureType::Unspecified;
    std::vector<CombinationsCreature> _combinations;

    /// Null if the two do not combine.
    const CombinationsCreature* GetCombinationByCreature(CreatureType a, CreatureType b) const;
    std::span<const CombinationsCreature> GetAllCombinations() const { return _combinations; }

    /// Adds the pair if it is valid and new.
    void AddCombination(HybridData hybrid = {});
    bool ValidateCombination(const CombinationsCreature& record) const;
    /// Whether no record pairs a kind with itself or repeats another.
    bool ValidateCombinations() const;
    /// Whether it is of two different kinds, both set.
    static bool ValidateListCombination(const CombinationsCreature& record);
    /// Drops the records that are invalid or repeat an earlier one.
    void ValidateListCombinations();
};

class CombinationService {
public:
    explicit CombinationService(CombinationData data = {}) : _combinationData(std::move(data)) {}

    Event<CombinationsCreature> OnCombine;

    bool ExistsCombination(CreatureType a, CreatureType b) const;
    /// Announces the combination, which must exist.
    HybridData Combine(CreatureType a, CreatureType b) const;

private:
    CombinationData _combinationData;
};

/// Binds the combination service and the creature factory, and injects its scene before anything else in it wakes.
class ProjectInstaller : public Component {
public:
    static constexpr int kOrder = -1000;

    CombinationData _combinationData;
    /// No binding uses it.
    Ref<MobBasicBehavior> _prefab;

    void InstallBindings();

private:
    void OnCreate() override;
    void BindCombinator();
    void BindEntetyFactory();
};

/// Shows the object of each hybrid that has ever been made. It must be on an object that is always active.
class CombinatorialCreaturesView : public Component {
public:
    Ref<Object> _kangarooMutant;
    Ref<Object> _giraffeMutant;
    Ref<Object> _zebraMutant;
    Ref<Object> _pigMutant;

    void Construct(CombinationService& combinator) { _combinator = &combinator; }
    /// The field for the hybrid of the creature of that name, such as "Pig"; throws if it has none.
    Ref<Object>& MutantOf(std::string_view host);

private:
    void OnInject(Container& container) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnCombine(const CombinationsCreature& record);

    CombinationService* _combinator = nullptr;
};

}  // namespace rubble
