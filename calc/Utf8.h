#pragma once

#include <string>

// The UTF-8 text of one Unicode character.
std::string Utf8(char32_t character);
