/*
 * Runs one GET on libcurl's multi interface, so that no call waits for the network. The
 * constructor checks the scheme, sets up the handles and queues the request; each Poll lets curl
 * do what it can at once, and Write gathers the body as it arrives. Every ending, early failures
 * included, goes through Finish, which records the outcome and frees the curl handles.
 */
#include "engine/net/HttpGet.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace Engine {

namespace {
// curl_global_init must come before other curl calls and is wanted once per process, however many
// requests are made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

namespace {
// Points into the owning HttpGet, which cannot be copied or moved, so the pointers hold for the
// whole transfer.
struct Sink {
    std::vector<std::uint8_t>* body;
    std::size_t maxBytes;
    bool* overLimit;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused.
    if (sink->maxBytes != 0 && sink->body->size() + bytes > sink->maxBytes) {
        *sink->overLimit = true;
        return 0;  // aborts the transfer
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}
}  // namespace

struct HttpGet::Transfer {
    Sink sink{};
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle leaves the multi handle before either is cleaned up, and the header list
    // goes last because the easy handle refers to it.
    ~Transfer() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        if (headers) curl_slist_free_all(headers);
    }
};

bool HttpGet::IsWebAddress(const std::string& url) {
    const std::string lower = Lower(url.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

HttpGet::HttpGet(std::string url, Options options) : url_(std::move(url)), options_(std::move(options)) {
    if (!IsWebAddress(url_)) {
        Finish("Unsupported address: " + url_);
        return;
    }
    GlobalInit();
    transfer_ = std::make_unique<Transfer>();
    transfer_->multi = curl_multi_init();
    transfer_->easy = curl_easy_init();
    if (!transfer_->multi || !transfer_->easy) {
        Finish("Cannot start a request");
        return;
    }
    CURL* e = transfer_->easy;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer_->errorText);
    // At least one millisecond, since curl does not read 0 as an immediate timeout; 30.0 becomes
    // 30000.
    const long timeoutMs = static_cast<long>(std::max(0.001, options_.timeoutSeconds) * 1000.0);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses a body whose announced size is too large; Write counts the bytes that really come.
    if (options_.maxBytes != 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBytes));
    for (const auto& [name, value] : options_.headers)
        transfer_->headers = curl_slist_append(transfer_->headers, (name + ": " + value).c_str());
    if (transfer_->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer_->headers);
    transfer_->sink = Sink{&body_, options_.maxBytes, &overLimit_};
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer_->sink);
    curl_multi_add_handle(transfer_->multi, e);
}

// Defaulted here, where Transfer is a complete type, as the unique_ptr needs.
HttpGet::~HttpGet() = default;

bool HttpGet::Poll() {
    if (done_) return true;
    int running = 0;
    if (curl_multi_perform(transfer_->multi, &running) != CURLM_OK) {
        Finish("The request failed");
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(transfer_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode code = msg->data.result;
        // Read now, because Finish destroys the handle.
        curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status_);
        // Tested first: a stop made by Write reaches this point as a plain write error.
        if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) {
            Finish("The response is larger than " + std::to_string(options_.maxBytes) + " bytes");
        } else if (code != CURLE_OK) {
            const std::string text = transfer_->errorText[0] ? transfer_->errorText : curl_easy_strerror(code);
            Finish(text);
        } else if (status_ < 200 || status_ >= 300) {
            Finish("HTTP/1.1 " + std::to_string(status_));
        } else {
            Finish({});
        }
        return true;
    }
    return false;
}

void HttpGet::Finish(std::string error) {
    error_ = std::move(error);
    done_ = true;
    // A failed request shows no partial body, nor the page sent with an HTTP error.
    if (!error_.empty()) body_.clear();
    transfer_.reset();
}

}  // namespace Engine
