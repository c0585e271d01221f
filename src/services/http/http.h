#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace vestiq {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Each as "Name: value".
    std::vector<std::string> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // Counted after decompression.
    size_t mostBytes = 8 << 20;
    // Redirects included.
    bool httpsOnly = true;
};

struct HttpResponse {
    enum class Failure { None, Network, Timeout, TooLarge, Cancelled };

    Failure failure = Failure::None;
    std::string failureText;
    int status = 0;
    std::string body;
    // Each as "Name: value".
    std::vector<std::string> headers;

    // Why it did not succeed.
    std::string ErrorText() const { return failure == Failure::None ? "HTTP " + std::to_string(status) : failureText; }
    bool Succeeded() const { return failure == Failure::None && status >= 200 && status < 300; }
};

class IHttp {
public:
    virtual ~IHttp() = default;

    // Blocks until the answer is there, decoding gzip and deflate. Any thread may call it; it never throws.
    virtual HttpResponse Fetch(const HttpRequest& request, std::stop_token cancel) = 0;
};

}  // namespace vestiq
