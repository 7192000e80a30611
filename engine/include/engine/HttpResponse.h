#pragma once
/// What came back from one HTTP request: success, the status, the body bytes and, on
/// failure, a line saying why.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    /// A 2xx status with a complete body; anything else is a failure.
    bool succeeded = false;
    /// The HTTP status of the last response (0 when none arrived).
    long status = 0;
    std::vector<std::uint8_t> body;
    /// Empty on success.
    std::string error;
    /// The address that was asked for, and the caller's tag.
    std::string url;
    std::string tag;

    [[nodiscard]] std::string text() const { return {body.begin(), body.end()}; }
};

}  // namespace engine
