#pragma once

#include <array>

#include "runtime/colour.h"

namespace colouring {

// The palette strip along the right edge of a colouring page: 50 cells of cheight, cwidth
// wide, top cell first. Eight hues of five shades each, darkest first (red, magenta,
// violet, blue, cyan, green, yellow, orange), then ten greys from black to white. The top
// cell's colour is the paint a pad starts with.
inline constexpr double cheight = 150;
inline constexpr double cwidth = 170;

inline constexpr std::array<rt::Colour, 50> brushcolors{{
    {167, 0, 0},     {255, 0, 0},     {255, 82, 82},   {255, 123, 123}, {255, 186, 186},
    {255, 0, 255},   {255, 58, 255},  {255, 114, 255}, {255, 153, 255}, {255, 188, 255},
    {176, 0, 255},   {192, 54, 255},  {211, 114, 255}, {232, 182, 255}, {248, 231, 255},
    {0, 63, 154},    {40, 113, 204},  {70, 143, 234},  {80, 153, 244},  {120, 193, 255},
    {0, 153, 153},   {0, 178, 178},   {0, 204, 204},   {0, 229, 229},   {0, 255, 255},
    {0, 111, 2},     {0, 131, 48},    {0, 159, 59},    {0, 182, 67},    {0, 212, 89},
    {196, 165, 0},   {239, 205, 0},   {255, 227, 0},   {255, 255, 0},   {255, 255, 164},
    {151, 76, 0},    {193, 97, 0},    {245, 124, 0},   {255, 155, 53},  {255, 176, 96},
    {0, 0, 0},       {32, 32, 32},    {51, 51, 51},    {88, 88, 88},    {124, 124, 124},
    {129, 129, 129}, {166, 166, 166}, {203, 203, 203}, {221, 221, 221}, {255, 255, 255},
}};

inline constexpr double strip_length = cheight * static_cast<double>(brushcolors.size());

}  // namespace colouring
