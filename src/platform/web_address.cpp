/*
 * Decides by form alone whether a text is a web address; nothing is looked up. Views into the
 * caller's bytes are narrowed from scheme to authority to host and port, and the host then goes to
 * the name check or the bracketed IPv6 check. Path, query and fragment pass through the first byte
 * check only.
 */
#include "platform/web_address.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// The prefix must be in lower case, since only the text's side is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

bool IsPort(std::string_view digits) {
    // Five digits at most keep the sum below 100000, so it cannot overflow.
    if (digits.empty() || digits.size() > 5) return false;
    int port = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        port = port * 10 + (digit - '0');
    }
    return port <= 65535;
}

/// A name or an IPv4 address; bytes beyond ASCII belong to an international name.
bool IsHostName(std::string_view host) {
    const auto allowed = [](unsigned char byte) {
        return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '%' || byte >= 0x80;
    };
    // The first test passes an empty host; the second refuses it, along with hosts such as "..".
    return std::ranges::all_of(host, allowed) &&
           std::ranges::any_of(host, [](unsigned char byte) { return std::isalnum(byte) || byte >= 0x80; });
}

bool IsIpv6Literal(std::string_view address) {
    return !address.empty() && std::ranges::all_of(address, [](unsigned char byte) {
        return std::isxdigit(byte) || byte == ':' || byte == '.';
    });
}

} // namespace

bool IsWebAddress(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; }))
        return false;
    // Stays empty when neither scheme fits, which leaves an empty host that IsHostName refuses.
    std::string_view rest;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithIgnoringCase(text, scheme)) rest = text.substr(scheme.size());
    }
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);

    // The host ends where the port begins; an IPv6 host holds colons of its own, so it is in brackets.
    const bool bracketed = authority.starts_with('[');
    const size_t hostEnd = bracketed ? authority.find(']') : authority.find(':');
    if (bracketed && hostEnd == authority.npos) return false;
    const std::string_view host = bracketed ? authority.substr(1, hostEnd - 1) : authority.substr(0, hostEnd);
    // For "[::1]:80" hostEnd is 4, the host is "::1" and this starts at 5, giving ":80". Without a
    // colon hostEnd is npos, which the minimum turns into an empty rest.
    const std::string_view after = authority.substr(std::min(authority.size(), hostEnd + bracketed));
    if (!after.empty() && !(after.starts_with(':') && IsPort(after.substr(1)))) return false;
    return bracketed ? IsIpv6Literal(host) : IsHostName(host);
}

} // namespace platform
