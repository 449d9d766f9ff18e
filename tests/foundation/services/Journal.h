#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace test {

using Lines = std::vector<std::string>;

/// What a peer saw, written on its threads and read on the test's.
class Journal {
public:
    /// Returns how often this line has been added now.
    int add(const std::string& line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
        return static_cast<int>(std::ranges::count(m_lines, line));
    }

    Lines lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    Lines m_lines;
};

}  // namespace test
