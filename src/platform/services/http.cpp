/*
 * Runs each web request on a thread of its own and gives the answer through a poll. Both public
 * calls end in Send, which refuses a bad address or a missing network before any thread starts.
 * Otherwise the worker fills a shared Transfer and sets its flag, and the poll hands the response
 * to the callback once it sees the flag. A refusal also reaches the callback, through AnswerLater.
 */
#include "platform/services/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "platform/services/reachability.h"
#include "platform/services/service_pump.h"
#include "platform/web_address.h"

namespace platform {
namespace {

constexpr size_t kMaxBodyBytes = 256 * 1024;
constexpr long kTimeoutSeconds = 15;

/// Belongs to the worker thread until `finished` is set.
struct Transfer {
    std::string url;
    std::optional<std::string> postBody;
    HttpResponse response;
    std::atomic<bool> finished = false;
};

size_t AppendToBody(char* data, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Perform
    // reports as an answer that is too long. What was appended before stays in the body.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(data, count);
    return count;
}

void Perform(Transfer& transfer) {
    HttpResponse& response = transfer.response;
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps curl from using signals for its timeouts, which do not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // This also turns the request into a POST. Curl does not copy the text, so it has to stay in
    // the transfer until the request is over.
    if (transfer.postBody) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.postBody->c_str());

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
        response.error = "the answer is too long";
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        response.error = fmt::format("status {}", status);
    }
}

void Send(std::string url, std::optional<std::string> postBody, HttpCallback done) {
    // Left to itself, the library would take "5" for a host and a bare word for a name to look up.
    const char* refusal = !IsWebAddress(url)      ? "not an http or https address with a host"
                          : !IsNetworkReachable() ? "no network"
                                                  : nullptr;
    if (refusal) {
        AnswerLater([done, refusal] { done({.error = refusal}); });
        return;
    }
    // A static local is set up once, on the first request that gets this far and before its worker
    // starts, so curl's global state is ready for every worker.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Held by both the worker and the poll, so it lives until the later of the two lets go.
    auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(url);
    transfer->postBody = std::move(postBody);
    // Detached, so that quitting never waits for a slow server.
    std::thread([transfer] {
        Perform(*transfer);
        // Set last: the atomic flag is what lets the poll read the response without a lock.
        transfer->finished = true;
    }).detach();
    PollUntilDone([transfer, done = std::move(done)] {
        if (!transfer->finished) return false;
        done(transfer->response);
        return true;
    });
}

std::string Escape(const std::string& text) {
    // Curl returns null on failure, which becomes an empty text; otherwise the buffer is its own
    // and must go back through curl_free.
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace

void HttpGet(std::string url, HttpCallback done) {
    Send(std::move(url), std::nullopt, std::move(done));
}

void HttpPostForm(std::string url, const FormFields& fields, HttpCallback done) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields {"a", "1 2"} and {"b", "&"} give "a=1%202&b=%26": only the separators stay
        // bare.
        body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    }
    Send(std::move(url), std::move(body), std::move(done));
}

} // namespace platform
