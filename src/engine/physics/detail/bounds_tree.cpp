/*
 * Finds proxies through Bullet's dynamic bounds tree. A caller keeps its own leaf handle, which
 * `Place` fills and `Remove` clears. The tree holds a bare pointer to the proxy, which must
 * therefore outlive the leaf. Both searches use one walk and differ only in their test for a node.
 */
#include "engine/physics/detail/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/convex.h"

namespace rubble::physics {
namespace {

/// Rows of blocks, added in order, grow a lopsided tree. It is rebuilt each time it has grown by half.
constexpr int kLeastLeavesToBalance = 32;
/// Bullet pairs off groups this small by trying every pair.
constexpr int kSmallGroup = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

template <class Accepts>
void Walk(const btDbvtNode* node, const Accepts& accepts, const std::function<void(Proxy&)>& visit) {
    for (; node && accepts(node->volume); node = node->childs[1]) {
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        Walk(node->childs[0], accepts, visit);
    }
}

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

void BoundsTree::Place(Leaf& leaf, const Bounds& bounds, Proxy& proxy) {
    btDbvtVolume volume = VolumeOf(bounds);
    if (leaf) return tree_->update(leaf, volume);
    leaf = tree_->insert(volume, &proxy);
    // The first rebuild comes at 33 leaves and, if none are removed, the next at 82, as 32 + 33 *
    // 3 / 2 is 81.
    if (tree_->m_leaves > kLeastLeavesToBalance + leavesWhenBalanced_ * 3 / 2) {
        tree_->optimizeTopDown(kSmallGroup);
        leavesWhenBalanced_ = tree_->m_leaves;
    }
}

void BoundsTree::Remove(Leaf& leaf) {
    if (leaf) tree_->remove(std::exchange(leaf, nullptr));
    // The mark sinks with the tree, or one that had shrunk could regrow a long way before its next
    // rebuild.
    leavesWhenBalanced_ = std::min(leavesWhenBalanced_, tree_->m_leaves);
}

void BoundsTree::ForEachIn(const Bounds& region, const std::function<void(Proxy&)>& visit) const {
    const btDbvtVolume wanted = VolumeOf(region);
    Walk(
        tree_->m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, visit);
}

void BoundsTree::ForEachAlong(const Ray& path, const float& maxDistance, Vec3 reach,
                              const std::function<void(Proxy&)>& visit) const {
    // `maxDistance` is read anew at each node, so a hit that shortens it prunes the rest of the
    // walk. Growing the node by `reach` lets a ray stand for the moving box.
    const auto onPath = [&](const btDbvtVolume& volume) {
        return Enter(path, maxDistance, Grown({FromBullet(volume.Mins()), FromBullet(volume.Maxs())}, reach))
            .has_value();
    };
    Walk(tree_->m_root, onPath, visit);
}

}  // namespace rubble::physics
