// How files refer to the objects of the running game.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace rubble {

class Json;
class Object;

/// The name of the template that `copy` was made from.
std::string TemplateNameOf(const Object& copy);

/// A field that holds an object's number. It means nothing to a later game, so it is never read.
void WriteReference(Json& json, std::string_view key, Ref<Object> object);

}  // namespace rubble
