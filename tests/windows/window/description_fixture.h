// A window description block assembled by hand, word by word, as a compiler writes it: the fixture that pins
// the window record's layout for the loading, saving and opening tests.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "draw/text/text_style.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

namespace ox::test {

// The screen's resolution, which the window's design sizes are scaled to.
inline int nDpiEcran() {
  const ox::WindowDc hdcDc(nullptr);
  const HDC hdc = hdcDc.get();
  const int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
  return dpi;
}

// The native window has the design client size at the screen's resolution and is centred on the work area.
inline void ExpectCentreeAvecTaille(HWND hWnd, int32_t nLargeur96, int32_t nHauteur96) {
  RECT client{}, exterieur{}, travail{};
  GetClientRect(hWnd, &client);
  EXPECT_EQ(client.right, MulDiv(nLargeur96, nDpiEcran(), 96));
  EXPECT_EQ(client.bottom, MulDiv(nHauteur96, nDpiEcran(), 96));
  GetWindowRect(hWnd, &exterieur);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &travail, 0);
  // Centred on the work area, to the whole pixel.
  const LONG gauche = travail.left + (travail.right - travail.left - (exterieur.right - exterieur.left)) / 2;
  const LONG haut = travail.top + (travail.bottom - travail.top - (exterieur.bottom - exterieur.top)) / 2;
  EXPECT_NEAR(exterieur.left, gauche, 1);
  EXPECT_NEAR(exterieur.top, haut, 1);
}

using Bytes = std::vector<uint8_t>;

inline constexpr uint32_t kControlBlockMarker = 0xB3F4F2A7;
inline constexpr uint32_t kControlBlockVersion = 1701;

inline CFenetre* NouvelleFenetre() {
  CObjet* objet = nullptr;
  EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  return dynamic_cast<CFenetre*>(objet);
}

struct Fenetre {
  CFenetre* p = NouvelleFenetre();
  ~Fenetre() {
    if (p) p->nLibereReference();
  }
  CFenetre* operator->() const { return p; }
};

inline Bytes Contenu(CFluxMemoire& flux) { return Bytes(flux.pDonnees(), flux.pDonnees() + flux.nTaille()); }

// Loads bytes through the window's byte-buffer entry; the error number, or 0.
inline uint32_t nCharge(CFenetre& fenetre, const Bytes& octets) {
  CTampon tampon(octets.data(), static_cast<uint32_t>(octets.size()));
  try {
    fenetre.ChargeDepuisTampon(tampon);
    return 0;
  } catch (const CXError& erreur) {
    return erreur.nIdentifiant;
  }
}

// Assembles a block word by word: the format words, the control-layer base part and the style element as a new
// window writes them, the window's own sized block by hand, and an empty block of controls.
class Assembleur {
 public:
  explicit Assembleur(uint32_t version) : m_version(version) {}

  void Mot(uint32_t n) { m_flux.EcritEntier(n); }
  void Texte(const wchar_t* texte) { m_flux.EcritChaineUTF8(texte, true); }
  void Octet(uint8_t n) { m_flux.Ecrit(&n, 1); }
  void Rect(int32_t a, int32_t b, int32_t c, int32_t d) {
    for (int32_t n : {a, b, c, d}) Mot(static_cast<uint32_t>(n));
  }

  // Items 1 to 5.
  void Debut(const wchar_t* nom) {
    Mot(2);
    Mot(0x00060007);
    Mot(m_version);
    Mot(0);                         // plain
    if (m_version >= 7251) Mot(1);  // a high-resolution mode
    Fenetre modele;
    modele->SetNom(nom);
    modele->SauveDescriptionBase(m_flux, modele.p);
    modele->pclGetStyle()->Ecrit(m_flux);
    m_debutBloc = m_flux.nPosition();
    Mot(0);  // the sized block's size, patched by `FinBloc`
  }
  void FinBloc() {
    const uint32_t fin = m_flux.nPosition();
    m_flux.Positionne(static_cast<int32_t>(m_debutBloc), ox::kSeekFromStart);
    Mot(fin - m_debutBloc);
    m_flux.Positionne(static_cast<int32_t>(fin), ox::kSeekFromStart);
  }
  // Items 74 and 75: the main menu as a new window has it, and no further menu.
  void MenusVides() {
    Fenetre modele;
    modele->Menus().pclMenuPrincipal->Sauve(m_flux);
    Mot(0);
  }
  void ChampsVides() {
    Mot(kControlBlockMarker);
    Mot(kControlBlockVersion);
    Mot(0);
  }
  Bytes Octets() { return Contenu(m_flux); }
  CFluxMemoire& Flux() { return m_flux; }

 private:
  CFluxMemoire m_flux;
  uint32_t m_version;
  uint32_t m_debutBloc = 0;
};

// A window record as a compiler writes it, with a status-bar pane, a custom shape, a stream group and a style-item
// list; the shape marker may be given another value.
inline Bytes Fixture(uint32_t version = 7155, uint32_t marqueForme = 13) {
  Assembleur a(version);
  a.Debut(L"FEN_Commande");
  a.Mot(2);  // opening state: centred on the work area
  a.Texte(L"Order");
  a.Texte(L"");
  a.Texte(L"icon.ico");
  for (uint32_t n : {1u, 1u, 1u, 0u, 1u, 0u}) a.Mot(n);  // status bar, title bar, system menu, boxes, scroll bars
  a.Mot(0);                                              // an ordinary window
  a.Texte(L"");
  a.Rect(0, 24, 0, 0);
  a.Mot(0);
  a.Texte(L"GRP1\r\n");
  a.Mot(1);  // resizable
  a.Mot(0);  // frame kind
  a.Mot(1);  // follows the monitor's DPI
  a.Mot(0);  // no frame image
  a.Mot(1);  // size grip
  a.Mot(0);
  a.Mot(1);  // help button, then its file
  a.Texte(L"help.chm");
  a.Mot(0);
  a.Mot(1);
  a.Mot(320);  // design size
  a.Mot(120);
  a.Mot(0);
  a.Texte(L"");
  a.Mot(1);  // remember size and position
  a.Texte(L"");
  a.Texte(L"grip.png");
  a.Mot(1);  // the status bar's cells: version 1, one cell, its record, the trailing block
  a.Mot(1);
  a.Mot(1);
  a.Mot(5);
  a.Mot(0);  // no block size: nothing to skip
  a.Texte(L"Message");
  for (int i = 0; i < 8; ++i) a.Octet(0);
  a.Texte(L"Ready");
  a.Mot(150);
  CStyleTexte().Ecrit(a.Flux());
  a.Texte(L"");
  a.Mot(1);
  a.Mot(3);  // raised
  for (uint32_t n : {2u, 1u, 0u, 2u}) a.Mot(n);
  a.Texte(L"");
  a.Mot(0);
  a.Mot(0);  // the bar's trailing block: empty
  a.Mot(1);  // custom shape: two points
  a.Mot(2);
  a.Rect(1, 2, 300, 110);
  a.Mot(marqueForme);
  a.Mot(1);  // one named sub-object: a stream group
  a.Texte(L"Flux1");
  a.Mot(0);
  a.Mot(0);
  for (int i = 0; i < 8; ++i) a.Octet(0);
  for (uint32_t n : {1u, 0u, 0x8008u, 0x8008u, 0x8008u, 120000u}) a.Mot(n);
  a.Texte(L"tcp://example");
  a.Texte(L"");
  a.Mot(2);
  a.Texte(L"V1");
  a.Texte(L"V2");
  for (int i = 0; i < 5; ++i) a.Mot(0);
  a.Mot(0);  // display mode: derived from the opening state
  a.Mot(0);
  a.Mot(20);  // transparency: opacity 80
  a.Mot(1);
  for (uint32_t n : {3u, 4u, 700u, 300u}) a.Mot(n);  // effects
  a.Mot(1);                                          // fit to content
  a.Mot(0);                                          // does not grey when inactive
  a.Texte(L"seven");
  a.Texte(L"one");
  a.Texte(L"two");
  a.Mot(5);
  a.Mot(6);
  a.Mot(1);
  a.Mot(0);
  a.Rect(1, 2, 3, 4);
  a.Texte(L"FEN_Autre\r\n");
  a.Mot(0);
  a.Mot(0);  // no background
  a.Rect(9, 8, 7, 6);
  a.Mot(1);  // the style-item list: version 1, two items
  a.Mot(1);
  a.Mot(2);
  a.Mot(3);
  a.Mot(4);
  a.Mot(1u << 5);  // option 5 in the first half
  a.Mot(0);
  a.Mot(1);  // docking zones
  a.Mot(0);
  a.Mot(0);
  a.Mot(0);
  a.Mot(0);  // no obsolete block
  a.Mot(17);
  a.Mot(42);  // loading value
  a.Mot(20);
  a.Mot(21);
  a.Texte(L"t7121");
  a.Mot(150);
  a.Mot(12);  // reserved block
  a.Mot(0);
  a.Mot(0);
  a.Mot(8);  // layout block: no set of layouts
  a.Mot(0);
  a.Mot(25);
  a.Texte(L"t7126");
  a.Mot(27);
  a.Octet(2);  // the whole option set: 5 and 100
  a.Octet(5);
  a.Octet(100);
  a.Mot(0xF4000001);
  if (version >= 7153) a.Mot(0xFF000002);
  if (version >= 7154) a.Mot(54);
  if (version >= 7255) a.Mot(55);
  a.FinBloc();
  a.MenusVides();
  a.ChampsVides();
  return a.Octets();
}

}  // namespace ox::test
