#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Classes/net/eHttpServices.h"

/// What a feature writes into a request's tag in order to tell its replies apart.
struct RoutingTag {
    eHttpServices service = eHttpServices::Login;
    unsigned kind = 0;
    std::string param;
};

std::string ComposeTag(eHttpServices service, unsigned kind, const std::string& param = {});

template <class Kind>
requires std::is_enum_v<Kind> std::string ComposeTag(eHttpServices service, Kind kind, const std::string& param = {}) {
    return ComposeTag(service, static_cast<unsigned>(kind), param);
}

/// False, with the outputs untouched, for text that is no tag. `kind` stays as it is when the tag has none.
bool SplitTag(eHttpServices& service, unsigned& kind, std::string* param, std::string_view tag);
