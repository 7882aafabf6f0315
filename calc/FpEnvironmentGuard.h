#pragma once
// Saves the floating-point environment (control modes and status flags) and
// puts it back on every exit path, so callers never see flags raised by
// our arithmetic.

#include <cfenv>

class FpEnvironmentGuard {
public:
    FpEnvironmentGuard() { std::fegetenv(&saved_); }
    ~FpEnvironmentGuard() { std::fesetenv(&saved_); }
    FpEnvironmentGuard(const FpEnvironmentGuard&) = delete;
    FpEnvironmentGuard& operator=(const FpEnvironmentGuard&) = delete;

private:
    std::fenv_t saved_;
};
