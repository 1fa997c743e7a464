#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "platform/services/service_pump.h"

namespace platform {

/// Answers one HTTP request on a free loopback port.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& body, int status = 200) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener, raw, size) || listen(listener, 1) || getsockname(listener, raw, &size))
            std::abort();
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
        request = std::async(
            std::launch::async, &LoopbackServer::Serve, this,
            fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }

    ~LoopbackServer() {
        shutdown(listener, SHUT_RDWR);
        if (request.valid()) request.wait();
        close(listener);
    }

    const std::string& Url() const { return url; }
    /// Waits for the request and gives it whole.
    std::string TakeRequest() { return request.get(); }

private:
    static bool IsWhole(const std::string& text) {
        const size_t headersEnd = text.find("\r\n\r\n");
        if (headersEnd == std::string::npos) return false;
        const size_t length = text.find("Content-Length:");
        const size_t bodySize = length < headersEnd ? std::stoul(text.substr(text.find(' ', length))) : 0;
        return text.size() >= headersEnd + 4 + bodySize;
    }

    std::string Serve(const std::string& reply) const {
        const int client = accept(listener, nullptr, nullptr);
        std::string text;
        for (char byte = 0; !IsWhole(text) && read(client, &byte, 1) == 1;) text += byte;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return text;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
    std::future<std::string> request;
};

/// Every request ends, at the latest by its time limit: a minute is far beyond any of them.
inline void PumpUntil(const bool& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done && std::chrono::steady_clock::now() < giveUp) {
        PumpServices();
        std::this_thread::yield();
    }
    EXPECT_TRUE(done) << "no answer within a minute";
}

} // namespace platform
