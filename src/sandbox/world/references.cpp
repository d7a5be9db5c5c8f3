#include "sandbox/world/references.h"

#include "engine/core/json.h"
#include "engine/scene/object.h"

namespace rubble {
namespace {

struct Reference {
    int instanceID = 0;

    void Fields(Json& json) { json.Field("instanceID", instanceID); }
};

}  // namespace

std::string TemplateNameOf(const Object& copy) {
    // Cuts the suffix's length whatever the name ends in: saved maps, assets and bot vehicles hold names cut so.
    return copy.name().substr(0, copy.name().size() - Object::kCopySuffix.size());
}

void WriteReference(Json& json, std::string_view key, Ref<Object> object) {
    Reference reference{object ? static_cast<int>(object->id()) : 0};
    if (json.writing()) json.Field(key, reference);
}

}  // namespace rubble
