#pragma once
// The parts of the floating-point environment a computation could disturb:
// the x87 and SSE control modes and status flags.

#include <cfenv>
#include <ostream>

struct FpEnvironmentSnapshot {
    unsigned x87Control, x87Status, sseControlStatus;

    static FpEnvironmentSnapshot Take() {
        std::fenv_t env;
        std::fegetenv(&env);
        return {env.__control_word, env.__status_word, env.__mxcsr};
    }
    bool operator==(const FpEnvironmentSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FpEnvironmentSnapshot& s) {
    return out << std::hex << "x87 control " << s.x87Control << ", x87 status " << s.x87Status
               << ", mxcsr " << s.sseControlStatus << std::dec;
}

// Starts from cleared status flags, so that any flag a computation leaves behind shows.
inline FpEnvironmentSnapshot CleanEnvironment() {
    std::feclearexcept(FE_ALL_EXCEPT);
    return FpEnvironmentSnapshot::Take();
}
