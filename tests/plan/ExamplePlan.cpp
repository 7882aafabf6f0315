/*
 * Defines kExample: a header line and four joint rows, with semicolons and decimal commas.
 */
#include "tests/plan/ExamplePlan.h"

const QByteArray kExample =
    "joint;diameter;length;left;right;machine;angle\n"
    "A-1;273;16;1,4;2,4;VIETZ EV 16-30;45\n"
    "A-2;273;16;1,4;2,4;1;66\n"
    "A-3;1626;100;1,4;2,4;1;89\n"
    "A-4;168;x;1,4;2,4;;\n";
