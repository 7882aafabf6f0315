#pragma once
// A fresh headless window under a comma separator for the recalculation tests.

#include "headless/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

class RecalculationTest : public testing::Test {
protected:
    std::array<std::string, AllResultLabels.size()> Captions() const {
        std::array<std::string, AllResultLabels.size()> captions;
        for (std::size_t i = 0; i < AllResultLabels.size(); ++i) {
            captions[i] = window.Caption(AllResultLabels[i]);
        }
        return captions;
    }

    HeadlessWindow window{TFormatSettings{U','}};
};
