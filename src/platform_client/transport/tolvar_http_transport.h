#pragma once

#include <memory>
#include <optional>

#include <thrift/transport/TVirtualTransport.h>

#include "platform_client/client_log.h"
#include "services/http/http.h"

namespace vestiq {

// Gathers one Thrift message and posts it when it is flushed. The answer's body is then there to be read.
class TolvarHttpTransport : public apache::thrift::transport::TVirtualTransport<TolvarHttpTransport> {
public:
    // With `debugMode` an answer that is no success is described in the log.
    TolvarHttpTransport(std::shared_ptr<IHttp> http, std::string uri, ClientLog log, bool debugMode);

    // Forgets what an abandoned call wrote. `cancel` holds until the next call begins.
    void BeginCall(std::stop_token cancel);

    bool isOpen() const override { return true; }
    void open() override { ThrowIfCancelled(); }
    void write(const uint8_t* bytes, uint32_t length);
    void flush() override;
    uint32_t read(uint8_t* bytes, uint32_t length);

private:
    void ThrowIfCancelled() const;
    void LogDiagnostics(const HttpResponse& response) const;
    [[noreturn]] void Fail(const HttpResponse& response) const;

    std::shared_ptr<IHttp> http;
    std::string uri;
    ClientLog log;
    bool debugMode;
    std::stop_token cancellation;
    std::string output;
    std::optional<std::string> input;
    size_t readPosition = 0;
};

}  // namespace vestiq
