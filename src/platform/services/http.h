#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, which includes a status outside 2xx and a body over 256 KiB. It never
    /// holds the address.
    std::string error;
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Requests run beside the game and answer in the service pump, after 15 seconds at the latest. An address
// that is not `IsWebAddress` fails without a connection.
void HttpGet(std::string url, HttpCallback done);
void HttpPostForm(std::string url, const FormFields& fields, HttpCallback done);

} // namespace platform
