// The GIF writer: palette, LZW and the blocks of the file.
#include "gif_encoder.h"

#include <algorithm>
#include <unordered_map>

namespace ox::host {
namespace {

constexpr int kMaxSide = 0xFFFF;
constexpr int kMaxCodeBits = 12;
constexpr uint32_t kCodeLimit = 1u << kMaxCodeBits;
// Levels of the colour cube used when a picture has more colours than a palette holds: 6 of red, 7 of green,
// 6 of blue (252 entries), green getting the most because the eye tells its shades apart best.
constexpr int kCubeRed = 6, kCubeGreen = 7, kCubeBlue = 6;
// Pixels whose alpha is below this are written transparent.
constexpr uint32_t kOpaqueFrom = 128;

void Put16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// A pixel's colour as 0xRRGGBB, its premultiplied channels divided back by its alpha.
uint32_t Straight(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0xFF || alpha == 0) return pixel & 0xFFFFFF;
  auto channel = [alpha](uint32_t value) { return std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha); };
  return (channel((pixel >> 16) & 0xFF) << 16) | (channel((pixel >> 8) & 0xFF) << 8) | channel(pixel & 0xFF);
}

int CubeLevel(uint32_t value, int levels) { return static_cast<int>((value * (levels - 1) + 127) / 255); }

// Writes variable-width codes, least significant bit first, in sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Write(uint32_t code, int bits) {
    accumulator_ |= code << filled_;
    filled_ += bits;
    while (filled_ >= 8) {
      Byte(static_cast<uint8_t>(accumulator_ & 0xFF));
      accumulator_ >>= 8;
      filled_ -= 8;
    }
  }
  void Finish() {
    if (filled_ > 0) Byte(static_cast<uint8_t>(accumulator_ & 0xFF));
    accumulator_ = 0;
    filled_ = 0;
    Flush();
    out_.push_back(0);  // the end of the data
  }

 private:
  void Byte(uint8_t value) {
    block_[count_++] = value;
    if (count_ == 255) Flush();
  }
  void Flush() {
    if (count_ == 0) return;
    out_.push_back(static_cast<uint8_t>(count_));
    out_.insert(out_.end(), block_, block_ + count_);
    count_ = 0;
  }
  std::vector<uint8_t>& out_;
  uint32_t accumulator_ = 0;
  int filled_ = 0;
  uint8_t block_[255] = {};
  int count_ = 0;
};

void Compress(const std::vector<uint8_t>& indices, int minimumBits, std::vector<uint8_t>& out) {
  const uint32_t clear = 1u << minimumBits, end = clear + 1;
  CodeWriter writer(out);
  // The table maps (prefix code, next index) to the code of the longer string.
  std::unordered_map<uint32_t, uint32_t> table;
  table.reserve(kCodeLimit);
  int bits = minimumBits + 1;
  uint32_t last = end;  // the highest code in use
  writer.Write(clear, bits);
  uint32_t current = indices.front();
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint32_t next = indices[i];
    const uint32_t key = (current << 8) | next;
    const auto found = table.find(key);
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    writer.Write(current, bits);
    table.emplace(key, ++last);
    if (last >= (1u << bits) && bits < kMaxCodeBits) ++bits;
    if (last == kCodeLimit - 1) {
      // The table is full: start again.
      writer.Write(clear, bits);
      table.clear();
      bits = minimumBits + 1;
      last = end;
    }
    current = next;
  }
  writer.Write(current, bits);
  writer.Write(end, bits);
  writer.Finish();
}

}  // namespace

bool EncodeGif(const Surface& surface, std::vector<uint8_t>* bytes) {
  const int width = surface.Width(), height = surface.Height();
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  const size_t count = static_cast<size_t>(width) * height;
  const uint32_t* pixels = surface.Bits();

  // The palette: the picture's own colours when they fit, else the cube; one more entry for transparency.
  bool transparent = false;
  std::unordered_map<uint32_t, uint8_t> own;
  std::vector<uint32_t> palette;
  bool fits = true;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t pixel = pixels[i];
    if (surface.HasAlpha() && (pixel >> 24) < kOpaqueFrom) {
      transparent = true;
      continue;
    }
    if (!fits) continue;
    const uint32_t colour = Straight(pixel);
    if (own.count(colour) != 0) continue;
    if (palette.size() == 256) {
      fits = false;
      continue;
    }
    own.emplace(colour, static_cast<uint8_t>(palette.size()));
    palette.push_back(colour);
  }
  if (fits && transparent && palette.size() == 256) fits = false;
  if (!fits) {
    palette.clear();
    for (int r = 0; r < kCubeRed; ++r)
      for (int g = 0; g < kCubeGreen; ++g)
        for (int b = 0; b < kCubeBlue; ++b)
          palette.push_back((static_cast<uint32_t>(r * 255 / (kCubeRed - 1)) << 16) |
                            (static_cast<uint32_t>(g * 255 / (kCubeGreen - 1)) << 8) |
                            static_cast<uint32_t>(b * 255 / (kCubeBlue - 1)));
  }
  const uint8_t transparentIndex = static_cast<uint8_t>(palette.size());
  if (transparent) palette.push_back(0);

  std::vector<uint8_t> indices(count);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t pixel = pixels[i];
    if (surface.HasAlpha() && (pixel >> 24) < kOpaqueFrom) {
      indices[i] = transparentIndex;
      continue;
    }
    const uint32_t colour = Straight(pixel);
    if (fits) {
      indices[i] = own[colour];
    } else {
      const int r = CubeLevel((colour >> 16) & 0xFF, kCubeRed), g = CubeLevel((colour >> 8) & 0xFF, kCubeGreen),
                b = CubeLevel(colour & 0xFF, kCubeBlue);
      indices[i] = static_cast<uint8_t>((r * kCubeGreen + g) * kCubeBlue + b);
    }
  }

  // A palette holds a power of two entries, at least 4 (LZW codes start from 2 bits).
  int paletteBits = 2;
  while ((1u << paletteBits) < palette.size()) ++paletteBits;

  std::vector<uint8_t>& out = *bytes;
  out.clear();
  const char signature[] = "GIF89a";
  out.insert(out.end(), signature, signature + 6);
  Put16(out, width);
  Put16(out, height);
  out.push_back(static_cast<uint8_t>(0x80 | ((paletteBits - 1) << 4) | (paletteBits - 1)));  // global palette
  out.push_back(0);                                                                          // background index
  out.push_back(0);                                                                          // square pixels
  for (uint32_t entry = 0; entry < (1u << paletteBits); ++entry) {
    const uint32_t colour = entry < palette.size() ? palette[entry] : 0;
    out.push_back(static_cast<uint8_t>(colour >> 16));
    out.push_back(static_cast<uint8_t>(colour >> 8));
    out.push_back(static_cast<uint8_t>(colour));
  }
  if (transparent) {
    // Graphic control: no disposal, no delay, the transparent index.
    const uint8_t control[] = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, transparentIndex, 0x00};
    out.insert(out.end(), control, control + sizeof control);
  }
  out.push_back(0x2C);  // the image: at (0, 0), the whole screen, no palette of its own, not interlaced
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, width);
  Put16(out, height);
  out.push_back(0);
  out.push_back(static_cast<uint8_t>(paletteBits));
  Compress(indices, paletteBits, out);
  out.push_back(0x3B);
  return true;
}

}  // namespace ox::host
