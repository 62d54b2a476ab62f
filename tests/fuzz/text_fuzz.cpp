// Texts that the library reads as it finds them: masks built from any mask text and fed any typed text and
// keys, and marked-up texts measured, drawn and stripped. Any input must be answered, never crash or leak.
#include <windows.h>

#include <memory>

#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "fuzz/input_reader.h"
#include "masks/date_mask.h"
#include "masks/mask_choice.h"
#include "support/fuzz.h"

namespace {

using ox::fuzz::InputReader;

constexpr int32_t kLargestKindNumber = 5;  // ox::InputKind::Duration
constexpr int kMostKeys = 24;

// A mask: its kind, mask text (or predefined number), storage format and display option, then typed texts and
// keys in random states of the field.
void FeedAMask(InputReader& in) {
  const auto kind = static_cast<ox::InputKind>(in.Below(kLargestKindNumber + 1));
  const bool numbered = in.Byte() & 1;
  const int32_t number = static_cast<int32_t>(in.Below(100));
  const std::wstring maskText = in.Text(), storage = in.Text(), display = in.Text();
  ox::MaskValue value;
  value.text = maskText.c_str();
  value.isNumber = numbered;
  value.number = number;
  CXError error;
  const ox::MaskChoice choice = ox::ChoisitMasque(kind, value, storage.empty() ? nullptr : storage.c_str(), nullptr,
                                                  display.empty() ? nullptr : display.c_str(), in.Byte() & 1, &error);
  const std::unique_ptr<CMasque> mask(choice.mask);
  if (!mask) return;
  for (int key = 0; key < kMostKeys && !in.AtEnd(); ++key) {
    const std::wstring text = in.Text(64);
    CChaine out;
    switch (in.Below(8)) {
      case 0:
        mask->bFormateAffichage(text.c_str(), out, nullptr);
        break;
      case 1:
        mask->FormateEdition(text.c_str(), out);
        break;
      case 2:
        mask->FormateSortie(text.c_str(), out);
        break;
      case 3:
        mask->bEstValide(text.c_str());
        mask->bAccepteTexte(text.c_str());
        break;
      case 4:
        mask->bFiltreTexte(text.c_str(), out, 0, 0);
        break;
      case 5:
        if (CMasqueDate* date = mask->pclGetMasqueDate()) date->sFormate(text.c_str(), out, in.Byte() & 1);
        break;
      default: {  // a key typed or a deletion, with the selection anywhere in the field
        CChaine field;
        field.Affecte(text.c_str());
        const auto length = static_cast<uint32_t>(field.nLongueur());
        int32_t start = static_cast<int32_t>(in.Below(length + 1));
        int32_t end = start + static_cast<int32_t>(in.Below(length - static_cast<uint32_t>(start) + 1));
        wchar_t typed = static_cast<wchar_t>(in.Byte() | (in.Byte() << 8));
        int32_t handled = 0;
        if (in.Byte() & 1 && mask->bGereSuppression())
          mask->bSupprime(in.Byte() & 1, start, end, field);
        else
          mask->bTraiteCaractere(typed, start, end, field, handled);
      }
    }
  }
}

// A marked-up text measured, drawn into a bitmap and stripped to its plain text.
void DrawMarkup(InputReader& in) {
  const std::wstring text = in.Text(1024);
  const ox::MemoryDc memory(CreateCompatibleDC(nullptr));
  const HDC dc = memory.get();
  const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, 200, 60));
  const ox::ScopedSelect selected(dc, bitmap.get());
  auto* style = new CStyleTexte;
  LOGFONTW font{};
  font.lfHeight = -13;
  wcscpy(font.lfFaceName, L"Tahoma");
  style->SetPolice(font);
  style->SetRect(RECT{4, 4, 196, 56});
  {
    int32_t width = 0, height = 0;
    CDessinTexteBalise measure(style, text.c_str());
    measure.Mesure(dc, &width, &height);
    CContexteDessin ctx(dc, POINT{}, 0);
    CDessinTexteBalise drawer(style, text.c_str());
    drawer.Dessine(&ctx, 0, 0, nullptr);
    CChaine plain;
    CDessinTexteBalise::ExtraitTexte(text.c_str(), plain, ox::kExtraitSansSeparateurs);
  }
  nLibereReference(style);
}

}  // namespace

OX_FUZZ(FeedingAMask) {
  InputReader in(data, size);
  FeedAMask(in);
}
// Found: a duration mask whose day count of many digits passed what 64 bits of milliseconds hold.
OX_FUZZ_SEED(FeedingAMask,
             "M/AAAA\0AAAAMMJJ\0\0\0"
             "25122026122026\0\x80"
             "12\0\x07"
             "1\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x02\x00\x00JJ/MM/AAAA\0AAAAMMJJ\0\0\x00"
             "25122026\0\x06"
             "12\0\x07"
             "1\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x03\x00\x00HH:mm:SS:CCC AP\0HHmmSSCC\0\0\x01"
             "1230\0\x07"
             "9\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x01\x00\x00-999 999,99;[Rouge](999);0;none\0\0\0\x00"
             "-1234.5\0\x06"
             "7\0\x04"
             "12,3\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x04\x00\x00$$ 0.00 %% $ (9) --\0\0\0\x01"
             "12\0\x07"
             "5\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x05\x00\x00\0\0\0\x00"
             "1:02:03\0\x07"
             "3\0\x06"
             "45\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x00\x00\x00LL-99/a?C\0\0\0\x01"
             "ab-12/c\0\x07"
             "x\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x00\x01\x16\0\0\0\x00"
             "someone@example.com\0\x07"
             "@\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x00\x00\x00regexp:[a-z]+[0-9]{2}\0\0\0\x03"
             "abc12\0\x07"
             "z\0");
OX_FUZZ_SEED(FeedingAMask,
             "\x02\x00\x00UseDateRelativeDurationMask\0AAAAMMJJHHmmSS\0\0\x00"
             "20261229\0");

OX_FUZZ(DrawingMarkedUpText) {
  InputReader in(data, size);
  DrawMarkup(in);
}
OX_FUZZ_SEED(DrawingMarkedUpText, "Plain \x1BTRred\x1BTN \x1BPG+bold\x1BPG- \x1BHlink,0,second\x1BH end");
OX_FUZZ_SEED(DrawingMarkedUpText,
             "\x1BX+40x\x1BY-3y\x1B"
             "CRGB(10,20,30)z");
OX_FUZZ_SEED(DrawingMarkedUpText,
             "a\x1BR10,10,40,20,1,2\x1B"
             "b\x1BL0,0,30,30\x1B\x1E"
             "cell\x1E tail");
