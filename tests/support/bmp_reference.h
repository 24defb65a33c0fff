// Qt's own BMP reader behind a plain C++ call: the independent reference that tests and
// benchmarks measure our decoder against.
// Provides: decode_bmp_with_qt, decode_bmp_with_qt_only, decode_bmp_file_with_qt_only.
// Not provided: anything the programs use; this is a yardstick, not a code path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes a whole BMP file held in memory with QImage::loadFromData and converts it to
// RGB32; `pixels` gets width x height values 0x00RRGGBB, rows top down. False when Qt
// refuses the file.
bool decode_bmp_with_qt(const void* data, std::size_t size, std::vector<std::uint32_t>& pixels,
                        int* width = nullptr, int* height = nullptr);

// The same decode with nothing after it: QImage::loadFromData, then convertToFormat(RGB32).
// Returns the first pixel (so the work cannot be left out), or -1 when Qt refuses the file.
long long decode_bmp_with_qt_only(const void* data, std::size_t size);

// The same from a file, as a program opens it: QImage(path), then convertToFormat(RGB32).
long long decode_bmp_file_with_qt_only(const char* path);
