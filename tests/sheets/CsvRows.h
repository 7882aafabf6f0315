#pragma once
// A schedule's CSV output as rows of column name → text; no cell holds the separator.

#include <QString>

#include <map>
#include <vector>

using CsvRow = std::map<QString, QString>;

std::vector<CsvRow> CsvRows(const QString& csv);
