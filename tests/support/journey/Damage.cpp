/*
 * Spoils server replies in a way that can be repeated, and picks places to tap blindly. A reply is
 * parsed, dice named after the seed, the method and the count of such replies decide whether and
 * how hard it is hit, and the harm then walks down the tree. Each value throws dice of its own,
 * named after its path, so that what befalls one member does not shift the throws of its
 * neighbours. Texts that hold JSON are opened, harmed inside and printed again.
 */
#include "tests/support/journey/Damage.h"

#include <zlib.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/scene/Director.h"
#include "engine/widget/WidgetRenderer.h"
#include "tests/support/journey/Screen.h"

namespace {

using Value = nlohmann::json;

constexpr std::size_t kLongList = 40;
constexpr std::size_t kLongText = 3000;
constexpr std::size_t kTopmostWidgets = 12;

/// Dice that always fall alike for the same name.
class Dice {
public:
    // The name's checksum is the whole seed. The standard fixes what both the seed sequence and
    // the generator yield, so a name gives the same throws with any library.
    explicit Dice(const std::string& name) {
        std::seed_seq seed{crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size())};
        m_random.seed(seed);
    }
    // Gives 0 to limit - 1, and 0 for a limit of 0, so that an empty text can be cut too.
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : m_random() % limit; }
    bool oneIn(std::size_t odds) { return below(odds) == 0; }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::minstd_rand m_random;
};

// Repeated entries weigh the choice: INT32_MAX comes up in 3 of 14 throws, INT32_MIN in 2.
Value extremeNumber(Dice& dice) {
    return dice.pick<Value>({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, 0, -1, 99, 1'000'000'000,
                             UINT32_MAX, INT64_MAX, INT64_MIN, 1e300, 0.5});
}

/// Many texts are lists of numbers, such as "10_2;13_1".
std::string withExtremeNumbers(const std::string& text, Dice& dice) {
    std::string result;
    for (std::size_t start = 0; start < text.size();) {
        // In "10_2;13_1" the first piece is "10" and the next "_": a run of digits goes as one
        // piece, anything else one character at a time, so each round moves on.
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", start), text.size()) - start;
        const std::string piece = text.substr(start, std::max<std::size_t>(digits, 1));
        result += digits > 0 && dice.oneIn(2) ? extremeNumber(dice).dump() : piece;
        start += piece.size();
    }
    return result;
}

/// The same kind of value, but not one that was bargained for.
void exaggerate(Value& value, Dice& dice) {
    if (value.is_number()) {
        value = extremeNumber(dice);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        const std::string text = value;
        // All the candidates are built before one is picked, from left to right as braces
        // guarantee, so the dice are thrown in a fixed order.
        value = dice.pick<std::string>({withExtremeNumbers(text, dice), withExtremeNumbers(text, dice), "",
                                        text.substr(0, dice.below(text.size())), "%s%n{0}{<\n../",
                                        std::string(kLongText, 'W')});
    } else if (value.is_array() && !value.empty()) {
        // A list ends up empty, with its first element alone, or with 40, where copies of the last
        // one fill it up.
        value.get_ref<Value::array_t&>().resize(dice.pick<std::size_t>({0, 1, kLongList}), Value(value.back()));
    }
}

Value ofAnotherType(Dice& dice) {
    return dice.pick<Value>({nullptr, nullptr, 7, "7", true, Value::array(), Value::object(), Value::array({nullptr})});
}

/// Some texts are JSON themselves.
Value embeddedJson(const Value& value) {
    // A text that does not parse comes back as discarded instead of throwing. Callers ask whether
    // the result is structured, so a plain "12" stays a text.
    return value.is_string() ? Value::parse(value.get<std::string>(), nullptr, false) : Value();
}

/// A text may have been cut inside a character.
std::string print(const Value& value) {
    // Bytes that are no valid UTF-8 are dropped; by default the library would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::ignore);
}

/// How hard one reply is hit.
struct Harm {
    std::string seed;
    std::size_t oddsOfExaggerating;
    std::size_t oddsOfBreaking;

    void spoil(Value& value, const std::string& path) const {
        // Without its ids and lists a reply is soon thrown away, and its other members would never be read.
        const bool vital = value.is_structured() || path.ends_with("Id") || path.ends_with("/id") || path == "/type";
        // Where one in 4 values breaks, one in 16 of the vital ones does.
        const std::size_t rarity = vital ? 4 : 1;
        Dice dice(seed + path);
        if (dice.oneIn(oddsOfBreaking * rarity)) {
            // A discarded value is a mark for the caller, which takes the member out of its
            // container. A third of the breaks end so.
            value = dice.oneIn(3) ? Value(Value::value_t::discarded) : ofAnotherType(dice);
            return;
        }
        if (value.is_structured()) spoilContents(value, path);
        // The harm inside an embedded text mostly stands as it is; one time in four the printed
        // text may be exaggerated as a whole as well.
        if (Value inner = embeddedJson(value); inner.is_structured()) {
            spoilContents(inner, path);
            value = print(inner);
            if (!dice.oneIn(4)) return;
        }
        if (dice.oneIn(oddsOfExaggerating * rarity)) exaggerate(value, dice);
    }

    void spoilContents(Value& container, const std::string& path) const {
        int index = 0;
        for (auto item = container.begin(); item != container.end(); ++index) {
            // Every other element is harmed alike, so that sums of extremes come about.
            spoil(*item, path + "/" + (container.is_object() ? item.key() : std::to_string(index % 2)));
            // The index counts removed elements too, so those after them keep the turn that their
            // first position gave them.
            item = item->is_discarded() ? container.erase(item) : std::next(item);
        }
    }
};

}  // namespace

std::string Damage::apply(const std::string& method, const std::string& text) {
    Value reply = Value::parse(text, nullptr, false);
    if (m_sparing || !reply.is_structured()) return text;
    // A damaged address would send the client's requests away from this machine.
    if (method == "details") return text;

    const std::string kind = method + (reply.contains("type") ? reply["type"].dump() : "");
    // Counting by kind gives the second reply of a kind other harm than the first, whatever other
    // kinds came between.
    const std::string name = kind + " #" + std::to_string(++m_timesSent[kind]);
    Dice dice(m_seed + name);
    // Nothing at all follows without a server, a login and a hero.
    const bool opensTheWay = method == "servers" || method.find("ogin") != method.npos;
    // Two thirds of the replies go on to be harmed, but only a sixth of those that open the way:
    // 2/3 times 1/4.
    if (dice.oneIn(3) || (opensTheWay && !dice.oneIn(4))) return text;

    const Harm harm{m_seed + name, dice.pick<std::size_t>({1, 2, 4, 10}), dice.pick<std::size_t>({4, 12, 50, 1000})};
    // Nine error replies in ten keep their code and have only the message harmed. Asking for a
    // missing message adds a null one.
    if (reply.contains("errorCode") && !dice.oneIn(10)) {
        harm.spoil(reply["msg"], "");
        if (reply["msg"].is_discarded()) reply.erase("msg");
    } else {
        harm.spoilContents(reply, "");
    }
    std::string damaged = print(reply);
    if (dice.oneIn(25)) damaged.resize(dice.below(damaged.size()));
    if (damaged != text) std::cout << "Damaged " + name + ": " + damaged.substr(0, kLongText) + "\n" << std::flush;
    return damaged;
}

void Damage::setLoggingIn(bool loggingIn) {
    // The seed alone decides, so each login of a run gets the same answer; about one seed in four
    // has its logins harmed.
    m_sparing = loggingIn && !Dice(m_seed).oneIn(4);
}

engine::Point Damage::blindTap() {
    std::vector<engine::Point> targets;
    for (engine::Node* node : screen::nodes()) {
        const auto* renderer = dynamic_cast<engine::WidgetRenderer*>(node);
        const engine::Widget* widget = renderer ? renderer->widget() : nullptr;
        if (widget && widget->isTouchEnabled()) targets.push_back(widget->worldCenter());
    }
    Dice dice(m_seed + "tap" + std::to_string(++m_taps));
    // Three taps in four go to a widget, counted from the list's end. Two thirds of these stay
    // among the last twelve, the others range over all.
    if (!targets.empty() && !dice.oneIn(4))
        return targets.rbegin()[dice.below(dice.oneIn(3) ? targets.size() : std::min(targets.size(), kTopmostWidgets))];

    const engine::Size window = engine::Director::instance().windowSize();
    const auto within = [&](float length) { return static_cast<float>(dice.below(static_cast<std::size_t>(length))); };
    return {within(window.width), within(window.height)};
}
