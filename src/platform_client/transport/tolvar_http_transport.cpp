/*
 * Turns the byte stream of a Thrift call into one HTTP exchange. Writes gather in a buffer until
 * the flush posts them and waits for the answer, and reads then walk through its body from the
 * start. BeginCall must come before the first write, since it sets the token that the writes, the
 * request and the reads heed. Failures leave as TTransportException.
 */
#include "platform_client/transport/tolvar_http_transport.h"

#include <utility>

namespace vestiq {
namespace {

using apache::thrift::transport::TTransportException;
using Failure = HttpResponse::Failure;

constexpr size_t kMostAnswerBytes = 1 << 20;

HttpRequest Post(std::string uri, std::string message) {
    return {.method = "POST",
            .url = std::move(uri),
            .headers = {"Accept: application/x-thrift", "User-Agent: Thrift netstd THttpClient",
                        "Content-Type: application/x-thrift"},
            .body = std::move(message),
            .timeout = std::chrono::seconds(30),
            .mostBytes = kMostAnswerBytes};
}

}  // namespace

TolvarHttpTransport::TolvarHttpTransport(std::shared_ptr<IHttp> http, std::string uri, ClientLog log, bool debugMode)
    : http(std::move(http)), uri(std::move(uri)), log(log), debugMode(debugMode) {}

void TolvarHttpTransport::BeginCall(std::stop_token cancel) {
    cancellation = std::move(cancel);
    output.clear();
}

void TolvarHttpTransport::write(const uint8_t* bytes, uint32_t length) {
    ThrowIfCancelled();
    output.append(reinterpret_cast<const char*>(bytes), length);
}

void TolvarHttpTransport::flush() {
    // The buffer is emptied before the request goes out, so that a failed message is not sent
    // again in front of the next one.
    HttpResponse response = http->Fetch(Post(uri, std::exchange(output, {})), cancellation);
    // Fail never returns, so the body and the position are replaced only by a successful answer.
    if (!response.Succeeded()) Fail(response);
    input = std::move(response.body);
    readPosition = 0;
}

uint32_t TolvarHttpTransport::read(uint8_t* bytes, uint32_t length) {
    ThrowIfCancelled();
    if (!input) throw TTransportException(TTransportException::NOT_OPEN, "No request has been sent");
    // Copies no more than is left: with 8 of 10 bytes read, a request for 4 gives 2. At the very
    // end it gives 0, which Thrift's readAll takes as the end of the data.
    size_t count = input->copy(reinterpret_cast<char*>(bytes), length, readPosition);
    readPosition += count;
    return static_cast<uint32_t>(count);
}

void TolvarHttpTransport::ThrowIfCancelled() const {
    if (cancellation.stop_requested()) throw TTransportException(TTransportException::INTERRUPTED, "cancelled");
}

void TolvarHttpTransport::LogDiagnostics(const HttpResponse& response) const {
    std::string traces;
    for (const std::string& header : response.headers) {
        if (header.starts_with("B3: ") || header.starts_with("b3: ")) traces += "\nB3: " + header.substr(4);
    }
    log("A response didn't return with 200.\nRequest: POST\nStatus Code: {}{}", response.status,
        traces.empty() ? "\nResponse does not have a B3 header." : traces);
}

void TolvarHttpTransport::Fail(const HttpResponse& response) const {
    // Failure::None means here that an answer came, but with a status that is no success. Only
    // then are there a status and headers to describe.
    if (debugMode && response.failure == Failure::None) LogDiagnostics(response);
    // Such an answer is reported like a network failure: a 503 is logged as WX and gets the
    // "Couldn't connect" prefix, while one that is too large is logged as IOX without it.
    bool unreachable = response.failure == Failure::None || response.failure == Failure::Network;
    log("[{}] {}", unreachable ? "WX" : response.failure == Failure::TooLarge ? "IOX" : "EX", response.ErrorText());
    throw TTransportException((unreachable ? "Couldn't connect to server: " : "") + response.ErrorText());
}

}  // namespace vestiq
