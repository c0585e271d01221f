/*
 * Carries out an HTTP request with libcurl and reports the result, failures included, as an
 * HttpResponse. Fetch builds a Transfer on the stack: its constructor sets the options, Run drives
 * it until it ends or is cancelled, and its destructor frees the handles. Each call has handles of
 * its own, so calls on several threads do not share them. libcurl keeps pointers to the request
 * body and to the Transfer, so both must outlive Run.
 */
#include "services/http/curl_http.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace vestiq {
namespace {

using Failure = HttpResponse::Failure;

constexpr long kMostRedirects = 5;

// One request, run by a multi handle of its own so that cancelling wakes it at once.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::string& extraAuthorityFile) : mostBytes(request.mostBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, request.httpsOnly ? "https" : "http,https");
        // A redirect must lead to https even when the request itself may start on http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // For methods other than GET the redirect answer is returned as it is, so a body is not
        // sent on to another address.
        Set(CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Without this, libcurl may use signals to time out name lookups, which does not mix with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Lets cleanup leave a name lookup behind instead of waiting for its thread, which would
        // delay a cancelled request.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "deflate, gzip");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        // The system's folder of authorities stays trusted beside the file.
        if (!extraAuthorityFile.empty()) Set(CURLOPT_CAINFO, extraAuthorityFile.c_str());
        if (request.method != "GET") SetBody(request);
        for (const std::string& header : request.headers) AddHeader(header.c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    // Not copyable, because libcurl holds the address given as CURLOPT_WRITEDATA and the handles
    // have one owner.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle leaves the multi handle before either is cleaned up, and the header list
        // goes last because the easy handle refers to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    HttpResponse Run(const std::stop_token& cancel) {
        // Its destructor waits for a callback in progress, so no wakeup can reach the multi handle
        // after Run has returned.
        std::stop_callback wake(cancel, [this] { curl_multi_wakeup(multi); });
        for (int running = 1; !cancel.stop_requested();) {
            if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0) return Outcome();
            // Sleeps until there is network activity, a wakeup or a second has passed. A wakeup
            // sent just before the poll still ends it, so a cancel that arrives after the loop's
            // test is not missed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        return {Failure::Cancelled, "cancelled"};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy, option, value);
    }

    void AddHeader(const char* header) { headers = curl_slist_append(headers, header); }

    void SetBody(const HttpRequest& request) {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The explicit size lets the body contain zero bytes. CURLOPT_POSTFIELDS does not copy, so
        // libcurl reads from the request's own buffer.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        // The empty value removes the header, with which libcurl may hold a body back while it
        // waits for a 100 answer.
        AddHeader("Expect:");
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With mostBytes 10 and 8 bytes held, 3 more make 11 and are refused, while 2 more make 10
        // and are kept.
        transfer.tooLarge = transfer.body.size() + count > transfer.mostBytes;
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpResponse Outcome() {
        int messagesLeft = 0;
        CURLMsg* message = curl_multi_info_read(multi, &messagesLeft);
        CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        // Tested before the code, because the 0 returned by Receive reaches this point as a
        // general write error.
        if (tooLarge) return {Failure::TooLarge, "the answer is too large"};
        if (code != CURLE_OK) {
            return {code == CURLE_OPERATION_TIMEDOUT ? Failure::Timeout : Failure::Network, curl_easy_strerror(code)};
        }
        // A status such as 404 is no Failure; Succeeded is what tells it from a 200.
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body), .headers = AnswerHeaders()};
    }

    std::vector<std::string> AnswerHeaders() const {
        std::vector<std::string> lines;
        // The -1 picks the last request of a redirect chain, so the headers of the redirects
        // themselves are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            lines.push_back(std::string(header->name) + ": " + header->value);
        }
        return lines;
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    size_t mostBytes;
    std::string body;
    bool tooLarge = false;
};

}  // namespace

CurlHttp::CurlHttp(std::string extraAuthorityFile) : extraAuthorityFile(std::move(extraAuthorityFile)) {
    static std::once_flag once;
    std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
}

HttpResponse CurlHttp::Fetch(const HttpRequest& request, std::stop_token cancel) {
    return Transfer(request, extraAuthorityFile).Run(cancel);
}

}  // namespace vestiq
