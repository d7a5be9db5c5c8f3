/*
 * Numbers queries and component classes, remembers for each class where a queried type lies inside
 * it, and shortens type names.
 */
#include "engine/scene/component_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

#include "engine/scene/component.h"

namespace rubble {
namespace {

/// Numbers the values of `Kind` from 0 as they are first used.
template <class Kind>
std::size_t NextId() {
    static std::size_t count = 0;
    return count++;
}

}  // namespace

TypeQuery::TypeQuery(Cast cast) : cast_(cast), id_(NextId<TypeQuery>()) {}

ComponentType::ComponentType(const std::type_info& type, Copier copier, Traits traits)
    : name_(PlainName(type)), id_(NextId<ComponentType>()), copier_(copier), traits_(traits) {}

std::unique_ptr<Component> ComponentType::Copy(const Component& original) const { return copier_(original); }

void ComponentType::Learn(Component& component, const TypeQuery& query) const {
    if (query.id_ >= offsets_.size()) offsets_.resize(query.id_ + 1, kUnknown);
    // The distance in bytes is the same for every component of this class, so the `dynamic_cast`
    // behind `cast_` is needed once per class and query.
    const char* const part = static_cast<char*>(query.cast_(component));
    offsets_[query.id_] = part ? static_cast<int>(part - reinterpret_cast<char*>(&component)) : kUnrelated;
}

std::string PlainName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name;
    for (const char c : std::string_view(full ? full.get() : type.name())) {
        name += c;
        // Drops the text back to the last `<` or `,`: `a::B<c::D>` becomes `B<D>`. With neither,
        // `npos + 1` is 0 and the whole prefix goes.
        if (name.ends_with("::")) name.erase(name.find_last_of("<,") + 1);
    }
    return name;
}

}  // namespace rubble
