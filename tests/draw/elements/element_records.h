// Helpers of the style element record tests: hand-made records, reading a record that another one follows, and
// write-read-write checks with cuts at every offset.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(CFluxMemoire& stream) { return Bytes(stream.pDonnees(), stream.pDonnees() + stream.nTaille()); }

// A stream holding the bytes, at the start.
struct Stream {
  explicit Stream(const Bytes& bytes) {
    stream.Ecrit(bytes.data(), uint32_t(bytes.size()));
    stream.Positionne(0, ox::kSeekFromStart);
  }
  CFluxMemoire stream;
};

// Appends words and texts to a hand-made record.
struct Record {
  Record& Word(uint32_t w) {
    stream.EcritEntier(w);
    return *this;
  }
  Record& Text(const wchar_t* t) {
    stream.EcritChaineUTF8(t, true);
    return *this;
  }
  // The record of a default frame with caption (its own bytes are pinned by the frame tests).
  Record& Caption() {
    CCadreLibelle frame;
    CCadreLibelle::Ecrit(stream, frame);
    return *this;
  }
  Record& Frame(int32_t kind = ox::kFrameBackground) {
    CCadre frame(kind);
    CCadre::Ecrit(stream, frame);
    return *this;
  }
  Bytes bytes() { return BytesOf(stream); }
  CFluxMemoire stream;
};

uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

constexpr uint32_t kNext = 0xC0FFEE11;

// Reads the record into a new element, checks that the stream stands at the word that follows.
template <typename Element>
std::unique_ptr<Element> ReadBefore(const Bytes& record) {
  Bytes bytes = record;
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(kNext >> (8 * i)));
  Stream in(bytes);
  auto element = std::make_unique<Element>(nullptr);
  element->Lit(in.stream);
  EXPECT_EQ(in.stream.LitEntier(), kNext);
  return element;
}

// `complete` is a length at which the record is itself a whole record of an older version.
template <typename Element>
void ExpectRoundTripAndCuts(Element& element, size_t complete = 0) {
  CFluxMemoire first;
  element.Ecrit(first);
  const Bytes written = BytesOf(first);
  Stream in(written);
  Element copy(nullptr);
  copy.Lit(in.stream);
  EXPECT_EQ(in.stream.nReste(), 0u);
  CFluxMemoire second;
  copy.Ecrit(second);
  EXPECT_EQ(BytesOf(second), written);
  for (size_t n = 0; n < written.size(); ++n) {
    if (n == complete && n != 0) continue;
    Stream cut(Bytes(written.begin(), written.begin() + ptrdiff_t(n)));
    Element target(nullptr);
    EXPECT_ANY_THROW(target.Lit(cut.stream)) << n;
  }
}

}  // namespace
