#pragma once
// A standard stream the program was started without (as with ">&-") leaves
// its descriptor free, and the next file anything opens takes it: Qt's own
// event descriptor would then receive the output. Holding the descriptor
// keeps writing to a closed stdout failing as it should ("Bad file descriptor").

// Puts /dev/null, opened the wrong way round (read-only for stdout and
// stderr, write-only for stdin), in place of each closed standard descriptor.
// Call first thing, before anything opens a file. Nothing to do on Windows.
void HoldClosedStandardStreams();
