#include "platform/web_address.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(WebAddress, IsAnHttpOrHttpsUrlWithAHost) {
    for (const char* address : {"http://example.org", "https://example.org/a/b?c=1#d", "HTTPS://Example.ORG",
                                "http://127.0.0.1:8080/", "http://user:secret@host.example/",
                                "http://[::1]:65535/", "http://localhost", "https://bücher.example/"}) {
        EXPECT_TRUE(IsWebAddress(address)) << address;
    }
    for (const std::string& address : std::vector<std::string>{"",
                                                               "5",
                                                               "true",
                                                               "example",
                                                               "example.org",
                                                               "//example.org",
                                                               "ftp://example.org",
                                                               "file:///etc/passwd",
                                                               "javascript:alert(1)",
                                                               "httpx://example.org",
                                                               "http:/example.org",
                                                               "http://",
                                                               "https:///path",
                                                               "http://?q",
                                                               "http://:80/",
                                                               "http://@/",
                                                               "http://.../",
                                                               "http://host:99999/",
                                                               "http://host:port/",
                                                               "http://host:/",
                                                               "http://[::1/",
                                                               "http://[zz]/",
                                                               "http://[::1]x/",
                                                               "http:// host/",
                                                               "http://host/a b",
                                                               "http://host\n",
                                                               "http://host\t/",
                                                               std::string("http://host\0.evil", 17),
                                                               "--help http://x"}) {
        EXPECT_FALSE(IsWebAddress(address)) << address;
    }
}

} // namespace
} // namespace platform
