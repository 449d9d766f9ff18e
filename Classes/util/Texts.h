#pragma once

#include <string>

#include "common/text/ResourceLoader.h"
#include "common/text/StringUtils.h"

/// The string table's text for a key; arguments fill its printf conversions.
template <class... Args>
std::string g_Text(const std::string& key, const Args&... args) {
    std::string text = ResourceLoader::getInstance()->getStringByKey(key);
    if constexpr (sizeof...(Args) > 0) text = nsCommon::StringFormat(text, args...);
    return text;
}

/// Shows the string table's text for a key as a toast.
void g_ShowToast(const std::string& key);
