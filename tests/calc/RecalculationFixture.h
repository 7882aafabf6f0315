#pragma once
// A window state under a comma separator, with L reset, for the recalculation tests.

#include "GeometricSelection.h"
#include "FormatSettings.h"
#include "WindowState.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

class RecalculationTest : public testing::Test {
protected:
    void SetUp() override {
        savedSettings_ = FormatSettings;
        FormatSettings.DecimalSeparator = U',';
        L = 0;
    }
    void TearDown() override { FormatSettings = savedSettings_; }

    std::array<std::string, 8> Captions() const {
        std::array<std::string, 8> captions;
        for (std::size_t i = 0; i < AllResultLabels.size(); ++i) {
            captions[i] = window.Caption(AllResultLabels[i]);
        }
        return captions;
    }

    WindowState window;

private:
    TFormatSettings savedSettings_;
};
