#pragma once

#include <QString>

// The plan file the plan benchmarks open, and how many joints it has.
void SetPlanBenchFile(const QString& path, int rows);
