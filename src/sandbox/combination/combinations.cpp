/*
 * Keeps a table of creature pairs with their hybrids, and remembers which hybrids have been made.
 * When a scene is created, the installer fills the shared service from its own table and then
 * injects the scene's objects, so that views can find the service. Combining looks up the pair and
 * raises an event; the view answers by showing the hybrid's object and saving the unlock, which it
 * reads back at its next start.
 */
#include "sandbox/combination/combinations.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/preferences.h"
#include "engine/game.h"
#include "engine/scene/container.h"
#include "engine/scene/scene.h"
#include "sandbox/combination/entety_factory.h"
#include "sandbox/services/preference_keys.h"

namespace rubble {
namespace {

// Start-up, lookup by name and unlocking all walk this table, so a new hybrid needs a row here as
// well as its field.
constexpr std::pair<CreatureType, Ref<Object> CombinatorialCreaturesView::*> kMutants[] = {
    {CreatureType::Kangaroo, &CombinatorialCreaturesView::_kangarooMutant},
    {CreatureType::Giraffe, &CombinatorialCreaturesView::_giraffeMutant},
    {CreatureType::Zebra, &CombinatorialCreaturesView::_zebraMutant},
    {CreatureType::Pig, &CombinatorialCreaturesView::_pigMutant}};

// The creature's name goes into the saved key, so renaming a creature would lose its earlier
// unlocks.
std::string UnlockKey(CreatureType host) { return keys::HybridUnlocked(std::string(NameOf(host))); }

}  // namespace

// The constructor sorts the pair and equality ignores the hybrid, so a bare record finds Pig with
// Parasite as well as Parasite with Pig. The pointer leads into the vector, so it must not be kept
// across changes to the list.
const CombinationsCreature* CombinationData::GetCombinationByCreature(CreatureType a, CreatureType b) const {
    const auto found = std::ranges::find(_combinations, CombinationsCreature(a, b));
    return found == _combinations.end() ? nullptr : &*found;
}

void CombinationData::AddCombination(HybridData hybrid) {
    const CombinationsCreature record(_creature, _combiner, std::move(hybrid));
    if (ValidateCombination(record)) _combinations.push_back(record);
}

bool CombinationData::ValidateCombination(const CombinationsCreature& record) const {
    return ValidateListCombination(record) && !GetCombinationByCreature(record._creature, record._combiner);
}

bool CombinationData::ValidateCombinations() const {
    return std::ranges::all_of(_combinations, [&](const CombinationsCreature& record) {
        // The count includes the record itself, so 1 means that nothing repeats it.
        return record._creature != record._combiner && std::ranges::count(_combinations, record) == 1;
    });
}

bool CombinationData::ValidateListCombination(const CombinationsCreature& record) {
    // The constructor has already put the lower kind first, so the strict comparison fails only
    // when both kinds are the same.
    return record._creature != CreatureType::Unspecified && record._creature < record._combiner;
}

void CombinationData::ValidateListCombinations() {
    // The list is emptied first and each record is checked against those already kept, so of three
    // equal records the first one stays.
    for (const CombinationsCreature& record : std::exchange(_combinations, {})) {
        if (ValidateCombination(record)) _combinations.push_back(record);
    }
}

bool CombinationService::ExistsCombination(CreatureType a, CreatureType b) const {
    return _combinationData.GetCombinationByCreature(a, b) != nullptr;
}

HybridData CombinationService::Combine(CreatureType a, CreatureType b) const {
    const CombinationsCreature* const record = _combinationData.GetCombinationByCreature(a, b);
    if (!record) throw std::invalid_argument(fmt::format("{} and {} do not combine", NameOf(a), NameOf(b)));
    OnCombine.Raise(*record);
    return record->_hybrid;
}

void ProjectInstaller::OnCreate() {
    InstallBindings();
    // This must follow the bindings, because `OnInject` resolves the service from the container.
    for (Object* root : object().scene().rootList()) game().services().Inject(*root);
}

void ProjectInstaller::InstallBindings() {
    BindCombinator();
    BindEntetyFactory();
}

void ProjectInstaller::BindCombinator() {
    // The table points at this scene's templates, so each scene refills the one service.
    game().services().ResolveOrBind<CombinationService>() = CombinationService(_combinationData);
}

void ProjectInstaller::BindEntetyFactory() { game().services().ResolveOrBind<EntetyFactory>(game().services()); }

Ref<Object>& CombinatorialCreaturesView::MutantOf(std::string_view host) {
    for (const auto& [type, mutant] : kMutants) {
        if (NameOf(type) == host) return this->*mutant;
    }
    throw std::invalid_argument(fmt::format("there is no hybrid of {}", host));
}

void CombinatorialCreaturesView::OnInject(Container& container) { Construct(container.Resolve<CombinationService>()); }

void CombinatorialCreaturesView::OnEnable() {
    if (_combinator) _combinator->OnCombine.Add(*this, &CombinatorialCreaturesView::OnCombine);
}

void CombinatorialCreaturesView::OnDisable() {
    if (_combinator) _combinator->OnCombine.Remove(*this);
}

void CombinatorialCreaturesView::OnStart() {
    for (const auto& [host, mutant] : kMutants) {
        if (this->*mutant) (this->*mutant)->SetActive(game().prefs().GetInt(UnlockKey(host)) == 1);
    }
}

void CombinatorialCreaturesView::OnCombine(const CombinationsCreature& record) {
    game().log().Info("{} {}", NameOf(record._creature), NameOf(record._combiner));
    for (const auto& [host, mutant] : kMutants) {
        if (record != CombinationsCreature(CreatureType::Parasite, host)) continue;
        if (this->*mutant) (this->*mutant)->SetActive(true);
        // The unlock is saved even when this view has no object to show for the host.
        game().prefs().SetInt(UnlockKey(host), 1);
    }
}

}  // namespace rubble
