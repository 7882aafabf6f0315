#pragma once
// The joint length shared by the two recalculations.

// Joint length [m] of the last run that read it; 0 before the first run.
// Przelicz writes it, PrzeliczMaszyna reads it.
extern float L;
