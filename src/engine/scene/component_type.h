// What the engine knows about a class of components. It is worked out by the compiler; a class declares nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace rubble {

class Component;

/// The callbacks that would cost time if every component got them, so only those that override them do.
enum class Callback : std::uint8_t { Start, FixedStep, Frame, LateFrame, Moved, ContactStay, TriggerStay };

/// A type that components are looked up by: a class, a base class or an interface.
class TypeQuery {
public:
    using Cast = void* (*)(Component&);

    template <class T>
    static const TypeQuery& Of() {
        static const TypeQuery query([](Component& component) -> void* { return dynamic_cast<T*>(&component); });
        return query;
    }

    /// A small number that no other query has.
    std::size_t id() const { return id_; }

private:
    friend class ComponentType;
    explicit TypeQuery(Cast cast);

    Cast cast_;
    std::size_t id_;
};

class ComponentType {
public:
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    struct Traits {
        /// A bit for each `Callback` that the class overrides.
        std::uint32_t callbacks = 0;
        int order = 0;
        /// Of the whole component.
        std::size_t size = 0;
        /// Whether it overrides `Component::Needs`.
        bool listsNeeds = false;
    };

    ComponentType(const std::type_info& type, Copier copier, Traits traits);

    /// The class's name without its namespaces.
    const std::string& name() const { return name_; }
    /// A small number that no other class has.
    std::size_t id() const { return id_; }
    int order() const { return traits_.order; }
    bool Wants(Callback callback) const { return traits_.callbacks >> static_cast<int>(callback) & 1; }
    /// The bytes that a component of this class takes, from its start.
    std::size_t size() const { return traits_.size; }
    bool listsNeeds() const { return traits_.listsNeeds; }
    std::unique_ptr<Component> Copy(const Component& original) const;

    /// `component`, which is of this class, as the type asked for, or null. The answer is remembered.
    void* Cast(Component& component, const TypeQuery& query) const {
        if (query.id_ >= offsets_.size() || offsets_[query.id_] == kUnknown) Learn(component, query);
        const int offset = offsets_[query.id_];
        return offset == kUnrelated ? nullptr : reinterpret_cast<char*>(&component) + offset;
    }

private:
    static constexpr int kUnknown = INT32_MIN;
    static constexpr int kUnrelated = INT32_MAX;

    void Learn(Component& component, const TypeQuery& query) const;

    std::string name_;
    std::size_t id_;
    Copier copier_;
    Traits traits_;
    mutable std::vector<int> offsets_;
};

/// The name of a type as it is written in the source, without namespaces.
std::string PlainName(const std::type_info& type);

}  // namespace rubble
