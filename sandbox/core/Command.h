#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sandbox {

/// One positional parameter of a command, as it was sent.
struct Param {
    enum class Type { Integer, String, Map, IntegerList, StringList };

    Param(int number) : type(Type::Integer), text(std::to_string(number)) {}
    Param(const char* string) : type(Type::String), text(string) {}
    Param(std::string string, Type sentAs = Type::String) : type(sentAs), text(std::move(string)) {}

    Type type;
    std::string text;
};

/// A request to the game or SDK server.
struct Command {
    std::string service;
    std::string method;
    std::vector<Param> params;
};

}  // namespace sandbox
