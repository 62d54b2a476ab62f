/*
 * Lays out 24-bit BMP files in memory and writes byte blocks to the temporary folder. The
 * one-colour overload goes through the per-pixel one, so the layout is worked out in one place.
 * The writer takes any bytes, and on failure leaves the caller an empty path and no file to
 * delete.
 */
#include "support/bmp_file.h"

#include <string.h>

#include "support/holders.h"

namespace ox::test {

namespace {
constexpr WORD kBmpSignature = 0x4D42;  // "BM"
constexpr WORD kBitsPerPixel = 24;
}  // namespace

std::vector<uint8_t> BmpFile(int width, int height, const std::function<COLORREF(int x, int y)>& colour) {
  // Rounds the row up to a multiple of four bytes: width 5 gives 15 + 3 = 18, masked to 16; width
  // 4 gives 15, masked to 12.
  const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = kBitsPerPixel;
  info.biSizeImage = DWORD(stride * size_t(height));
  file.bfType = kBmpSignature;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  // The headers are packed one after the other: copied in, never written in place.
  std::vector<uint8_t> bytes(file.bfSize);
  memcpy(bytes.data(), &file, sizeof file);
  memcpy(bytes.data() + sizeof file, &info, sizeof info);
  for (int y = 0; y < height; ++y) {
    // With height 3, y = 0 lands two strides past the headers. The padding keeps the vector's
    // zeros.
    uint8_t* row = bytes.data() + file.bfOffBits + size_t(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      uint8_t* pixel = row + size_t(x) * 3;
      pixel[0] = GetBValue(c), pixel[1] = GetGValue(c), pixel[2] = GetRValue(c);
    }
  }
  return bytes;
}

std::vector<uint8_t> BmpFile(int width, int height, COLORREF colour) {
  return BmpFile(width, height, [colour](int, int) { return colour; });
}

std::wstring WriteTemporaryFile(const std::wstring& name, const std::vector<uint8_t>& bytes) {
  wchar_t folder[MAX_PATH]{};
  if (!GetTempPathW(MAX_PATH, folder)) return {};
  const size_t dot = name.rfind(L'.');
  const std::wstring stem = dot == std::wstring::npos ? name : name.substr(0, dot);
  const std::wstring extension = dot == std::wstring::npos ? L"" : name.substr(dot);
  const std::wstring path = folder + stem + L"_" + std::to_wstring(GetCurrentProcessId()) + extension;
  FileHandle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!out) return {};
  DWORD written = 0;
  const bool whole =
      WriteFile(out.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
  // Closed before the path is used: the handle shares nothing, so it would block a reader and the
  // deletion below.
  out.reset();
  if (whole) return path;
  DeleteFileW(path.c_str());
  return {};
}

}  // namespace ox::test
