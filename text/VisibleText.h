#pragma once
// Texts shown to a person, with the characters a typed value may carry that
// would hide or rearrange what is shown made visible: a quoted
// "\x1b]0;x\x07" cannot retitle a terminal, and a right-to-left override
// cannot turn a joint's name around on a page. The calculator's terminal and
// the plan's table, details and sheets show text by this one rule.

#include <string>
#include <string_view>

// Control characters: C0 (U+0000 to U+001F), DEL and C1 (U+0080 to
// U+009F); and the invisible marks that steer the direction of text: the
// Arabic letter mark U+061C, the left-to-right and right-to-left marks U+200E
// and U+200F, the line and paragraph separators U+2028 and U+2029, the
// embeddings and overrides U+202A to U+202E and the isolates U+2066 to U+2069.
bool IsHiddenCharacter(char32_t character);

// A character's escape: "\x1b" (two lower-case hex digits) for C0 and DEL,
// "\u202e" (four) for the others.
std::string EscapeOf(char32_t character);

// The UTF-8 text with every hidden character written as its escape.
// Everything else, backslashes and bytes that are not UTF-8 included, is
// kept as it is.
std::string VisibleText(std::string_view text);
// The same for UTF-16 text; a lone surrogate is kept as it is.
std::u16string VisibleText(std::u16string_view text);
