#pragma once

#include "sandbox/core/Command.h"
#include "sandbox/core/Json.h"

#include <optional>
#include <type_traits>

namespace sandbox {

class Game;
struct Player;

/// Hands out a command's parameters in order, each as the type that its function asks for, and refuses a mismatch.
class Arguments {
public:
    Arguments(Game& game, const std::vector<Param>& params) : m_game(game), m_params(params) {}

    template <class T>
    decltype(auto) next() {
        return take(std::type_identity<std::remove_cvref_t<T>>());
    }
    /// Refuses when parameters are left over.
    void finish() const;

private:
    int take(std::type_identity<int>);
    std::string take(std::type_identity<std::string>);
    /// From an id.
    Player& take(std::type_identity<Player>);
    /// From a map, or from a string that holds JSON.
    Json take(std::type_identity<Json>);
    std::vector<int> take(std::type_identity<std::vector<int>>);
    std::vector<std::string> take(std::type_identity<std::vector<std::string>>);
    /// A last parameter that may be left out.
    template <class T>
    std::optional<T> take(std::type_identity<std::optional<T>>) {
        return m_taken < m_params.size() ? std::optional<T>(next<T>()) : std::nullopt;
    }

    const std::string& text(Param::Type type, const char* wanted);
    Json list(Param::Type type, bool (Json::*isElement)() const noexcept, const char* wanted);
    [[noreturn]] void reject(const char* wanted) const;

    Game& m_game;
    const std::vector<Param>& m_params;
    std::size_t m_taken = 0;
};

/// The whole numbers in a text such as "12;40" or "10_2;13_1", whatever of `separators` stands between them.
/// Refuses anything else in it.
std::vector<int> numbersIn(const std::string& text, const char* separators = ";,_");

}  // namespace sandbox
