#pragma once
// The window's fonts, set on the form and on the four result labels drawn
// larger, in code: a style sheet would have every widget polished by the
// style-sheet style, and the .ui format gives sizes in points only.

class TForm1;

// Looks up the family once: "Tahoma" where it is installed, else the
// metric-close "Liberation Sans". Asking for a family that is missing would
// cost a fallback search for each of the window's three sizes. The
// application's Initialize calls it, before any form is created.
void LookUpFormFontFamily();

// Character heights in pixels, in the family looked up: 11 for the window and
// every control, set before the controls are made so that each is laid out in
// it once; then 13 for Label5 and Label6, 15 for Label15 and Label16.
void SetFormFont(TForm1& form);
void SetResultFonts(TForm1& form);
