/*
 * Binds a loopback httplib server and routes list queries, signed commands, endpoint calls and
 * downloads to four handlers. Each handler builds an Exchange, asks it to admit the request, works
 * out a reply through the Realm or from the download directory, and sends it through the same
 * Exchange. The Exchange spends the faults that Traffic holds, some before the work and some after
 * it. Its destructor writes the record, so early returns are recorded too. Handlers run on the
 * library's workers, while a thread owned by the server sits in the listen loop.
 */
#include "sandbox/transport/HttpServer.h"

#include "sandbox/Sandbox.h"
#include "sandbox/core/Realm.h"
#include "sandbox/transport/PushServer.h"
#include "sandbox/transport/Wire.h"
#include "velmora/Settings.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace sandbox {
namespace {

namespace fs = std::filesystem;
using Kind = Fault::Kind;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kBinary[] = "application/octet-stream";
constexpr char kJson[] = "application/json";
// Indexed by server number minus one. The routes below spell the numbers out as [12], so they have
// to change along with kServerCount.
constexpr std::array<const char*, kServerCount> kServerNames{"S1 Dawnspire", "S2 Moonbay"};
constexpr int kWorkers = 4;
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr int kOk = 200;
constexpr int kPartial = 206;
constexpr int kNotFound = 404;
constexpr int kFailure = 500;

/// The library cuts every reply to the range that was asked for, whatever its status, and has no switch for that.
void ignoreRange(const httplib::Request& request) {
    // The library applies the ranges after the handler has returned, so clearing them at any point
    // in the handler is early enough.
    const_cast<httplib::Request&>(request).ranges.clear();
}

/// Nothing for what is no file, or lies outside the tree once dots and links have been followed.
std::optional<std::string> readInside(const fs::path& tree, const std::string& name) {
    std::error_code error;
    // With the tree in place, a missing file gives an empty path here, and that leads to an empty
    // relative path below. The test therefore looks at the paths and not at the error code, which
    // the second call overwrites.
    const fs::path file = fs::canonical(tree / name, error);
    const fs::path inside = file.lexically_relative(fs::canonical(tree, error));
    // For a tree /a/files and the name "../b", the file is /a/b and the relative path "../b",
    // whose first part gives it away.
    if (inside.empty() || *inside.begin() == ".." || !fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the failbit here, yet str() still gives an empty string, so the caller
    // can tell an empty file from a missing one.
    bytes << stream.rdbuf();
    return bytes.str();
}

}  // namespace

/// One request on its way to a reply, with whatever faults strike it. It is recorded before the reply leaves.
class HttpServer::Exchange {
public:
    // Keeps references to the request and the response, so it has to be a local of the handler
    // that was given them.
    Exchange(Traffic& traffic, Request entry, const httplib::Request& request, httplib::Response& response)
        : m_traffic(traffic), m_entry(std::move(entry)), m_request(request), m_response(response) {}
    ~Exchange() { m_traffic.record(std::move(m_entry)); }

    /// False when a fault has answered in the server's place.
    bool admit() {
        // The delay comes first, so a request can be both delayed and failed. A strike of
        // Answer500 leaves any Drop fault unspent.
        m_traffic.delay(m_entry.method);
        if (strikes(Kind::Answer500)) {
            fail(kFailure);
        } else if (strikes(Kind::Drop)) {
            m_entry.errorCode = kFailure;
            ignoreRange(m_request);
            // One byte is promised and none is written. Returning false then makes the library
            // break the connection, so the 500 above shows up only in the record.
            m_response.set_content_provider(1, kBinary, [](size_t, size_t, httplib::DataSink&) { return false; });
        }
        // Relies on the entry arriving with error code 0; both faults set it to 500.
        return m_entry.errorCode == 0;
    }

    bool strikes(Kind kind) { return m_traffic.strikes(kind, m_entry.method); }

    void fail(int status) {
        ignoreRange(m_request);
        m_entry.errorCode = m_response.status = status;
    }

    // Changes the record only. A refused reply still goes out with an HTTP success status, and the
    // client finds the code in the text.
    void note(const Reply& reply) {
        m_entry.errorCode = reply.errorCode;
        if (reply.errorCode != 0) m_entry.error = reply.msg;
    }

    void sendJson(const std::string& text) { send(m_traffic.rewritten(m_entry.method, text), kJson); }
    // Rewrites before deflating, so that a rewriter sees plain text here as it does for JSON.
    void sendDeflated(const std::string& text) {
        send(deflateText(m_traffic.rewritten(m_entry.method, text)), kBinary);
    }

    void send(std::string body, const char* type) {
        // The body is already built, so whatever changes during the hold is not in it.
        m_traffic.delay(m_entry.method, Kind::Hold);
        if (strikes(Kind::Damage)) std::reverse(body.begin(), body.end());
        // Ranges still present here will be cut out of the body by the library, so the status has
        // to say 206. Handlers that want 200 clear them first.
        m_response.status = m_request.ranges.empty() ? kOk : kPartial;
        // An empty body has no half to send, so it goes out whole and leaves the Cut fault
        // unspent.
        if (body.empty() || !strikes(Kind::Cut)) return m_response.set_content(body, type);
        // The full length is announced, but half of what is asked for is written: 500 bytes of a
        // body of 1000, then the break. The body is captured by copy because the library calls
        // this after the handler's locals are gone.
        m_response.set_content_provider(body.size(), type, [body](size_t offset, size_t size, httplib::DataSink& sink) {
            if (offset < body.size()) sink.write(body.data() + offset, std::min(size, body.size() - offset) / 2);
            return false;
        });
    }

private:
    Traffic& m_traffic;
    Request m_entry;
    const httplib::Request& m_request;
    httplib::Response& m_response;
};

// Routes and options are set before the port is bound, and the port is bound before the thread
// starts. A port that cannot be had therefore throws from here, with no thread to clean up.
HttpServer::HttpServer(const Options& options, Realm& realm, const PushServer& pushes, Traffic& traffic)
    : m_realm(realm),
      m_pushes(pushes),
      m_traffic(traffic),
      m_downloads(options.downloadDir),
      m_server(std::make_unique<httplib::Server>()) {
    m_server->Get("/servers", std::bind_front(&HttpServer::serveList, this));
    // The servlet prefix is optional and not captured, so "/sdk/2/SdkServer/servlet/foo" and
    // "/sdk/2/foo" both give the handler 2 and "foo".
    m_server->Get("/sdk/([12])/(?:SdkServer/servlet/)?(\\w+)", std::bind_front(&HttpServer::serveEndpoint, this));
    m_server->Get("/download/(.+)", std::bind_front(&HttpServer::serveFile, this));
    // With a reader, so that the library does not take the body for a form.
    m_server->Post("/(?:game|sdk)/([12])", [this](const httplib::Request& request, httplib::Response& response,
                                                  const httplib::ContentReader& read) {
        std::string body;
        // Returning false ends the read once the body has grown past the limit.
        read([&](const char* bytes, size_t size) { return body.append(bytes, size).size() <= kMaxBodyBytes; });
        serveCommand(request, body, response);
    });

    // The library takes ownership of the raw pointer. A request that waits out a delay or a hold
    // keeps one of these workers busy all the while.
    m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    m_server->set_tcp_nodelay(true);
    // An idle connection would hold a worker, and hold up stopping for seconds.
    m_server->set_keep_alive_max_count(1);
    // The library's own options would let two sandboxes share a port.
    m_server->set_socket_options([](int socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // With port 0 the system picks one and the call returns it, or a negative number on failure.
    const int port = options.port == 0 ? m_server->bind_to_any_port(kLoopback) : options.port;
    if (port < 0 || (options.port != 0 && !m_server->bind_to_port(kLoopback, port)))
        throw std::runtime_error("cannot listen on port " + std::to_string(options.port) + ": " + std::strerror(errno));
    // Set before the thread starts, because handlers build URLs from it without a lock.
    m_origin = std::string("http://") + kLoopback + ":" + std::to_string(port);

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until it runs, it would not notice being stopped.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // Clearing the faults wakes handlers that wait in a delay or a hold; otherwise the join would
    // last until their time ran out. Stopping comes first so that no new connections are taken
    // meanwhile.
    m_server->stop();
    m_traffic.clearFaults();
    m_thread.join();
}

void HttpServer::serveList(const httplib::Request& request, httplib::Response& response) {
    const std::string index = request.get_param_value("index");
    // A parameter that was not given reads as an empty string, so a bare "/servers" asks for the
    // list.
    const bool wantsList = index.empty() || index == "0";
    ignoreRange(request);
    Exchange exchange(m_traffic, {"list", wantsList ? "servers" : "details", {index, request.get_param_value("v")}},
                      request, response);
    if (!exchange.admit()) return;

    Json list;
    for (int server = 1; server <= kServerCount; ++server) {
        list.push_back({{"Name", kServerNames[server - 1]}, {"index", server}, {"status", server == 1 ? 1 : 0}});
        // Compared as text, so "02" matches no server and is refused below. On a match the list
        // built so far is dropped and the details are sent instead.
        if (index != std::to_string(server)) continue;
        return exchange.sendJson(print({{"GameServer", gameUrl(server)},
                                        {"DownloadServer", downloadUrl()},
                                        {"SdkServer", sdkUrl(server)},
                                        {"socketIp", kLoopback},
                                        {"socketPort", m_pushes.port(server)}}));
    }
    if (wantsList) return exchange.sendJson(print(list));
    const Reply reply{kRefused, "There is no such server."};
    exchange.note(reply);
    exchange.sendJson(reply.text());
}

void HttpServer::serveCommand(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    // Table rows are asked for with a range, and a client takes them only with status 200.
    ignoreRange(request);
    Command command;
    Reply reply;
    // Decoding comes before the Exchange because the record needs the service and method. A
    // refused body leaves both empty, and such a request can still be struck by faults with an
    // empty match.
    try {
        command = decodeCommand(body, velmora::settings::kSigningKey);
    } catch (const Refusal& refusal) {
        reply = {refusal.code(), refusal.what()};
    }

    // The route lets only 1 or 2 through, so the conversion cannot fail.
    const int server = std::stoi(request.matches[1]);
    Request entry{command.service, command.method, {}, server};
    for (const Param& param : command.params) entry.params.push_back(param.text);
    Exchange exchange(m_traffic, std::move(entry), request, response);
    if (!exchange.admit()) return;

    // A command that failed to decode never reaches the realm; its refusal is sent like any other
    // reply.
    if (reply.errorCode == 0) reply = m_realm.run(command, server);
    exchange.note(reply);
    exchange.sendDeflated(reply.text());
}

void HttpServer::serveEndpoint(const httplib::Request& request, httplib::Response& response) {
    ignoreRange(request);
    const int server = std::stoi(request.matches[1]);
    const std::string name = request.matches[2];
    Exchange exchange(m_traffic, {"endpoint", name, {}, server}, request, response);
    if (!exchange.admit()) return;

    const Registry::Query query(request.params.begin(), request.params.end());
    // The endpoint is looked up inside the callback because the game is at hand only there.
    const Reply reply = m_realm.answer([&](Game& game) { return game.registry().endpoint(name)(game, query); }, server);
    exchange.note(reply);
    exchange.sendJson(reply.text());
}

void HttpServer::serveFile(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    // Records the range as the client wrote it, even if it is ignored later.
    Exchange exchange(m_traffic, {"file", name, {request.get_header_value("Range")}}, request, response);
    if (!exchange.admit()) return;

    auto bytes = readInside(m_downloads, name);
    // A missing file is answered before send, so it spends no Hold, Damage or Cut fault.
    if (!bytes) return exchange.fail(kNotFound);
    // This is the one handler that normally leaves the ranges in place. An empty file has nothing
    // to cut, so it is answered with 200 and spends no IgnoreRange fault.
    if (bytes->empty() || exchange.strikes(Kind::IgnoreRange)) ignoreRange(request);
    exchange.send(std::move(*bytes), kBinary);
}

}  // namespace sandbox
