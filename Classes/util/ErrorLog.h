#pragma once

#include <string>

/// When `enabled`, appends a line to a file under the writable root: the error log, unless another is named.
bool g_PrintLog(const std::string& message, const std::string& file = {}, bool enabled = false);
