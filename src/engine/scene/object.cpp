/*
 * Keeps the tree of objects: family links, poses, component lookup, copying and removal. A child
 * points to its parent, while a root points to its scene instead. Setting a local pose marks the
 * whole subtree as moved and then tells the components that watch for it; `Place` works out a
 * world pose from the parent's and clears the mark. Changes of activity or parent end in
 * `World::Refresh`, once the links and fields are in their new state.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace rubble {
namespace {

/// `a / b` for each axis, with 0 where `b` is 0.
Vec3 SafeRatio(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Object::Object(Game& game, std::string name) : game_(&game), name_(std::move(name)) {}

Object::~Object() = default;

World& Object::world() const { return game_->world(); }

Scene& Object::scene() const {
    // Only the root's scene counts. A root that has none counts as being in the active scene.
    if (parent_) return parent_->scene();
    return scene_ ? *scene_ : game_->scenes().active();
}

Object& Object::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

std::string Object::path() const { return parent_ ? parent_->path() + '/' + name_ : name_; }

Object& Object::SetTag(std::string_view tag) {
    tag_ = tag;
    return *this;
}

Object& Object::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) == layer) return *this;
    for (const auto& component : components_) {
        if (component->live_) component->OnLayerChanged();
    }
    return *this;
}

Object& Object::SetLayerOfTree(Layer layer) {
    // Children come first, so the tree below already has its new layer when this object's
    // components hear of the change.
    for (Object* child : children_) child->SetLayerOfTree(layer);
    return SetLayer(layer);
}

Object& Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) world().Refresh(*this);
    return *this;
}

// Family

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return *children_[index];
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> refs;
    refs.reserve(children_.size());
    for (Object* child : children_) refs.emplace_back(*child);
    return refs;
}

Ref<Object> Object::Find(std::string_view path) const {
    // Without a slash, `npos` makes `substr` take the whole path. For `a/b` the slash is at 1: a
    // child `a` is sought, then `b` inside it. If that fails, the next child named `a` gets its
    // turn.
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        // Depth first: a match deep under the first child wins over a second child that has the
        // name itself.
        if (child->name_ == name) return *child;
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    // An object counts as within itself, which is how `SetParent` also refuses to make it its own
    // parent.
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    if (!alive()) DeadRef::Throw(typeid(Ref<Object>));
    Object& child = world().NewObject(std::move(name));
    // Written straight to the fields, so no callback about pose, layer or activity is sent.
    child.localPosition_ = localPosition;
    child.layer_ = layer_;
    child.active_ = active_;
    child.Link(this, scene());
    return child;
}

Object& Object::SetParent(Ref<Object> parent, Keep keep) {
    if (dying_ || parent.get() == parent_) return *this;
    if (parent && parent->IsWithin(*this)) {
        game_->log().Warning("{} cannot become a child of {}", path(), parent->path());
        return *this;
    }
    // Pose, scale and scene are read while the old links still stand, because `Unlink` clears
    // them. Without a new parent, the object becomes a root of the scene it was in.
    const Pose before = pose();
    const Vec3 scale = worldScale();
    Scene& home = scene();
    Unlink();
    Link(parent.get(), home);
    if (keep == Keep::WorldPose) {
        localPosition_ = parent ? parent->PointToLocal(before.position) : before.position;
        localRotation_ = parent ? glm::normalize(Inverse(parent->rotation()) * before.rotation) : before.rotation;
        // At scale 1 it shows what the new ancestors do to its size.
        localScale_ = Vec3(1);
        Place();
        // A world scale of 6 under ancestors that scale by 2 becomes 6 / 2 = 3. An axis that they
        // flatten to 0 gets 0.
        localScale_ = SafeRatio(scale, worldScale());
    }
    // The scale has changed since `Place` cleared the mark, so the tree is marked again here.
    // Activity is refreshed last, when the new parent is in place.
    Moved().SpreadReparenting();
    world().Refresh(*this);
    return *this;
}

void Object::Link(Object* parent, Scene& scene) {
    parent_ = parent;
    scene_ = parent ? nullptr : &scene;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        scene.roots_.Append(this);
    }
}

void Object::Unlink() {
    if (parent_) {
        // The youngest leave most often, so the search starts at the end.
        auto& list = parent_->children_;
        // `base()` of a reverse iterator points one past its element, hence the step back: a match
        // at index 1 has its base at 2. The object must be in its parent's list, or this would
        // step before the beginning.
        list.erase(std::find(list.rbegin(), list.rend(), this).base() - 1);
    } else {
        // Must run before `scene_` is cleared, since `scene()` would then answer with the active
        // scene.
        scene().roots_.Remove(this);
    }
    parent_ = nullptr;
    scene_ = nullptr;
}

int Object::siblingIndex() const {
    if (!parent_) return static_cast<int>(scene().roots_.IndexOf(this));
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

Object& Object::SetSiblingIndex(int index) {
    if (!alive()) return *this;
    // The count is taken after the object has left the list. Of four siblings three remain, so
    // index 9 becomes 3, the end, and -1 becomes 0.
    const auto place = [&](std::size_t count) {
        return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(count)));
    };
    if (parent_) {
        auto& list = parent_->children_;
        std::erase(list, this);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(place(list.size())), this);
    } else {
        RootList& roots = scene().roots_;
        roots.Remove(this);
        roots.Insert(place(roots.size()), this);
    }
    SpreadReparenting();
    return *this;
}

void Object::SpreadReparenting() {
    for (const auto& component : components_) {
        if (component->live_) component->OnReparented();
    }
    for (Object* child : children_) child->SpreadReparenting();
}

// Pose

void Object::Place() const {
    // The columns are the turned axes, each stretched by its scale, and then the position, so a
    // point is scaled, turned and moved in that order. Unturned at x = 5 with scale 2, the local x
    // of 1 lands at 7.
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    if (parent_) {
        const WorldPose& above = parent_->placed();
        // Rotation is multiplied on its own, so that no scale gets into it.
        placed_ = {above.matrix * local, above.rotation * localRotation_};
    } else {
        placed_ = {local, localRotation_};
    }
    moved_ = false;
}

Object& Object::Moved() {
    // The whole tree is marked before anyone is told, so a listener may read any pose.
    const auto mark = [](const auto& self, Object& object) -> bool {
        object.moved_ = true;
        bool watched = object.watchesMoves_ && object.active_;
        // `|=` does not short-circuit, so every child is marked even after a watcher has been
        // found. The result only spares the second walk when no active object watches.
        for (Object* child : object.children_) watched |= self(self, *child);
        return watched;
    };
    if (mark(mark, *this)) SpreadMove(*this);
    return *this;
}

void Object::SpreadMove(const Object& origin) {
    if (!active_) return;
    if (watchesMoves_) {
        // Walks the list itself, which relies on `OnMoved` leaving the scene unchanged.
        for (const auto& component : components_) {
            if (component->live_ && component->type().Wants(Callback::Moved)) component->OnMoved(origin);
        }
    }
    for (Object* child : children_) child->SpreadMove(origin);
}

Object& Object::SetLocalPosition(Vec3 position) { return SetLocalPose(position, localRotation_, localScale_); }
Object& Object::SetLocalRotation(Quat rotation) { return SetLocalPose(localPosition_, rotation, localScale_); }
Object& Object::SetLocalScale(Vec3 scale) { return SetLocalPose(localPosition_, localRotation_, scale); }

Object& Object::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition_ && rotation == localRotation_ && scale == localScale_) return *this;
    // The dot product stops being finite as soon as one part of the rotation is not, so one test
    // covers all four. A NaN never equals itself, so it cannot slip out through the comparison
    // above.
    if (!IsFinite(position) || !IsFinite(scale) || !std::isfinite(glm::dot(rotation, rotation))) {
        game_->log().Error("{} was given a pose that is not finite", path());
        return *this;
    }
    localPosition_ = position;
    // An unchanged rotation is kept bit for bit instead of being normalised again with every move.
    if (rotation != localRotation_) localRotation_ = glm::normalize(rotation);
    localScale_ = scale;
    return Moved();
}

Vec3 Object::worldScale() const {
    if (!parent_) return localScale_;
    // Multiplying is exact, and right unless a turned object sits under an uneven scale.
    const Vec3 above = parent_->worldScale();
    // Under an even scale of 2, an own scale of (1, 3, 1) gives (2, 6, 2) however the object is
    // turned.
    if ((above.x == above.y && above.y == above.z) || localRotation_ == Quat()) return above * localScale_;
    const Mat4& m = matrix();
    // The lengths of the matrix columns lose the sign, so it is taken from the local scale.
    return Vec3(Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))) * glm::sign(localScale_);
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

Object& Object::SetPose(const Pose& pose) {
    if (!parent_) return SetLocalPose(pose.position, pose.rotation, localScale_);
    return SetLocalPose(parent_->PointToLocal(pose.position), Inverse(parent_->rotation()) * pose.rotation,
                        localScale_);
}

Object& Object::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // The offset from `point` is turned and added back, and the object's own rotation turns with
    // it, so it keeps the same side towards the point.
    return SetPose({point + turn * (position() - point), turn * rotation()});
}

Object& Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - position());
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // Undoes the poses from the root down, each in the reverse order of `Place`: position,
    // rotation, scale. At x = 5 with scale 2, a world x of 7 gives (7 - 5) / 2 = 1.
    const Vec3 above = parent_ ? parent_->PointToLocal(world) : world;
    return SafeRatio(Inverse(localRotation_) * (above - localPosition_), localScale_);
}

// Components

void Object::Attach(Component* owned, const ComponentType& type) {
    // Ownership is taken first, so the component is freed if the check below throws.
    std::unique_ptr<Component> component(owned);
    if (!alive()) DeadRef::Throw(typeid(Ref<Object>));
    component->object_ = this;
    component->type_ = &type;
    watchesMoves_ |= type.Wants(Callback::Moved);
    // Object and type are set by now, so the world enrols a component that can already reach both.
    world().Enrol(*components_.emplace_back(std::move(component)));
}

void Object::Wake(Component& component) { world().Refresh(component); }

Object::Match Object::FindOwn(const TypeQuery& query) const {
    for (const auto& component : components_) {
        // `part` is the address of the queried type inside the component, which may differ from
        // the component's own address, as with an interface.
        if (void* const part = component->type().Cast(*component, query)) return {component.get(), part};
    }
    return {};
}

Object::Match Object::FindAbove(const TypeQuery& query) const {
    const Match own = FindOwn(query);
    return own.part || !parent_ ? own : parent_->FindAbove(query);
}

Object::Match Object::FindBelow(const TypeQuery& query, Search search) const {
    if (const Match own = FindOwn(query); own.part) return own;
    for (const Object* child : children_) {
        // Only children are filtered: the object that the search starts from is looked at even
        // when it is inactive. A child that is switched off hides its whole subtree.
        if (search == Search::ActiveOnly && !child->activeSelf_) continue;
        if (const Match found = child->FindBelow(query, search); found.part) return found;
    }
    return {};
}

std::vector<Object::Match> Object::CollectOwn(const TypeQuery& query) const {
    std::vector<Match> matches;
    Collect(query, matches);
    return matches;
}

std::vector<Object::Match> Object::CollectBelow(const TypeQuery& query, Search search) const {
    std::vector<Match> matches;
    CollectTree(query, search, matches);
    return matches;
}

void Object::Collect(const TypeQuery& query, std::vector<Match>& matches) const {
    for (const auto& component : components_) {
        if (void* const part = component->type().Cast(*component, query)) matches.push_back({component.get(), part});
    }
}

void Object::CollectTree(const TypeQuery& query, Search search, std::vector<Match>& matches) const {
    // Adds to the shared list, so an object's own matches come before those of its children.
    Collect(query, matches);
    for (const Object* child : children_) {
        if (search == Search::Everything || child->activeSelf_) child->CollectTree(query, search, matches);
    }
}

void Object::Notify(const std::function<void(Component&)>& callback) {
    // Serial numbers rise along the list, which finds the next component even if a callback removed others.
    const std::uint64_t last = components_.empty() ? 0 : components_.back()->serial_;
    // With serials 3, 5 and 9, `last` is 9. If the callback for 3 removes 5, the search goes on to
    // 9, while one added meanwhile as 12 is left out. A callback that deactivates the object ends
    // the loop, and an empty list never starts it.
    for (std::uint64_t done = 0; active_ && done < last;) {
        const auto next = std::ranges::find_if(components_, [&](const auto& other) { return other->serial_ > done; });
        if (next == components_.end() || (*next)->serial_ > last) return;
        Component& component = **next;
        done = component.serial_;
        if (component.created_ && !component.dying_) world().Guard(component, [&] { callback(component); });
    }
}

// Copying and removal

Object& Object::CopyWith(const Placement& placement) const {
    Object& copy = world().CopyTree(*this);
    copy.name_ += kCopySuffix;
    // The link comes before the pose, which `SetPose` converts through the parent. Without a
    // parent the copy becomes a root of the active scene, whichever scene the original is in.
    copy.Link(placement.parent.get(), game_->scenes().active());
    if (placement.pose) copy.SetPose(*placement.pose);
    // Runs before the refresh, so that `Container::Instantiate` can inject the components before
    // they are woken.
    if (placement.setUp) placement.setUp(copy);
    world().Refresh(copy);
    return copy;
}

void Object::Destroy() {
    // Voids the routines these components have started so far, before the world is told to doom
    // the object.
    for (const auto& component : components_) component->StopRoutines();
    world().Doom(*this);
}

void Object::DestroyAfter(float seconds) { world().DoomAt(game_->clock().preciseTime() + seconds, *this); }

void Object::DestroyNow() { world().Destroy(*this); }

void Object::KeepAcrossScenes() { game_->scenes().surviving().Adopt(*this); }

}  // namespace rubble
