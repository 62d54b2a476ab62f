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
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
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

CVueChampSaisieRTF_Win32* Vue() {
  static CVueChampSaisieRTF_Win32* vue = [] {
    CObjet* object = nullptr;
    // The application context loads the rich-edit library that a rich view needs.
    if (!gpclContexteApplication && !CContexteApplication::pclCree())
      return static_cast<CVueChampSaisieRTF_Win32*>(nullptr);
    if (!CFenetreWin::bInitFenetresWin(GetModuleHandleW(nullptr)))
      return static_cast<CVueChampSaisieRTF_Win32*>(nullptr);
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

HWND FenetreNue() {
  static const HWND fenetre = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 200, 400,
                                              200, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
  return fenetre;
}

template <size_t nOctets>
void StreamingThroughTheView(ox::bench::State& state) {
  CVueChampSaisieRTF_Win32* vue = Vue();
  if (!vue) {
    // A run that timed nothing must not pass for a fast one.
    std::fputs("rtf-stream: no rich-text view could be made\n", stderr);
    std::exit(1);
  }
  CChaine sLu;
  while (state.Next()) {
    vue->SetTexte(Texte(nOctets).c_str(), -1);
    vue->GetTexte(sLu);
  }
  ox::bench::KeepAlive(sLu.nLongueur());
}

template <size_t nOctets>
void StreamingInABareWindow(ox::bench::State& state) {
  const HWND fenetre = FenetreNue();
  while (state.Next()) {
    const std::string octets = ox::OctetsDepuisTexte(Texte(nOctets), 1252);
    ox::FluxEntrantRTF entree(octets);
    SendMessageW(fenetre, EM_STREAMIN, SF_RTF, entree.lParam());
    ox::FluxSortantRTF sortie;
    SendMessageW(fenetre, EM_STREAMOUT, SF_RTF, sortie.lParam());
    const std::wstring texte = ox::TexteDepuisOctets(sortie.octets(), 1252);
    ox::bench::KeepAlive(texte.size());
  }
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("rtf-stream", StreamingThroughTheView<1 << 20>, StreamingInABareWindow<1 << 20>);
// The same at a quarter of the size: a ratio far from rtf-stream's would mean a cost that grows faster than the
// size.
[[maybe_unused]] const bool gRegistreQuart =
    ox::bench::CompareTimes("rtf-stream-quarter", StreamingThroughTheView<1 << 18>, StreamingInABareWindow<1 << 18>);

}  // namespace
