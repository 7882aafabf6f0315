#include "ui/GlobalFormatSettings.h"

// Default-constructed; main assigns the system settings before any form exists.
TFormatSettings FormatSettings;
