#pragma once

/// Designed and stored sizes are in twips.
inline constexpr int twipsPorPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPorPixel / 2) / twipsPorPixel;
}
