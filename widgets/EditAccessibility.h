#pragma once
// What assistive technology is told of an edit box, as of a line edit: an
// editable text, named by its caption, whose value is the box's text, read
// (any range, the character, word or line at an offset, the cursor, the
// selection, where each character is on screen) and edited through the
// box's own editing, as if typed. A request costs the range it asks for,
// not the whole text.

// Makes Qt describe every TEdit so; the first edit box made calls it.
void DescribeEditBoxes();
