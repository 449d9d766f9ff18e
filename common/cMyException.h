#pragma once

#include <exception>

namespace nsCommon {

/// An exception whose message is a string literal.
class cMyException : public std::exception {
public:
    explicit cMyException(const char* message = nullptr) : m_message(message) {}

    const char* what() const noexcept override { return m_message; }

private:
    const char* m_message;
};

}  // namespace nsCommon
