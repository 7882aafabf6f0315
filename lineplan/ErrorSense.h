#pragma once
// A row's error in Polish: the recalculation's messages are the window's and
// the schedule's own English texts, kept as they are in files and on the
// command line; the plan says what each means. A text it does not know
// stands as it is.

#include <QString>

#include <string_view>

QString ErrorSense(std::string_view error);
