/*
 * Keeps a TLS WebSocket open from a thread of its own, redialling with growing pauses whenever it
 * drops. The owner's calls reach that thread as posted work, so the outbox and the flags need no
 * lock; only the inbox is shared, under a mutex. On each connection the greeting goes out first,
 * and then one coroutine reads while another writes until either fails. Destruction gives queued
 * messages a short time to leave, then stops the thread and waits for it.
 */
#include "services/wallet/web_socket.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/core/log.h"

namespace vestiq {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::awaitable;
using asio::use_awaitable;
using namespace std::chrono_literals;

using Resolver = asio::ip::tcp::resolver;
using Stream = beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr size_t kMaxMessageBytes = 256 << 10;
// With the limit on size, this bounds the unread text to 64 times 256 KiB, or 16 MiB.
constexpr size_t kMaxUnreadMessages = 64;
constexpr auto kSilenceLimit = 30s;
constexpr auto kFirstRedialDelay = 250ms;
constexpr auto kLongestRedialDelay = 30000ms;
constexpr auto kTimeToSayGoodbye = 100ms;

}  // namespace

// All but the inbox belongs to the socket's thread.
class WebSocket::Line {
public:
    explicit Line(Options options) : options(std::move(options)) {}

    void Run() {
        asio::co_spawn(io, KeepDialling(), asio::detached);
        io.run();
    }

    void Send(std::string text) {
        asio::post(io, [this, text = std::move(text)] {
            outbox.push_back(text);
            // Wakes Write if it is waiting. If it is not, nothing is lost, since it looks at the
            // outbox before it waits.
            outboxSignal.cancel();
        });
    }

    void CloseOnceSent() {
        asio::post(io, [this] {
            closing = true;
            // With no line up, unsent messages are given up. Otherwise Write empties the outbox
            // and stops the loop itself.
            if (!up || outbox.empty()) io.stop();
        });
    }

    void CloseNow() { io.stop(); }

    std::vector<std::string> TakeReceived() {
        std::lock_guard lock(inboxMutex);
        return std::exchange(inbox, {});
    }

private:
    awaitable<void> KeepDialling() {
        asio::steady_timer pause(io);
        while (true) {
            try {
                co_await Converse();
            } catch (const std::exception& error) {
                // The delay has its first value only at the start and after a successful
                // connection, so a long outage is logged once and not at every attempt.
                if (redialDelay == kFirstRedialDelay)
                    Log::Info("The line to {} is down: {}", options.host, error.what());
            }
            up = false;
            pause.expires_after(redialDelay);
            // The pauses run 250 ms, 500 ms, 1 s and so on to 16 s, and then stay at 30 s.
            redialDelay = std::min(redialDelay * 2, kLongestRedialDelay);
            co_await pause.async_wait(use_awaitable);
        }
    }

    awaitable<void> Converse() {
        using namespace asio::experimental::awaitable_operators;
        // Built anew for each attempt, so an unreadable authority file fails like any other
        // attempt and is tried again.
        asio::ssl::context tls = TrustedAuthorities();
        Stream stream(io, tls);
        co_await Dial(stream);
        co_await stream.async_write(asio::buffer(options.greeting), use_awaitable);
        // Set only after the greeting, so nothing from the outbox can go ahead of it.
        up = true;
        redialDelay = kFirstRedialDelay;
        // When one side throws, the other is cancelled and both have finished before the stream
        // they share is destroyed.
        co_await (Read(stream) && Write(stream));
    }

    asio::ssl::context TrustedAuthorities() const {
        asio::ssl::context tls(asio::ssl::context::tls_client);
        tls.set_default_verify_paths();
        if (!options.caFile.empty()) tls.load_verify_file(options.caFile);
        tls.set_verify_mode(asio::ssl::verify_peer);
        // A valid chain alone would also accept a certificate issued for some other host.
        tls.set_verify_callback(asio::ssl::host_name_verification(options.host));
        return tls;
    }

    // A name look-up cannot be interrupted, so it gets a thread that shares nothing and that nobody waits for.
    awaitable<Resolver::results_type> LookUp() {
        // Copies the host and port, because the thread may outlive this Line.
        std::packaged_task lookUp([host = options.host, port = options.port] {
            asio::io_context own;
            return Resolver(own).resolve(host, port);
        });
        // The future of a packaged_task, unlike that of std::async, does not block when destroyed,
        // so closing need not wait for the look-up.
        auto found = lookUp.get_future();
        std::thread(std::move(lookUp)).detach();
        while (found.wait_for(0s) != std::future_status::ready) {
            // Looks again every 5 ms, which leaves the loop free for posted work and for stopping.
            asio::steady_timer pause(io, 5ms);
            co_await pause.async_wait(use_awaitable);
        }
        // Throws here if the look-up failed, which counts as a failed attempt.
        co_return found.get();
    }

    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): the caller owns the stream and waits.
    awaitable<void> Dial(Stream& stream) {
        auto addresses = co_await LookUp();
        auto& socket = beast::get_lowest_layer(stream);
        // One deadline for both the connection and the TLS handshake; the look-up before it is not
        // covered.
        socket.expires_after(kSilenceLimit);
        co_await socket.async_connect(addresses, use_awaitable);
        socket.socket().set_option(asio::ip::tcp::no_delay(true));

        // Names the host in the TLS handshake, so that a server with several certificates can pick
        // the right one. It has to be set before the handshake starts.
        SSL_ctrl(stream.next_layer().native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                 options.host.data());
        co_await stream.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);

        // From here the WebSocket keeps its own time limits, and the two must not run together.
        // Its idle limit comes with pings, so a quiet but living line stays up.
        socket.expires_never();
        stream.set_option(beast::websocket::stream_base::timeout{kSilenceLimit, kSilenceLimit, true});
        stream.read_message_max(kMaxMessageBytes);
        co_await stream.async_handshake(options.host + ":" + options.port, options.target, use_awaitable);
    }

    awaitable<void> Read(Stream& stream) {
        while (true) {
            beast::flat_buffer buffer;
            co_await stream.async_read(buffer, use_awaitable);
            // Taken only after the wait, so the mutex is not held while the coroutine is
            // suspended.
            std::lock_guard lock(inboxMutex);
            // Once the inbox is full, newer messages are dropped until the owner takes the old
            // ones.
            if (inbox.size() < kMaxUnreadMessages) inbox.push_back(beast::buffers_to_string(buffer.data()));
        }
    }

    // A message leaves the outbox only once written, so that it survives a dropped line.
    awaitable<void> Write(Stream& stream) {
        while (!closing || !outbox.empty()) {
            if (outbox.empty()) {
                beast::error_code woken;
                // The timer is set to the end of time, so in practice the wait ends by
                // cancellation. That counts as an error, which is put in `woken` instead of being
                // thrown.
                co_await outboxSignal.async_wait(asio::redirect_error(use_awaitable, woken));
                continue;
            }
            co_await stream.async_write(asio::buffer(outbox.front()), use_awaitable);
            outbox.pop_front();
        }
        // Reached only when closing with an empty outbox; it makes Run return.
        io.stop();
    }
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

    Options options;
    std::deque<std::string> outbox;
    bool up = false;
    bool closing = false;
    std::chrono::milliseconds redialDelay = kFirstRedialDelay;
    std::mutex inboxMutex;
    std::vector<std::string> inbox;
    asio::io_context io{1};
    // Declared after `io`, which it is built on and must not outlive.
    asio::steady_timer outboxSignal{io, asio::steady_timer::time_point::max()};
};

// The thread gets a bare pointer to the Line, so the Line must live until `finished` is ready.
WebSocket::WebSocket(Options options)
    : line(std::make_unique<Line>(std::move(options))),
      finished(std::async(std::launch::async, &Line::Run, line.get())) {}

WebSocket::~WebSocket() {
    line->CloseOnceSent();
    finished.wait_for(kTimeToSayGoodbye);
    // Ends whatever is still going on, such as dialling or a slow write, so that the last wait
    // cannot hang on the network.
    line->CloseNow();
    finished.wait();
}

void WebSocket::Send(std::string text) { line->Send(std::move(text)); }

std::vector<std::string> WebSocket::TakeReceived() { return line->TakeReceived(); }

}  // namespace vestiq
