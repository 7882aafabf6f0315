/*
 * Defines the process-wide number settings, whose separator starts as '.'.
 */
#include "FormatSettings.h"

TFormatSettings FormatSettings;
