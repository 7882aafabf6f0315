#pragma once
// The program-wide number settings, taken from the user's regional settings
// at start-up. The window's controls hand them to every recalculation,
// reading them afresh each time.

#include "calc/FormatSettings.h"

extern TFormatSettings FormatSettings;
