// The pictures the build generates: the programs' resource art and the bundled samples.
// Provides: GeneratedPicture, generated_pictures, and one maker per picture.
// Not provided: any picture from outside; each is computed here.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct GeneratedPicture {
    std::string_view name;  // the name the build asks for
    std::string (*make)();  // the whole file
};

std::span<const GeneratedPicture> generated_pictures();

// Resource art (title_art.cpp, icon_art.cpp)
std::string make_logo();         // LOGO: 200 x 200, 4 bits
std::string make_setup_title();  // bitmap 1160: 160 x 75, 4 bits
std::string make_tavrin_icon();  // TAVRIN_ICON: 32 x 32, 16 colours
std::string make_setup_icon();   // SETICO: 32 x 32, 16 colours
std::string make_blank_cursor(); // BLANKCURS: 32 x 32, all transparent

// Samples for the bundled drive's windows folder
std::string make_sunset();    // 640 x 480, 24 bits
std::string make_aurora();    // 1024 x 768, 24 bits
std::string make_mountains(); // 800 x 600, 8 bits RLE8
std::string make_mandelbrot(); // 320 x 200, 8 bits
std::string make_plasma();    // 640 x 480, 8 bits
std::string make_seascape();  // 320 x 240, 4 bits RLE4
std::string make_tiles();     // 800 x 600, 4 bits
std::string make_moire();     // 640 x 480, 1 bit
