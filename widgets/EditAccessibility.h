#pragma once
// What assistive technology is told of an edit box, as of a line edit: an
// editable text, named by its caption, whose value is the box's text.

// Makes Qt describe every TEdit so; the first edit box made calls it.
void DescribeEditBoxes();
