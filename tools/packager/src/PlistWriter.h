#pragma once
#include <string>

namespace packager {

/// Writes a property-list XML document: nested dictionaries of keys with text, integer, real and true/false values.
class PlistWriter {
public:
    PlistWriter();

    void beginDict();
    void endDict();
    void key(const std::string& name);
    void text(const std::string& value);
    void integer(long long value);
    void real(double value);
    void boolean(bool value);
    /// The whole document; the writer is spent afterwards.
    std::string finish();

    /// "{x,y}", the point and size form of sheet frames.
    static std::string pair(long long x, long long y);
    /// "{{x,y},{w,h}}", the rectangle form.
    static std::string rect(long long x, long long y, long long w, long long h);

private:
    void line(const std::string& content);
    static std::string escaped(const std::string& value);

    std::string m_out;
    int m_depth = 1;
};

}  // namespace packager
