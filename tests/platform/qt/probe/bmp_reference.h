// Qt's own image readers behind plain C++ calls: the independent reference that tests and
// benchmarks measure our decoders against.
// Provides: QtPixels, decode_with_qt, decode_bmp_with_qt, decode_bmp_file_with_qt_only.
// Not provided: anything the programs use; this is a yardstick, not a code path.
#pragma once

#include "platform/qt/probe/qtpixels.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A whole file held in memory, read by Qt's reader for `format` ("BMP", "ICO" ...); nothing
// when Qt refuses it.
std::optional<QtPixels> decode_with_qt(const void* data, std::size_t size, const char* format);

// Decodes a whole BMP file held in memory with QImage::loadFromData and converts it to
// RGB32; `pixels` gets width x height values 0x00RRGGBB, rows top down. False when Qt
// refuses the file.
bool decode_bmp_with_qt(const void* data, std::size_t size, std::vector<std::uint32_t>& pixels,
                        int* width = nullptr, int* height = nullptr);

// A BMP file read as a program opens it, with nothing after it: QImage(path), then
// convertToFormat(RGB32). Returns the first pixel (so the work cannot be left out), or -1 when
// Qt refuses the file.
long long decode_bmp_file_with_qt_only(const char* path);
