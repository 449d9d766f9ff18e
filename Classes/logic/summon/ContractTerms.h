#pragma once

// What follows from a contract's terms and from what the player holds.

#include <cstdint>
#include <optional>
#include <string>

struct Contract;

/// An item text is "<prop id>_<count>". The id is -1 for any other text.
int contractLoadingRetrunId(const std::string& itemText);
/// The contract page and the sign page read the id the same way.
inline int contractPageRetrunId(const std::string& itemText) {
    return contractLoadingRetrunId(itemText);
}
inline int signContractPageRetrunId(const std::string& itemText) {
    return contractLoadingRetrunId(itemText);
}
/// The count of an item text that holds a comma, as a draw's reply writes it; else -1.
int contractLoadingRetrunNum(const std::string& itemText);
/// The count of an item text without a comma, as a contract writes it; else -1.
int signContractPageRetrunNum(const std::string& itemText);

/// The parts of a contract's description.
enum class ContractText { Introduction = 1, Bottom, LackOfItem };
std::string contractText(const Contract& contract, ContractText part);

/// How many the player holds of the item that pays for a single draw.
int heldContractItems(const Contract& contract);
/// True for a contract that only takes an item, when the player has none.
bool lacksContractItem(const Contract& contract, int held);
/// The seconds until the contract is renewed or ends; nothing for one that shows no countdown.
std::optional<int64_t> contractTimeLeft(const Contract& contract, uint32_t serverTime);

/// The draws that a contract offers to one player.
struct DrawOffer {
    enum class Choice { None, Single, Multiple, Both };

    Choice choice = Choice::None;
    /// The cards of the multiple draw.
    int count = 0;
    bool singleAffordable = true;
    bool multipleAffordable = true;

    static DrawOffer of(const Contract& contract, int held, int money);
};
