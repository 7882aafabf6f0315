/*
 * Defines the shared joint length, which is zero until a run stores one.
 */
#include "calc/JointLength.h"

float L = 0;
