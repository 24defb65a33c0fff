// The sixteen colours shared by the two title pictures: night blues, golds, a few accents.
#pragma once

#include "tools/art/raster.h"

#include <cstdint>
#include <vector>

namespace title {

enum Colour : std::uint8_t {
    black, navy0, navy1, navy2, navy3, blue, pale_blue,
    bronze_dark, bronze, gold, gold_light, cream, white, shadow, wine, green,
};

inline std::vector<Rgb> palette()
{
    return {{0, 0, 0},       {10, 16, 48},    {20, 34, 86},    {32, 56, 128},
            {48, 84, 170},   {80, 124, 206},  {150, 186, 236}, {96, 60, 8},
            {160, 108, 24},  {212, 160, 40},  {244, 208, 96},  {255, 244, 200},
            {255, 255, 255}, {30, 30, 44},    {120, 30, 40},   {40, 110, 70}};
}

}  // namespace title
