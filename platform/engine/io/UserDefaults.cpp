/*
 * Keeps settings as text in a sorted map and rewrites the whole file when one changes. The typed
 * setters turn their value into text for setText, which marks a difference and flushes, while the
 * typed getters parse the text at each read. A failed save leaves the change marked in memory, so
 * a later setter or flush tries it again.
 */
#include "engine/io/UserDefaults.h"

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "engine/io/FileSystem.h"

namespace engine {
namespace {

template <typename Number>
Number parseNumber(const std::string& text, Number fallback) {
    // On failure from_chars leaves its target untouched, so empty text, no digits or an
    // out-of-range number returns the fallback. A numeric start is enough: "12px" read as an int
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool readQuoted(std::istream& in, std::string& text) {
    // The quote is checked first because std::quoted would otherwise accept a bare word.
    return (in >> std::ws).peek() == '"' && in >> std::quoted(text);
}

}  // namespace

UserDefaults& UserDefaults::instance() {
    const std::string path = FileSystem::instance().writableRoot() + kFileName;
    static UserDefaults store = [&path] {
        // A download of the same name would replace the player's settings.
        FileSystem::instance().reserve(kFileName);
        return UserDefaults(path);
    }();
    // The writable root can change while the process runs; the store is then read afresh from the
    // new path.
    if (store.m_path != path) store = UserDefaults(path);
    return store;
}

UserDefaults::UserDefaults(std::string path) : m_path(std::move(path)) {
    // A file that can't be read counts as empty content, which parses well, so nothing is renamed.
    if (parse(readFile(m_path).value_or(""))) return;
    // Pairs read before the fault are dropped too.
    m_values.clear();
    std::rename(m_path.c_str(), (m_path + ".damaged").c_str());
}

bool UserDefaults::parse(const std::string& content) {
    std::istringstream in(content);
    // Skipping white space before testing for the end lets the final line break pass. Of duplicate
    // keys, the last wins.
    for (std::string key; !(in >> std::ws).eof();)
        if (!readQuoted(in, key) || !readQuoted(in, m_values[key])) return false;
    return true;
}

std::string UserDefaults::text(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

int UserDefaults::integer(const std::string& key, int fallback) const {
    return parseNumber(text(key), fallback);
}

double UserDefaults::number(const std::string& key, double fallback) const {
    return parseNumber(text(key), fallback);
}

bool UserDefaults::boolean(const std::string& key, bool fallback) const {
    return contains(key) ? text(key) == "true" : fallback;
}

void UserDefaults::setText(const std::string& key, const std::string& value) {
    // The |= keeps a change pending from an earlier failed save, even when this value is the same.
    m_unsaved |= !contains(key) || m_values[key] != value;
    m_values[key] = value;
    flush();
}

void UserDefaults::setInteger(const std::string& key, int value) {
    setText(key, std::to_string(value));
}

void UserDefaults::setNumber(const std::string& key, double value) {
    char digits[32];
    // Writes the shortest digits that read back as the same double, such as "0.1"; 32 characters
    // are enough for any.
    setText(key, std::string(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr));
}

void UserDefaults::setBoolean(const std::string& key, bool value) {
    setText(key, value ? "true" : "false");
}

void UserDefaults::remove(const std::string& key) {
    m_unsaved |= m_values.erase(key) > 0;
    flush();
}

bool UserDefaults::flush() {
    if (!m_unsaved) return true;
    std::ostringstream out;
    for (const auto& [key, value] : m_values) out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    m_unsaved = !saveFile(m_path, out.str());
    return !m_unsaved;
}

}  // namespace engine
