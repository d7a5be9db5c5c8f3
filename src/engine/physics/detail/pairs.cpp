// Finds which colliders are near each other, which of those touch, and what they should be told.
#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/physics/body.h"
#include "engine/physics/detail/parts.h"
#include "engine/physics/detail/simulation.h"

namespace rubble::physics {
namespace {

/// How many pairs of parts are looked at: enough to carry a fallen house, and enough to know of a touch.
constexpr int kPatchesToSolve = 128;
constexpr int kPatchesToReport = 1;
/// Fewer pairs than this are measured on the spot, and fewer colliders than this look for neighbours or overlaps on
/// the spot: handing them to the workers would cost more than it saves.
constexpr int kLeastPairsToShare = 32;
constexpr int kLeastCollidersToShare = 32;
/// How many colliders of other moving bodies, as large as half of it or larger, one collider of a moving body is
/// paired with at most. A heap of debris pairs a piece with a dozen or two of its like, and a large body may have any
/// number of smaller ones around it; but things stacked at one spot would pair each with all the others, and memory
/// and the solver's time would grow with the square of their number. As each pair counts for its smaller collider,
/// the pairs are then at most this many for each collider. Those left out wait until the collider moves and looks
/// again, and pass through meanwhile.
constexpr int kMostOfItsLike = 128;
constexpr float kLeastLikeSize = 0.5f;
/// A character stands on a body if their contact's normal is at least this upright.
constexpr float kUnderfoot = 0.7f;

std::uint64_t KeyOf(const Proxy& a, const Proxy& b) {
    return std::uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id);
}

bool Holds(const Proxy& character, const Proxy& other) {
    return character.role == Role::Character && other.collider->object().IsWithin(character.collider->object());
}

/// Such as a rocket's own trigger and the blast volume that it carries.
bool AreTriggersOfOneThing(const Proxy& a, const Proxy& b) {
    if (a.role != b.role || !a.motion || !b.motion) return false;
    const Object& first = a.motion->body->object();
    const Object& second = b.motion->body->object();
    return first.IsWithin(second) || second.IsWithin(first);
}

/// Nothing can move a character, so it would pin down whatever it stands on.
bool IsUnderfoot(const Pair& pair) {
    if (pair.a->role == Role::Character) return pair.contacts.deepest().normal.y > kUnderfoot;
    return pair.b->role == Role::Character && pair.contacts.deepest().normal.y < -kUnderfoot;
}

bool IsSolved(const Pair& pair) { return pair.a->dynamic() || pair.b->dynamic(); }

/// Whether `other` crowds `own`: whether their pair counts against the collider `own`.
bool Crowds(const Proxy& own, const Proxy& other) {
    return own.dynamic() && other.dynamic() &&
           LengthSquared(other.bounds.size()) >= LengthSquared(own.bounds.size()) * (kLeastLikeSize * kLeastLikeSize);
}

/// Whether a contact pair's points are to be measured, or else dropped.
bool IsInReach(const Pair& pair) {
    const Proxy& a = *pair.a;
    const Proxy& b = *pair.b;
    return Grown(a.bounds, Vec3(kContactRange)).Intersects(b.bounds) && !Rides(a, b) && !Rides(b, a);
}

/// Calls `work` for 0..count-1, on the workers once there are `least` calls or more.
void Share(int count, int least, const std::function<void(int)>& work) {
    if (count >= least) return ParallelFor(count, work);
    for (int index = 0; index < count; ++index) work(index);
}

void Measure(Pair& pair, std::vector<Gap>& scratch) {
    pair.contacts.Update(pair.a->geometry, pair.b->geometry, IsSolved(pair) ? kPatchesToSolve : kPatchesToReport,
                         scratch);
}

}  // namespace

bool Rides(const Proxy& rider, const Proxy& carrier) {
    return carrier.dynamic() && rider.motion && !rider.dynamic() &&
           rider.motion->body->object().IsWithin(carrier.motion->body->object());
}

void Simulation::SetLayersMeet(Layer a, Layer b, bool meet) {
    if (LayersMeet(a, b) == meet) return;
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& apart = keptApart_[static_cast<int>(own)];
        apart = meet ? apart.Without(other) : apart | other;
    }
    for (auto& [id, proxy] : proxies_) {
        if (proxy.layer == a) Refilter(proxy);
    }
}

bool Simulation::LayersAllow(const Proxy& a, const Proxy& b) const {
    if (&a == &b || (a.motion && a.motion == b.motion)) return false;
    bool layersMeet = LayersMeet(a.layer, b.layer);
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        if (!own->motion) continue;
        if (own->motion->excludedLayers.Has(other->layer)) return false;
        layersMeet |= own->motion->includedLayers.Has(other->layer);
    }
    return layersMeet;
}

bool Simulation::MayMeet(const Proxy& a, const Proxy& b) const {
    return LayersAllow(a, b) && !Holds(a, b) && !Holds(b, a) && !a.collider->Ignores(*b.collider) &&
           !(a.motion && b.motion && Joined(*a.motion, *b.motion));
}

Meeting Simulation::MeetingOf(const Proxy& a, const Proxy& b) const {
    const auto either = [&](Role role) { return a.role == role || b.role == role; };
    const bool anyBody = a.motion || b.motion;
    Meeting meeting = Meeting::None;
    if (either(Role::Wheel)) {
        if (either(Role::Solid)) meeting = Meeting::Support;
    } else if (either(Role::Trigger)) {
        if ((anyBody || either(Role::Character)) && !AreTriggersOfOneThing(a, b)) meeting = Meeting::Trigger;
    } else if (anyBody) {
        meeting = Meeting::Contact;
    }
    return meeting != Meeting::None && MayMeet(a, b) ? meeting : Meeting::None;
}

void Simulation::FindPairs() {
    seekers_.clear();
    for (Proxy* proxy : seeking_) {
        if (proxy->leaf) seekers_.push_back(proxy);
    }
    seeking_.Clear();
    if (found_.size() < seekers_.size()) found_.resize(seekers_.size());
    // Each search reads the tree and the records and writes only its own list, so they may run in any order. The
    // pairs are then made in the order of the seekers, as if each had searched in turn.
    const auto search = [this](int index) {
        const Proxy& proxy = *seekers_[index];
        std::vector<Proxy*>& found = found_[index];
        found.clear();
        int crowd = proxy.crowdCount;
        tree_.ForEachIn(proxy.roomyBounds, [&](Proxy& other) {
            // One more of its like than there is room for tells the pairing below that some were left out; the
            // rest are not looked at, as there may be thousands.
            const bool crowds = Crowds(proxy, other);
            if (crowds && crowd > kMostOfItsLike) return;
            // Looking a pair up is the dearer test, and in a crowd most neighbours are limbs that never meet.
            if (!LayersAllow(proxy, other) || pairs_.contains(KeyOf(proxy, other))) return;
            crowd += crowds;
            found.push_back(&other);
        });
        std::ranges::sort(found, {}, &Proxy::id);
    };
    const int count = static_cast<int>(seekers_.size());
    Share(count, kLeastCollidersToShare, search);
    for (int index = 0; index < count; ++index) {
        Proxy* const proxy = seekers_[index];
        for (Proxy* other : found_[index]) {
            // A seeker earlier in the list may have paired with this one already.
            if (pairs_.contains(KeyOf(*proxy, *other))) continue;
            const Meeting meeting = MeetingOf(*proxy, *other);
            if (meeting == Meeting::None) continue;
            const std::array crowds{Crowds(*proxy, *other), Crowds(*other, *proxy)};
            if ((crowds[0] && proxy->crowdCount >= kMostOfItsLike) ||
                (crowds[1] && other->crowdCount >= kMostOfItsLike)) {
                crowded_ = true;
                continue;
            }
            Pair& pair = pairs_[KeyOf(*proxy, *other)];
            pair.a = proxy->id < other->id ? proxy : other;
            pair.b = proxy->id < other->id ? other : proxy;
            pair.meeting = meeting;
            pair.crowds = {crowds[proxy != pair.a], crowds[proxy == pair.a]};
            pair.slots = {static_cast<int>(pair.a->pairs.size()), static_cast<int>(pair.b->pairs.size())};
            for (Proxy* side : {pair.a, pair.b}) {
                side->pairs.push_back(&pair);
                side->triggerPairCount += meeting == Meeting::Trigger;
                side->crowdCount += pair.crowds[side == pair.b];
            }
        }
    }
}

void Simulation::Drop(Pair& pair) {
    WakeIfLeaning(pair);
    overlaps_.Remove(pair);
    for (Proxy* proxy : {pair.a, pair.b}) {
        const int slot = pair.slots[proxy == pair.b];
        Pair& last = *proxy->pairs.back();
        last.slots[proxy == last.b] = slot;
        proxy->pairs[slot] = &last;
        proxy->pairs.pop_back();
        proxy->triggerPairCount -= pair.meeting == Meeting::Trigger;
        proxy->crowdCount -= pair.crowds[proxy == pair.b];
    }
    pairs_.erase(KeyOf(*pair.a, *pair.b));
}

void Simulation::DropParted() {
    for (Pair* pair : parted_) Drop(*pair);
    parted_.clear();
}

void Simulation::WakeIfLeaning(const Pair& pair) {
    if (pair.meeting == Meeting::Support || (pair.meeting == Meeting::Contact && pair.touching)) {
        Wake(pair.a->motion);
        Wake(pair.b->motion);
    }
}

/// False if the pair has been examined in this step already.
bool Simulation::BeginExamining(Pair& pair) {
    if (std::exchange(pair.examinedInStep, step_) == step_) return false;
    if (!pair.a->roomyBounds.Intersects(pair.b->roomyBounds)) parted_.push_back(&pair);
    pair.wasTouching = pair.touching;
    return true;
}

void Simulation::FindContacts() {
    for (Proxy* proxy : newToContacts_) {
        for (Pair* pair : proxy->pairs) {
            if (!Rides(*proxy, pair->other(*proxy))) MeasureAhead(*pair);
        }
    }
    MeasureAhead();
    for (Proxy* proxy : newToContacts_) {
        for (Pair* pair : proxy->pairs) {
            if (pair->meeting == Meeting::Trigger || Rides(*proxy, pair->other(*proxy))) continue;
            ExamineContact(*pair);
            if (pair->wasTouching || pair->touching || pair->meeting == Meeting::Support) {
                Wake(pair->other(*proxy).motion);
            }
        }
    }
    newToContacts_.Clear();

    // Awake bodies wake others, so the list grows while it is walked. Each stretch of it is measured before it is
    // walked, because the walk needs only the results.
    for (int i = 0, measured = 0; i < awake_.size(); ++i) {
        if (i == measured) {
            measured = awake_.size();
            for (int j = i; j < measured; ++j) {
                for (Proxy* proxy : awake_[j].proxies) {
                    for (Pair* pair : proxy->pairs) MeasureAhead(*pair);
                }
            }
            MeasureAhead();
        }
        FindContacts(awake_[i]);
    }
}

/// A pair is measured ahead only if it is sure to be examined in this step, which then takes the result.
void Simulation::MeasureAhead(Pair& pair) {
    if (pair.meeting != Meeting::Contact || pair.examinedInStep == step_ || pair.measuredInStep == step_) return;
    if (!IsInReach(pair)) return;
    pair.measuredInStep = step_;
    ahead_.push_back(&pair);
}

void Simulation::MeasureAhead() {
    // Each measurement reads the two colliders and writes only its own pair, so they may be taken in any order.
    Share(static_cast<int>(ahead_.size()), kLeastPairsToShare, [this](int index) {
        thread_local std::vector<Gap> scratch;
        Measure(*ahead_[index], scratch);
    });
    ahead_.clear();
}

/// A shove fades as it spreads, so a twitching piece wakes only its neighbours while a car wakes the whole heap.
void Simulation::FindContacts(Motion& motion) {
    WakeJoined(motion);
    const float shove = std::exchange(motion.shove, 0);
    for (Proxy* proxy : motion.proxies) {
        for (Pair* pair : proxy->pairs) {
            if (pair->meeting == Meeting::Trigger) continue;
            ExamineContact(*pair);
            if (!pair->touching && !pair->wasTouching) continue;
            Motion* const other = pair->other(*proxy).motion;
            if (!other || !other->dynamic) continue;
            if (shove > other->body->mass() * kRestSpeed) {
                other->shove = std::max(other->shove, shove / 2);
                other->restTime = 0;
                awake_.Add(*other);
            } else if (!pair->touching) {
                // It may have been lying on this one.
                awake_.Add(*other);
            }
        }
    }
}

void Simulation::ExamineContact(Pair& pair) {
    if (!BeginExamining(pair) || pair.meeting != Meeting::Contact) return;
    if (IsInReach(pair)) {
        if (pair.measuredInStep != step_) Measure(pair, scratch_);
    } else if (pair.touching) {
        pair.contacts.Clear();
    }
    pair.touching = !pair.contacts.empty();
    if (pair.touching || pair.wasTouching) contacts_.push_back(&pair);
    if (pair.touching && IsSolved(pair) && !IsUnderfoot(pair)) pressing_.push_back(&pair);
}

/// Of the two colliders of a trigger pair that have changed, the one that comes first in the list.
const Proxy& Simulation::FirstChanged(const Pair& pair) const {
    if (!newToTriggers_.Has(*pair.b)) return *pair.a;
    if (!newToTriggers_.Has(*pair.a)) return *pair.b;
    return pair.a->triggerSlot < pair.b->triggerSlot ? *pair.a : *pair.b;
}

void Simulation::FindOverlaps() {
    // A pair is examined for the first of its colliders in the list, and it alone writes the pair, so the colliders
    // may be taken in any order. Only what changed comes back, and it is told in the order of the list, as if each
    // collider had been taken in turn.
    const int count = newToTriggers_.size();
    if (changes_.size() < static_cast<std::size_t>(count)) changes_.resize(count);
    Share(count, kLeastCollidersToShare, [this](int index) {
        const Proxy& proxy = newToTriggers_[index];
        std::vector<Change>& changes = changes_[index];
        changes.clear();
        if (proxy.triggerPairCount == 0) return;
        for (Pair* pair : proxy.pairs) {
            if (pair->meeting != Meeting::Trigger || &FirstChanged(*pair) != &proxy) continue;
            pair->examinedInStep = step_;
            pair->wasTouching = pair->touching;
            const Proxy& a = *pair->a;
            const Proxy& b = *pair->b;
            pair->touching = a.bounds.Intersects(b.bounds) && Overlap(a.geometry, b.geometry);
            const bool parted = !a.roomyBounds.Intersects(b.roomyBounds);
            if (parted || pair->touching != pair->wasTouching) changes.push_back({pair, parted});
        }
    });
    for (int index = 0; index < count; ++index) {
        for (const Change& change : changes_[index]) {
            if (change.parted) parted_.push_back(change.pair);
            ReportOverlap(*change.pair);
        }
    }
    newToTriggers_.Clear();
    for (const Pair* pair : overlaps_) callbacks_.Add(*pair, Phase::Stay);
}

void Simulation::ReportOverlap(Pair& pair) {
    if (pair.touching == pair.wasTouching) return;
    callbacks_.Add(pair, pair.touching ? Phase::Enter : Phase::Exit);
    if (pair.touching) {
        overlaps_.Add(pair);
    } else {
        overlaps_.Remove(pair);
    }
}

}  // namespace rubble::physics
