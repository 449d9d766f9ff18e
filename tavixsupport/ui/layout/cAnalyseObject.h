#pragma once

#include <string>

#include "common/json/Json.h"
#include "engine/core/Ref.h"

/// A parsed layout file, kept so that opening it again needs neither the file nor the parser.
class cAnalyseObject : public engine::Object {
public:
    cAnalyseObject(bool oldFormat, const char* directory, JsonDocument dictionary)
        : oldFormat(oldFormat), directory(directory ? directory : ""), dictionary(std::move(dictionary)) {}

    static cAnalyseObject* Create(bool oldFormat, const char* directory, JsonDocument dictionary) {
        return engine::autorelease(engine::make<cAnalyseObject>(oldFormat, directory, std::move(dictionary)));
    }

    const bool oldFormat;
    const std::string directory;
    const JsonDocument dictionary;
};
