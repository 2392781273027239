#include "Json.h"

#include <cstdio>

namespace ondrixal::cli::json {

std::string text(const std::string& utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(int64_t value)
{
    return std::to_string(value);
}

std::string boolean(bool value)
{
    return value ? "true" : "false";
}

std::string money(Cents cents)
{
    const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    const std::string fraction = std::to_string(magnitude % 100);
    return "\"" + std::string(cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
        (fraction.size() < 2 ? "0" : "") + fraction + "\"";
}

std::string array(const std::vector<std::string>& values)
{
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + values[i];
    return out + "]";
}

Object& Object::field(const char* key, const std::string& value)
{
    if (text_.size() > 1)
        text_ += ",";
    text_ += text(key) + ":" + value;
    return *this;
}

} // namespace ondrixal::cli::json
