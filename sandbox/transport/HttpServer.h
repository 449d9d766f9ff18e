/*
 * Declares an HTTP server that listens from the end of its constructor until its destructor, and
 * gives out the URLs under which its parts are reached. The realm, push server and traffic are
 * held by reference and must outlive it.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

class PushServer;
class Realm;
class Traffic;
struct Options;

inline constexpr int kServerCount = 2;

/// The list, game, SDK and download servers, as paths on one loopback port.
class HttpServer {
public:
    HttpServer(const Options& options, Realm& realm, const PushServer& pushes, Traffic& traffic);
    // Defined in the source file because httplib::Server is incomplete here, and the unique_ptr
    // needs the whole type to delete it.
    ~HttpServer();

    std::string listUrl() const { return m_origin + "/servers"; }
    std::string gameUrl(int server) const { return m_origin + "/game/" + std::to_string(server); }
    std::string sdkUrl(int server) const { return m_origin + "/sdk/" + std::to_string(server); }
    std::string downloadUrl() const { return m_origin + "/download/"; }

private:
    class Exchange;

    void serveList(const httplib::Request& request, httplib::Response& response);
    void serveCommand(const httplib::Request& request, const std::string& body, httplib::Response& response);
    void serveEndpoint(const httplib::Request& request, httplib::Response& response);
    void serveFile(const httplib::Request& request, httplib::Response& response);

    Realm& m_realm;
    const PushServer& m_pushes;
    Traffic& m_traffic;
    const std::filesystem::path m_downloads;
    // Written once, before the thread starts, so workers read it without a lock.
    std::string m_origin;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
};

}  // namespace sandbox
