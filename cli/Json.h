// The little JSON the command line writes: one value at a time, texts
// escaped, amounts of money as exact decimal texts.
#pragma once

#include "emulator/model/Money.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ondrixal::cli::json {

std::string text(const std::string& utf8);
std::string number(int64_t value);
std::string boolean(bool value);
// 123456 cents -> "1234.56", a text so that no reader turns it into a float.
std::string money(Cents cents);
inline const std::string null = "null";
std::string array(const std::vector<std::string>& values);

// Fields in the order they are added.
class Object {
public:
    Object& field(const char* key, const std::string& value);
    std::string str() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

} // namespace ondrixal::cli::json
