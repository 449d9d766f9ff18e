// The message boards.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

// Measured with size(), so in UTF-8 a text with accents or other multibyte characters reaches the
// limit with fewer characters.
constexpr std::size_t kMaxMessageBytes = 240;
constexpr std::size_t kMessagesKept = 50;

struct BoardMessage {
    int writer = 0;
    std::string text;
    std::int64_t time = 0;
};
SANDBOX_RECORD(BoardMessage, writer, text, time)

struct MessageBoard {
    /// Oldest first.
    std::vector<BoardMessage> messages;
    // Lines by others since the owner last asked for getTargetMessageList, which resets it.
    int unread = 0;
};
SANDBOX_RECORD(MessageBoard, messages, unread)

void pushUnreadCount(Game& game, Player& player) {
    game.push(player.id, PushType::BoardMessages, {{"msg", {{"count", game.state<MessageBoard>(player).unread}}}});
}

// Only stores the line. Checking the text and notifying the owner are left to addPlayerMessage,
// which lets seedBoards write lines with earlier times.
void write(Game& game, const Player& owner, const BoardMessage& message) {
    MessageBoard& board = game.state<MessageBoard>(owner);
    board.messages.push_back(message);
    // Each call adds one line, so dropping the one at the front, the oldest, is enough to keep the
    // limit.
    if (board.messages.size() > kMessagesKept) board.messages.erase(board.messages.begin());
    // What owners write on their own boards is not news to them.
    if (message.writer != owner.id) ++board.unread;
}

/// Of another's board a player sees the talk between the two of them, wherever each line was written.
std::vector<BoardMessage> messagesSeen(Game& game, const Player& reader, const Player& owner) {
    // A copy, so that the filtering below leaves the stored board as it is.
    std::vector<BoardMessage> seen = game.state<MessageBoard>(owner).messages;
    if (reader.id == owner.id) return seen;
    std::erase_if(seen, [&](const BoardMessage& line) { return line.writer != reader.id && line.writer != owner.id; });
    // The owner's answers may stand on the reader's own board. Without them the reader would see
    // only one side of the talk.
    for (const BoardMessage& line : game.state<MessageBoard>(reader).messages)
        if (line.writer == owner.id) seen.push_back(line);
    return seen;
}

Json getPlayerMessage(Game& game, Player& player, Player& owner) {
    Json list = Json::array();
    for (const BoardMessage& message : messagesSeen(game, player, owner)) {
        const Player& writer = game.player(message.writer);
        list.push_back({{"playerId", writer.id},
                        {"playerName", writer.name},
                        {"icon", writer.hero().kind},
                        {"level", writer.level()},
                        {"content", message.text},
                        {"createTime", message.time}});
    }
    return {{"playerMessage", list}, {"playerApply", Json::array()}};
}

Json addPlayerMessage(Game& game, Player& player, Player& owner, const std::string& text) {
    // The lists show the icon and level of each writer's hero, so a writer must have one before a
    // line is stored.
    require(player.hasHero(), "Create your hero first.");
    require(!text.empty(), "Write something first.");
    require(text.size() <= kMaxMessageBytes, "That is too long.");
    write(game, owner, {player.id, text, game.now()});
    // The count goes to the owner of the board, not to the writer.
    pushUnreadCount(game, owner);
    return {{"content", text}, {"status", "Your message has been posted."}};
}

Json getTargetMessageList(Game& game, Player& player) {
    MessageBoard& board = game.state<MessageBoard>(player);
    // Asking for this list is what marks the messages as read; getPlayerMessage leaves the count
    // alone.
    board.unread = 0;
    std::map<int, std::int64_t> lastVisits;
    // Messages are stored oldest first, so each later line overwrites the time of an earlier one
    // by the same writer. Lines at 100, 200 and 300 leave 300.
    for (const BoardMessage& message : board.messages)
        if (message.writer != player.id) lastVisits[message.writer] = message.time;

    Json list = Json::array();
    // The map yields one entry per visitor, in order of player id, not of time.
    for (const auto& [id, time] : lastVisits) {
        const Player& visitor = game.player(id);
        list.push_back({{"targetId", id},
                        {"name", visitor.name},
                        {"icon", visitor.hero().kind},
                        {"level", visitor.level()},
                        {"lastTime", time}});
    }
    return list;
}

void seedBoards(Game& game) {
    constexpr int kHour = 3600;
    const Player& owner = veteran(game);
    const Player& first = *townsfolk(game).at(0);
    const Player& second = *townsfolk(game).at(1);
    // The lines are written from oldest to newest, because write appends and does not sort by
    // time.
    write(game, owner,
          {second.id, "Thank you for the herbs. My wolves are back on their feet.", game.now() - 30 * kHour});
    write(game, owner, {first.id, "Have you ever seen the far shore?", game.now() - 5 * kHour});
    // This answer is put on the other player's board. messagesSeen joins both boards into one
    // talk.
    write(game, first, {owner.id, "Twice. Bring a healer.", game.now() - 4 * kHour});
    // Marks the first two lines as read, so that the last one below leaves exactly one unread.
    // Moving this line would change the count that the veteran starts with.
    game.state<MessageBoard>(owner).unread = 0;
    write(game, owner, {first.id, "Then we sail at dawn!", game.now() - 2 * kHour});
}

}  // namespace

void registerBoardService(Registry& registry) {
    registry.command("playerMessageService", "getPlayerMessage", getPlayerMessage);
    registry.command("playerMessageService", "addPlayerMessage", addPlayerMessage);
    registry.command("playerMessageService", "getTargetMessageList", getTargetMessageList);
    // Sends the stored count as soon as a player connects, since messages may have come in while
    // they were away.
    registry.on(Registry::Event::Connected, pushUnreadCount);
    registry.seed("boards", seedBoards);
}

}  // namespace sandbox
