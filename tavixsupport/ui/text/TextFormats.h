#pragma once

#include <string>

/// Reads "config/textformat.xml", adds the default format and hooks up links and icons. The font attributes must have
/// been loaded. False when the file is missing or damaged: rich text then shows nothing.
bool g_InitTextFormat();
/// Forgets the built-in callbacks; formats keep those that they have.
bool g_ReleaseTextFormat();

/// The text between the tags of a format; an empty text stays empty.
std::string g_GetFormatStr(const std::string& text, const std::string& formatName);
