/*
 * Keeps each throw out of line, so the inline checks stay small.
 */
#include "calc/CheckedMath.h"

#include "calc/Exceptions.h"

namespace checked::fault {

void Overflow() { throw EOverflow(); }
void ZeroDivide() { throw EZeroDivide(); }
void InvalidOp() { throw EInvalidOp(); }

}  // namespace checked::fault
