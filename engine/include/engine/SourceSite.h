#pragma once
/// Where in our sources a call was made: file, line and function, filled in at the call site by
/// a defaulted argument (`SourceSite at = SourceSite::current()`). Our own small type, because
/// the analysis tools we run do not all understand the standard library's one.

#include <cstdint>

namespace engine {

class SourceSite {
public:
    static constexpr SourceSite current(const char* file = __builtin_FILE(),
                                        std::uint_least32_t line = __builtin_LINE(),
                                        const char* function = __builtin_FUNCTION()) noexcept {
        return SourceSite(file, line, function);
    }

    [[nodiscard]] constexpr const char* file_name() const noexcept { return m_file; }
    [[nodiscard]] constexpr std::uint_least32_t line() const noexcept { return m_line; }
    [[nodiscard]] constexpr const char* function_name() const noexcept { return m_function; }

private:
    constexpr SourceSite(const char* file, std::uint_least32_t line, const char* function) noexcept
        : m_file(file), m_line(line), m_function(function) {}

    const char* m_file;
    std::uint_least32_t m_line;
    const char* m_function;
};

}  // namespace engine
