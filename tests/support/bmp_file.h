// Picture files that tests hand to the library: 24-bit BMP files made in memory, and files written to the
// temporary folder.
#ifndef SUPPORT_BMP_FILE_H_
#define SUPPORT_BMP_FILE_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

namespace ox::test {

// The bytes of a 24-bit BMP file of `width` x `height` pixels, the pixel at x, y (from the top left) of the colour
// that `colour` gives for it. The file keeps its rows bottom up, each padded to a whole number of 32-bit words.
std::vector<uint8_t> BmpFile(int width, int height, const std::function<COLORREF(int x, int y)>& colour);
// The same, all of one colour.
std::vector<uint8_t> BmpFile(int width, int height, COLORREF colour);

// Writes the bytes as a file of the temporary folder and returns its path, or an empty path when the file could
// not be written. The name gets the process's number before its extension ("shape.bmp" becomes
// "shape_1234.bmp"), so that test programs running at once keep apart. The caller deletes the file.
std::wstring WriteTemporaryFile(const std::wstring& name, const std::vector<uint8_t>& bytes);

}  // namespace ox::test

#endif  // SUPPORT_BMP_FILE_H_
