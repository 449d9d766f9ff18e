#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "tavixsupport/ui/tilemap/TMXTypes.h"

namespace nsTavixsuport {

/// One object of a map. Its "y" stays as the file has it, counted from the top.
struct TMXObject {
    TMXProperties values;               ///< "name", "type", "width", "height", "gid", "x", "y" and its own properties.
    std::vector<TMXProperties> points;  ///< "x" and "y" of each corner of a polygon.

    /// The text under a name; empty when there is none.
    const std::string& operator[](std::string_view name) const;
};

/// A named group of map objects. Its "order" property is the index of the tile layer that it follows.
struct KxTMXObjectGroupEx : engine::Object {
    engine::Point positionOffset;  ///< In pixels.
    std::string name;
    TMXProperties properties;
    std::vector<TMXObject> objects;

    const TMXObject* objectNamed(std::string_view objectName) const;
    const std::string* propertyNamed(std::string_view key) const { return findProperty(properties, key); }
};

}  // namespace nsTavixsuport
