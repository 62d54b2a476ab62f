// A rich-text edit streaming 1 MB of RTF in and out through its view, against a bare rich-edit window streaming the
// same bytes with callbacks of its own. Near 1 means that the view adds little beside the window's own parsing
// and writing. A second figure at a quarter of the size shows that the cost grows with the size alone: the ratio
// of the two sizes stays the same.
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "core/strings/wide_string.h"
#include "draw/rich_text/rich_text_streams.h"
#include "support/bench.h"

namespace {

// An RTF text of about the size: paragraphs of words, some bold and some coloured.
std::wstring TexteRTF(size_t nOctets) {
  std::wstring texte = L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}\\f0\\fs20 ";
  for (int i = 0; texte.size() < nOctets; ++i)
    texte += L"Paragraph " + std::to_wstring(i) + L" has {\\b bold} and {\\cf1 red} words in it.\\par\n";
  return texte + L"}";
}

const std::wstring& Texte(size_t nOctets) {
  static const std::wstring grand = TexteRTF(1 << 20), petit = TexteRTF(1 << 18);
  return nOctets == (1 << 20) ? grand : petit;
}

HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

// The application context, which loads the rich-edit library that a rich view needs, and the library's window
// classes: made once.
bool bLibraryReady() {
  static const bool ready = (gpclContexteApplication || CContexteApplication::pclCree()) &&
                            bEnregistreClassesFenetres(GetModuleHandleW(nullptr));
  return ready;
}

// A view and a bare window of their own for each size: under Wine, streaming into a rich-edit window that already
// holds a large text costs far more than into an empty one, so each size's first streaming meets an empty window.
template <size_t nOctets>
CVueChampSaisieRTF_Win32* Vue() {
  static CVueChampSaisieRTF_Win32* vue = [] {
    CObjet* object = nullptr;
    if (!bLibraryReady()) return static_cast<CVueChampSaisieRTF_Win32*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kEditType, &object))) return static_cast<CVueChampSaisieRTF_Win32*>(nullptr);
    auto* e = static_cast<CChampSaisie*>(object->pclGetChamp());
    e->m_bRTF = true;
    e->m_bMultiligne = true;
    e->Geometrie().nLargeur96 = 400;
    e->Geometrie().nHauteur96 = 200;
    if (!e->bCreeFenetreSimple(Parent(), 1)) return static_cast<CVueChampSaisieRTF_Win32*>(nullptr);
    return dynamic_cast<CVueChampSaisieRTF_Win32*>(e->pclGetFenetreVue());
  }();
  return vue;
}

// The bare window gets the dialog font, as an application's rich edit has: without one, Wine's rich edit starts
// in its bold system font, and a text whose bold groups then change nothing holds fewer runs to read and write.
template <size_t nOctets>
HWND FenetreNue() {
  static const HWND fenetre = [] {
    const HWND h = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 200, 400, 200,
                                   Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (h) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return h;
  }();
  return fenetre;
}

// The RTF that each side wrote back: the two windows must have read the same text, or the comparison times two
// different documents (a window in a bold font, for one, holds fewer runs).
template <size_t nOctets>
void NoteTailleEcrite(bool bVue, size_t nCaracteres) {
  static size_t nTailles[2] = {0, 0};
  nTailles[bVue ? 0 : 1] = nCaracteres;
  const size_t a = nTailles[0], b = nTailles[1];
  if (a && b && (a > b ? a - b : b - a) * 100 > a) {
    std::fprintf(stderr, "rtf-stream: the view wrote %zu characters, the bare window %zu: not the same text\n", a, b);
    std::exit(1);
  }
}

// One streaming of the text in and out through the view, timed; the view is made before.
template <size_t nOctets>
double StreamingThroughTheView() {
  CVueChampSaisieRTF_Win32* vue = Vue<nOctets>();
  if (!vue) {
    // A run that timed nothing must not pass for a fast one.
    std::fputs("rtf-stream: no rich-text view could be made\n", stderr);
    std::exit(1);
  }
  const std::wstring& texte = Texte(nOctets);
  CChaine sLu;
  const double seconds = ox::bench::Time([&] {
    vue->SetTexte(texte.c_str(), -1);
    vue->GetTexte(sLu);
  });
  ox::bench::KeepAlive(sLu.nLongueur());
  NoteTailleEcrite<nOctets>(true, static_cast<size_t>(sLu.nLongueur()));
  return seconds;
}

// The same bytes streamed in and out of the bare window with the same callbacks, timed; the window is made before.
template <size_t nOctets>
double StreamingInABareWindow() {
  const HWND fenetre = FenetreNue<nOctets>();
  const std::wstring& texte = Texte(nOctets);
  size_t nLu = 0;
  const double seconds = ox::bench::Time([&] {
    const std::string octets = ox::OctetsDepuisTexte(texte, 1252);
    ox::FluxEntrantRTF entree(octets);
    SendMessageW(fenetre, EM_STREAMIN, SF_RTF, entree.lParam());
    ox::FluxSortantRTF sortie;
    SendMessageW(fenetre, EM_STREAMOUT, SF_RTF, sortie.lParam());
    nLu = ox::TexteDepuisOctets(sortie.octets(), 1252).size();
  });
  ox::bench::KeepAlive(nLu);
  NoteTailleEcrite<nOctets>(false, nLu);
  return seconds;
}

// One sample of each side and size: a second streaming into the same window would replace the first one's text, which
// under Wine's rich edit lasts minutes at 1 MB.
constexpr int kSamples = 1;

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("rtf-stream", ox::bench::Unit::kSeconds, StreamingThroughTheView<1 << 20>,
                       StreamingInABareWindow<1 << 20>, kSamples);
// The same at a quarter of the size: a ratio far from rtf-stream's would mean a cost that grows faster than the
// size.
[[maybe_unused]] const bool gRegistreQuart =
    ox::bench::Compare("rtf-stream-quarter", ox::bench::Unit::kSeconds, StreamingThroughTheView<1 << 18>,
                       StreamingInABareWindow<1 << 18>, kSamples);

}  // namespace
