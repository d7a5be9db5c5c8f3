// The references that a component cannot do without, by the names of their fields.
#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"

namespace rubble {

/// What `Component::Needs` fills in, one field at a time:
///
///     needs("_price_text", _price_text)("_lock_panel", _lock_panel);
class References {
public:
    struct Need {
        std::string_view name;
        /// The field itself, by which a handle that is followed is known again.
        const void* handle;
        const std::type_info* type;
        bool set;
    };

    template <class T>
    References& operator()(std::string_view name, const Ref<T>& field) {
        list_.push_back({name, &field, &typeid(Ref<T>), static_cast<bool>(field)});
        return *this;
    }

    const std::vector<Need>& list() const { return list_; }
    /// The need whose field lies at `handle`, or null.
    const Need* Find(const void* handle) const {
        for (const Need& need : list_) {
            if (need.handle == handle) return &need;
        }
        return nullptr;
    }

private:
    std::vector<Need> list_;
};

}  // namespace rubble
