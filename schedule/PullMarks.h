#pragma once
// The pull marks of a bend: pull k of n is made with the pipe set in the
// machine at mark k, and leaves the joint bent by k × θ ÷ n.

#include <cstdint>

class FpEnvironmentGuard;

struct PullMark {
    double position;  // mark k: start + (k − 1) × 0,30 [m from the left end]
    double angle;     // bent after pull k: k × angle ÷ steps [°]
};

// Pull `pull` (1 … steps) of a bend of `steps` feed steps (kFeedStepMetres
// each) that starts at `start` and bends `angle` in all. Checked arithmetic:
// EOverflow for a start beyond the 64-bit range.
PullMark MarkOf(std::int64_t pull, std::int64_t steps, double start, double angle, const FpEnvironmentGuard& runsGuard);
