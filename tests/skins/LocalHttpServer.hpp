/*
 * Runs a loopback HTTP server for tests on one background thread, taking one connection at a time.
 * The test registers replies and reads the counts while the server thread looks up the path,
 * records the request and writes the answer. A single mutex guards the replies, the counts and the
 * last request, which both threads touch. Destruction stops the accept loop, joins the thread and
 * only then closes the stalled connections.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SkinsTests {

/// A small HTTP server on 127.0.0.1 (a free port) for the download tests: each path answers
/// with a status and a body, or never answers ("stall"); it counts the requests per path.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;
    };

    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it
        // chose.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread starts last, when the listener, the port and every member it uses are ready.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Joining comes before the loop below, because the server thread may still append to
        // stalled_ until it ends.
        thread_.join();
        for (int client : stalled_) ::close(client);
    }

    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A path never requested gives 0, and operator[] inserts that entry, so even this read
        // needs the lock.
        return counts_[path];
    }
    /// The last request's header lines.
    std::string LastRequest() {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[2048];
            // Headers may arrive in several pieces, so reading goes on until the blank line or
            // until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            const size_t start = request.find(' ') + 1;
            // For "GET /a.png HTTP/1.1" start is 4 and the next space is at 10, which leaves
            // "/a.png".
            const std::string path = request.substr(start, request.find(' ', start) - start);
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                ++counts_[path];
                lastRequest_ = request;
                auto found = replies_.find(path);
                // The reply is copied under the lock, so sending needs no lock and Set can replace
                // the entry meanwhile.
                reply = found != replies_.end() ? found->second : Reply{404, "missing", false};
            }
            if (reply.stall) {
                stalled_.push_back(client);  // never answered; closed when the server stops
                continue;
            }
            const std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                                     " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + reply.body;
            size_t sent = 0;
            while (sent < text.size()) {
                // One send may take only part of the text; MSG_NOSIGNAL turns a closed connection
                // into an error return instead of a SIGPIPE.
                const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> counts_;
    std::string lastRequest_;
    std::vector<int> stalled_;
};

}  // namespace SkinsTests
