#pragma once
// Particles per second of the weather effects by quality level, and whether the race
// camera shows drops or flakes on its lens. Any other level counts as level 0.
struct WeatherEmission {
    float rain = 0;
    float spray = 0;  // the rain's spray on the road
    float snow = 0;
    bool lensEffect = false;
};

WeatherEmission weatherEmission(int qualityLevel);
