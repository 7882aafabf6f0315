#pragma once
// Letter case folded away from UTF-8 text, for names a user may write in any
// case: ASCII and the Latin letters of Latin-1 and Latin Extended-A (every
// Polish letter among them). Other text stands as it is.

#include <string>
#include <string_view>

// `text` with each letter above in lower case; bytes that are not valid UTF-8 kept.
std::string FoldCase(std::string_view text);
