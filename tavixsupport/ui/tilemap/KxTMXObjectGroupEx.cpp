/*
 * Finds map objects by name and their values by key, by linear search over the group's objects.
 */
#include "tavixsupport/ui/tilemap/KxTMXObjectGroupEx.h"

namespace nsTavixsuport {

const std::string& TMXObject::operator[](std::string_view name) const {
    // Static, so that the reference returned for a missing key outlives the call.
    static const std::string kNone;
    const std::string* value = findProperty(values, name);
    return value ? *value : kNone;
}

const TMXObject* KxTMXObjectGroupEx::objectNamed(std::string_view objectName) const {
    for (const TMXObject& object : objects) {
        if (object["name"] == objectName) return &object;
    }
    return nullptr;
}

}  // namespace nsTavixsuport
