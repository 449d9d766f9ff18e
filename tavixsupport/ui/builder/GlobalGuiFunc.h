#pragma once

// One-call builders for screens that are made in code.
//
// Each `GGF_Add...` makes a node, puts its bottom left corner at the given point or fills the given rectangle with it,
// adds it to the parent (which may be null) and returns it. When the node cannot be made, nothing is added and the
// result is null.

#include "tavixsupport/ui/builder/ControlBuilders.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"
#include "tavixsupport/ui/builder/NodeBuilders.h"
#include "tavixsupport/ui/builder/NodeTools.h"
#include "tavixsupport/ui/builder/ViewBuilders.h"
