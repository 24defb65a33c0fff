/*
 * Pairs the names the build asks for with the functions that compute each file's bytes; the span
 * handed out refers to a static table, so it stays valid throughout the run.
 */
#include "tools/artgen/pictures.h"

namespace {

constexpr GeneratedPicture pictures[] = {
    {"logo", make_logo},
    {"setup_title", make_setup_title},
    {"tavrin_icon", make_tavrin_icon},
    {"setup_icon", make_setup_icon},
    {"blank_cursor", make_blank_cursor},
    {"SUNSET.BMP", make_sunset},
    {"AURORA.BMP", make_aurora},
    {"MOUNTAIN.BMP", make_mountains},
    {"MANDEL.BMP", make_mandelbrot},
    {"PLASMA.BMP", make_plasma},
    {"SEA.BMP", make_seascape},
    {"TILES.BMP", make_tiles},
    {"MOIRE.BMP", make_moire},
};

}  // namespace

std::span<const GeneratedPicture> generated_pictures() { return pictures; }
