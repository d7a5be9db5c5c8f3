// The whole modelling kit, for a file of recipes. `forge preview` shows what they make.
#pragma once

#include "forge/kit/architecture.h"
#include "forge/kit/art.h"
#include "forge/kit/figure.h"
#include "forge/kit/model.h"
#include "forge/kit/save.h"
#include "forge/recipe.h"
