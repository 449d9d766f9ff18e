#pragma once

#include <array>

namespace sandbox {

/// One of a card's five numbers, in the order in which the client lists them.
enum class Stat { Hp, Atk, Def, Mag, Agi };
inline constexpr std::array kAllStats{Stat::Hp, Stat::Atk, Stat::Def, Stat::Mag, Stat::Agi};

/// Health, attack, defence, magic and agility.
struct Stats {
    int hp = 0;
    int atk = 0;
    int def = 0;
    int mag = 0;
    int agi = 0;

    int& operator[](Stat stat) { return this->*member(stat); }
    int operator[](Stat stat) const { return this->*member(stat); }
    bool operator==(const Stats&) const = default;

    Stats operator+(const Stats& o) const { return {hp + o.hp, atk + o.atk, def + o.def, mag + o.mag, agi + o.agi}; }
    Stats operator-(const Stats& o) const { return {hp - o.hp, atk - o.atk, def - o.def, mag - o.mag, agi - o.agi}; }
    Stats percent(int p) const { return {hp * p / 100, atk * p / 100, def * p / 100, mag * p / 100, agi * p / 100}; }

private:
    static int Stats::*member(Stat stat) {
        return std::array{&Stats::hp, &Stats::atk, &Stats::def, &Stats::mag, &Stats::agi}[static_cast<int>(stat)];
    }
};

}  // namespace sandbox
