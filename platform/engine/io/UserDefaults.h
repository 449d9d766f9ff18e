#pragma once

#include <map>
#include <string>

namespace engine {

/// Small settings that outlast the process, in one file under the writable root. Every change is saved at once.
class UserDefaults {
public:
    /// The store of the current writable root.
    static UserDefaults& instance();
    /// Its file under the writable root, which the store reserves against downloads on first use. It holds one
    /// `"key" "value"` pair a line: quoted text, unlike XML, can carry any bytes a player may type.
    static constexpr char kFileName[] = "settings.txt";

    /// Reads the store at `path`. A damaged file is renamed to `path` + ".damaged", and the store starts empty.
    explicit UserDefaults(std::string path);

    bool contains(const std::string& key) const { return m_values.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    int integer(const std::string& key, int fallback = 0) const;
    double number(const std::string& key, double fallback = 0) const;
    bool boolean(const std::string& key, bool fallback = false) const;

    void setText(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int value);
    void setNumber(const std::string& key, double value);
    void setBoolean(const std::string& key, bool value);
    void remove(const std::string& key);

    /// Tries again to save changes that could not be saved; true when the file is up to date.
    bool flush();

private:
    bool parse(const std::string& content);

    std::string m_path;
    std::map<std::string, std::string> m_values;
    bool m_unsaved = false;
};

}  // namespace engine
