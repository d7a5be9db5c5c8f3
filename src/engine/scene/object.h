#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace rubble {

class Game;
class Scene;
class World;

template <class T>
const ComponentType& TypeOf();

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, Everything };

/// Which of its poses an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene: a name, a pose, children and components. Setters return the object, so that they chain.
class Object final : public Entity {
public:
    /// What the name of a copy ends with.
    static constexpr std::string_view kCopySuffix = "(Clone)";

    ~Object() override;

    Game& game() const { return *game_; }
    Scene& scene() const;
    /// A number that no other object of this game has or had; later objects have larger ones.
    std::uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    Object& SetName(std::string name);
    /// The names from the root down, joined by "/".
    std::string path() const;

    const std::string& tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    Object& SetTag(std::string_view tag);

    Layer layer() const { return layer_; }
    Object& SetLayer(Layer layer);
    Object& SetLayerOfTree(Layer layer);

    /// Its own switch.
    bool activeSelf() const { return activeSelf_; }
    /// Whether it and all its ancestors are switched on.
    bool active() const { return active_; }
    Object& SetActive(bool active);

    // Family

    Ref<Object> parent() const { return parent_ ? Ref<Object>(*parent_) : nullptr; }
    Object& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws if there is no such child.
    Object& child(int index) const;
    /// The children as they are now; safe to walk while they change.
    std::vector<Ref<Object>> children() const;
    /// The children, for a walk that changes nothing.
    const std::vector<Object*>& childList() const { return children_; }
    /// The descendant at a path such as "Body/Head", or none.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant of that name, depth first, or none.
    Ref<Object> FindDescendant(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    /// A new last child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {});
    /// Becomes the last child of `parent`, or a root if that is none. A parent within this object is refused.
    Object& SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    int siblingIndex() const;
    /// An index past the end means last.
    Object& SetSiblingIndex(int index);

    // Pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalEulerAngles(Vec3 angles) { return SetLocalRotation(Euler(angles)); }
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Object& SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 position() const { return placed().matrix[3]; }
    Quat rotation() const { return placed().rotation; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Pose pose() const { return {position(), rotation()}; }
    /// The scale along its own axes, ancestors included.
    Vec3 worldScale() const;
    /// From its own space to the world.
    const Mat4& matrix() const { return placed().matrix; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetEulerAngles(Vec3 angles) { return SetRotation(Euler(angles)); }
    Object& SetPose(const Pose& pose);

    /// Moves along the world's axes.
    Object& Move(Vec3 offset) { return SetPosition(position() + offset); }
    /// Turns about its own axes.
    Object& Rotate(Vec3 angles) { return SetLocalRotation(localRotation_ * Euler(angles)); }
    Object& RotateAround(Vec3 point, Vec3 axis, float angle);
    /// Points its z axis at `point`; does nothing if it is there.
    Object& LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 PointToWorld(Vec3 local) const { return matrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(rotation()) * world; }

    // Components. `T` in a lookup may be a base class or an interface.

    /// Adds a component made from `args`. On an active object of a running scene it is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* const component = new T(std::forward<Args>(args)...);
        Attach(component, TypeOf<T>());
        Wake(*component);
        return *component;
    }
    /// Adds a component and lets `setUp` fill in its fields before any of its callbacks.
    template <class T, class SetUp>
    T& AddWith(SetUp setUp) {
        T* const component = new T();
        Attach(component, TypeOf<T>());
        setUp(*component);
        Wake(*component);
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        return FindOwn(TypeQuery::Of<T>()).template As<T>();
    }
    template <class T>
    bool Has() const {
        return FindOwn(TypeQuery::Of<T>()).part != nullptr;
    }
    /// On this object or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return FindAbove(TypeQuery::Of<T>()).template As<T>();
    }
    /// On this object, whether active or not, or else below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return FindBelow(TypeQuery::Of<T>(), search).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Match::All<T>(CollectOwn(TypeQuery::Of<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Match::All<T>(CollectBelow(TypeQuery::Of<T>(), search));
    }
    /// The components in the order they were added, for a walk that changes nothing.
    const std::vector<std::unique_ptr<Component>>& componentList() const { return components_; }

    /// Calls `callback` on each created component, enabled or not, for as long as this object stays active.
    /// What it throws is logged with the component's name.
    void Notify(const std::function<void(Component&)>& callback);

    // Copying and removal

    /// How a copy is placed. It keeps the original's local pose unless `pose`, which is in the world, is given.
    struct Placement {
        const Pose* pose = nullptr;
        Ref<Object> parent;
        /// Called on the finished copy before any of its callbacks.
        std::function<void(Object&)> setUp;
    };

    /// Copies this tree as a new root of the active scene, or under `parent`. The copy keeps this object's own
    /// switch, so a template under an inactive holder gives an active copy and a switched-off object does not.
    Object& Copy(Ref<Object> parent = nullptr) const { return CopyWith({.parent = parent}); }
    Object& Copy(Vec3 position, Quat rotation = {}, Ref<Object> parent = nullptr) const {
        const Pose pose{position, rotation};
        return CopyWith({&pose, parent});
    }
    Object& CopyWith(const Placement& placement) const;

    /// Destroys this tree when the frame ends. Children taken out of it before then are spared. The routines of
    /// this object's own components stop at once.
    void Destroy();
    /// The same after `seconds` of game time, whether it is active or not.
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Makes it a root that survives scene loads.
    void KeepAcrossScenes();

    /// A component that a lookup found, and its part of the type asked for.
    struct Match {
        const Entity* whole = nullptr;
        void* part = nullptr;

        template <class T>
        Ref<T> As() const {
            return part ? Ref<T>(*whole, *static_cast<T*>(part)) : Ref<T>();
        }
        template <class T>
        static std::vector<Ref<T>> All(const std::vector<Match>& matches) {
            std::vector<Ref<T>> refs;
            refs.reserve(matches.size());
            for (const Match& match : matches) refs.push_back(match.As<T>());
            return refs;
        }
    };

private:
    friend class Component;
    friend class Scene;
    friend class World;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
    };

    Object(Game& game, std::string name);

    const WorldPose& placed() const {
        if (moved_) Place();
        return placed_;
    }
    void Place() const;
    Object& Moved();
    void SpreadMove(const Object& origin);
    void SpreadReparenting();
    void Link(Object* parent, Scene& scene);
    void Unlink();
    World& world() const;

    void Attach(Component* owned, const ComponentType& type);
    void Wake(Component& component);
    Match FindOwn(const TypeQuery& query) const;
    Match FindAbove(const TypeQuery& query) const;
    Match FindBelow(const TypeQuery& query, Search search) const;
    std::vector<Match> CollectOwn(const TypeQuery& query) const;
    std::vector<Match> CollectBelow(const TypeQuery& query, Search search) const;
    void Collect(const TypeQuery& query, std::vector<Match>& matches) const;
    void CollectTree(const TypeQuery& query, Search search, std::vector<Match>& matches) const;

    mutable WorldPose placed_;
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool watchesMoves_ = false;
    bool dying_ = false;
    Layer layer_ = Layer::Default;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  ///< Kept on roots only.
    Game* game_;
    std::uint64_t id_ = 0;
    std::string name_;
    std::string tag_;
};

}  // namespace rubble
