#pragma once
// The number-text settings of the user's regional settings, as Qt sees them
// (LC_ALL, LC_NUMERIC, LANG on Linux).

#include "calc/FormatSettings.h"

TFormatSettings SystemFormatSettings();
