#pragma once
// A headless window under a comma separator, with L reset, for the recalculation tests.

#include "calc/JointLength.h"
#include "headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

class RecalculationTest : public testing::Test {
protected:
    void SetUp() override { L = 0; }

    std::array<std::string, AllResultLabels.size()> Captions() const {
        std::array<std::string, AllResultLabels.size()> captions;
        for (std::size_t i = 0; i < AllResultLabels.size(); ++i) {
            captions[i] = window.Caption(AllResultLabels[i]);
        }
        return captions;
    }

    HeadlessWindow window{TFormatSettings{U','}};
};
