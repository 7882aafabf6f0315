#pragma once
// Names joined as a sentence lists them, for messages and the help.

#include <span>
#include <string>
#include <string_view>

// "a", "a and b", "a, b and c" (with `last` = "and"); empty for no names.
inline std::string TextList(std::span<const std::string_view> names, std::string_view last) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list.append(i + 1 == names.size() ? " " + std::string(last) + " " : ", ");
        list.append(names[i]);
    }
    return list;
}
