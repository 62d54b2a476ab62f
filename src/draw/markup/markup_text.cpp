// What marked-up texts hold besides their drawing: their plain text, their colours and their pictures.
#include <wchar.h>

#include <string>

#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "draw/markup/image_table.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
void AjouteSeparateur(std::wstring& out, uint32_t flags) {
  if (flags & ox::kExtraitSansSeparateurs) return;
  if (!out.empty() && out.back() != ox::kEchappement) out += ox::kEchappement;
}

// The code letters of the items; any other letter after the escape character is plain text.
constexpr wchar_t kCodesBalises[] = L"ABCDEFHKLPRTVXY";

// Walks the items of a marked-up text: plain runs to `run`, each item's code letter to `item` before it is read,
// pictures to `picture`, links to `link`, cells to `cell`; other items are read and skipped.
template <typename Run, typename Item, typename Picture, typename Link, typename Cell>
void ParcourtBalises(const wchar_t* text, bool readCellsAndFonts, Run&& run, Item&& item, Picture&& picture,
                     Link&& link, Cell&& cell) {
  const wchar_t* p = text;
  for (;;) {
    const wchar_t* escape = wcschr(p, ox::kEchappement);
    const size_t length = escape ? size_t(escape - p) : wcslen(p);
    if (length) run(std::wstring(p, length));
    if (!escape) return;
    p = escape + 1;
    const wchar_t code = *p;
    if (!code) return;
    ++p;
    if (wcschr(kCodesBalises, code)) item(code);
    switch (code) {
      case L'B': {
        const wchar_t* close = wcschr(p, L']');
        if (!close) break;
        std::wstring item(p, close);
        p = close + 1;
        const wchar_t* q = item.c_str();
        if (*q == L'M') ++q, ox::nLitNombre(q, -1, L','), q += *q == L',';
        if (*q == L'T') ++q, ox::nLitNombre(q, -1, L','), q += *q == L',';
        if (*q == L'N') {
          // The item ends at the first "]", which closes the "[]" after the name.
          std::wstring name(q + 1);
          if (const size_t open = name.find(L'['); open != std::wstring::npos) name.resize(open);
          picture(name);
        } else {
          wchar_t* end = nullptr;
          const long index = wcstol(q, &end, 10);
          std::wstring number = std::to_wstring(index);
          if (*end == L'[') number += L"," + std::to_wstring(wcstol(end + 1, nullptr, 10));
          picture(number);
        }
        break;
      }
      case L'C': {
        if (!readCellsAndFonts) break;
        const wchar_t* open = wcsstr(p, L"(\x1E");
        const wchar_t* close = open ? wcsstr(open + 2, L"\x1E)") : nullptr;
        if (!open) break;
        if (close) {
          cell(std::wstring(open + 2, close));
          p = close + 2;
        } else {
          const wchar_t* comma = wcschr(open + 2, L',');
          const wchar_t* end = wcschr(open + 2, L')');
          if (!comma || !end) break;
          cell(std::wstring(open + 2, comma));
          p = end + 1;
        }
        break;
      }
      case L'H': {
        const wchar_t* end = p;
        if (!ox::bSauteJusqua(end, L'H')) break;
        std::wstring item(p, end - 2);
        p = end;
        std::wstring text0 = item.substr(0, item.find(L','));
        for (size_t at; (at = text0.find(L"&#44")) != std::wstring::npos;) text0.replace(at, 4, L",");
        for (size_t at; (at = text0.find(L"&##")) != std::wstring::npos;) text0.replace(at, 3, L"&#");
        link(text0);
        break;
      }
      case L'K':
      case L'L':
        ox::bSauteJusqua(p, L'K');
        break;
      case L'A':
      case L'D':
      case L'E':
      case L'R': {
        if (*p != L'(') break;
        const wchar_t* close = wcschr(p, L')');
        p = close ? close + 1 : p + 1;
        break;
      }
      case L'F':
      case L'T':
        ox::nLitCouleur(p, nullptr);
        break;
      case L'P': {
        if (!readCellsAndFonts) break;
        if (*p == L'C') ++p;
        if (*p == L'G' || *p == L'I' || *p == L'S') {
          p += (p[1] ? 2 : 1);
          while (*p >= L'0' && *p <= L'9') ++p;
        } else if (*p == L'T') {
          const wchar_t* end = wcschr(p + 1, L'T');
          p = end ? end + 1 : p + wcslen(p);
        } else if (*p == L'(') {
          const wchar_t* end = wcschr(p, L')');
          p = end ? end + 1 : p + wcslen(p);
        }
        break;
      }
      case L'X':
      case L'Y':
        if (*p == L'+' || *p == L'-') ++p;
        for (int digits = 0; digits < 4 && *p >= L'0' && *p <= L'9'; ++digits) ++p;
        break;
      case L'V':
        break;
      default:
        --p;  // the letter is plain text
        break;
    }
  }
}
}  // namespace

void CDessinTexteBalise::ExtraitTexte(const wchar_t* text, CChaine& plain, uint32_t flags) {
  std::wstring out;
  ParcourtBalises(
      text ? text : L"", true,
      [&](const std::wstring& run) {
        AjouteSeparateur(out, flags);
        out += run;
      },
      // Every item but the hidden texts and the no-op stands apart from what came before it.
      [&](wchar_t code) {
        if (code != L'V' && code != L'K' && code != L'L') AjouteSeparateur(out, flags);
      },
      [&](const std::wstring& picture) {
        if (!(flags & ox::kExtraitSansSeparateurs)) out += picture;
      },
      [&](const std::wstring& link) {
        out += link;
        if (!(flags & ox::kExtraitSansSeparateurs)) out += ox::kEchappement;
      },
      [&](const std::wstring& cell) {
        CChaine inner;
        ExtraitTexte(cell.c_str(), inner, flags);
        out += inner.pszOuVide();
      });
  plain.Affecte(out.c_str());
}

void ExtraitTexteBaliseA(const char* text, CChaineVMA& plain, void* window) {
  const uint32_t codePage = ox::nPageCodeExecution();
  std::wstring wide;
  if (text && text[0]) {
    const int needed = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (needed > 1) {
      wide.resize(size_t(needed));
      MultiByteToWideChar(codePage, 0, text, -1, wide.data(), needed);
      wide.resize(size_t(needed - 1));
    }
  }
  CChaine extracted;
  ExtraitTexteBalise(wide.c_str(), extracted, window, ox::kExtraitSansSeparateurs);
  ChaineVMAffecteN(plain.ppVariable(), extracted.pszOuVide(), -1, 0, codePage);
}

void CDessinTexteBalise::LibereImages(const wchar_t* text) {
  if (!m_images || !text) return;
  ParcourtBalises(
      text, false, [](const std::wstring&) {}, [](wchar_t) {},
      [&](const std::wstring& picture) { m_images->Supprime(picture.c_str()); }, [](const std::wstring&) {},
      [](const std::wstring&) {});
}

void CDessinTexteBalise::GetCouleurs(uint32_t* fill, uint32_t* textColour) const {
  uint32_t later[2] = {0, 0};
  bool found[2] = {false, false};
  for (const wchar_t* p = m_texte; (p = wcschr(p, ox::kEchappement)) != nullptr;) {
    ++p;
    const int which = *p == L'F' ? 0 : *p == L'T' ? 1 : -1;
    if (which < 0) continue;
    ++p;
    later[which] = ox::nLitCouleur(p, m_styleAppelant);
    found[which] = true;
  }
  if (found[0] && fill) *fill = later[0];
  if (found[1] && textColour) *textColour = later[1];
}

void CDessinTexteBalise::GetDeuxCouleurs(uint32_t* firstFill, uint32_t* laterFill, uint32_t* firstText,
                                         uint32_t* laterText) const {
  int count[2] = {0, 0};
  for (const wchar_t* p = m_texte; (p = wcschr(p, ox::kEchappement)) != nullptr;) {
    ++p;
    const int which = *p == L'F' ? 0 : *p == L'T' ? 1 : -1;
    if (which < 0) continue;
    ++p;
    const uint32_t colour = ox::nLitCouleur(p, m_styleAppelant);
    uint32_t* target = count[which] == 0 ? (which == 0 ? firstFill : firstText) : (which == 0 ? laterFill : laterText);
    if (target) *target = colour;
    ++count[which];
  }
}
