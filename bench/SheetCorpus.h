#pragma once
// Sheets for the benchmark: joint i of a line, 12 to 18 m long, bent 5° to
// 60° in 0,30 m pulls, every tenth with a roll, every twentieth not fitting.

#include "sheets/SheetDocument.h"

class SheetCorpus : public SheetSource {
public:
    explicit SheetCorpus(long long count) : count_(count) {}
    long long Count() const override { return count_; }
    BendSheet Sheet(long long index) const override;

private:
    long long count_;
};
