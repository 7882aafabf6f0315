#pragma once
// The bending specification named by --spec, read whole: it is a few lines.

#include "schedule/BendingSpecification.h"

#include <string>

// InputError when the file cannot be opened or read ("The specification
// \"a.spec\" could not be opened: …"); BendingSpecificationError when it
// does not read (ReadBendingSpecification).
BendingSpecification ReadSpecificationFile(const std::string& path);
