#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// One HTTP(S) GET that runs beside the frame: `Poll` moves it on without waiting, so a caller
/// polls it once a frame until it is done. Only http and https addresses are fetched; other
/// schemes fail at once. The transfer fails when the server sends more than `maxBytes`, or when
/// it takes longer than `timeoutSeconds` in all. Main thread only.
class HttpGet {
public:
    struct Options {
        /// Request headers, name and value.
        std::vector<std::pair<std::string, std::string>> headers;
        /// The most bytes of body accepted; 0 for no limit.
        std::size_t maxBytes = 0;
        /// The longest the whole transfer may take, connection included.
        double timeoutSeconds = 30.0;
    };

    HttpGet(std::string url, Options options);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    /// Moves the transfer on without blocking; true once it has finished (either way).
    bool Poll();
    bool Done() const { return done_; }
    /// After Done: the transfer completed with a 2xx status.
    bool Succeeded() const { return done_ && error_.empty(); }
    /// After Done: why it failed ("" when it succeeded); an HTTP error reads "HTTP/1.1 404".
    const std::string& Error() const { return error_; }
    long Status() const { return status_; }
    const std::vector<std::uint8_t>& Body() const { return body_; }
    const std::string& Url() const { return url_; }

    /// An http:// or https:// address (the schemes this client fetches).
    static bool IsWebAddress(const std::string& url);

private:
    struct Transfer;
    void Finish(std::string error);

    std::string url_;
    Options options_;
    std::unique_ptr<Transfer> transfer_;
    std::vector<std::uint8_t> body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool overLimit_ = false;
};

}  // namespace Engine
