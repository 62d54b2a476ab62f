// The properties that a window answers itself before the common ones of every control: its title, plane, returned
// value, texts, style bits, alias, opacity, layout direction, MDI margins, icon and the other words of its
// description. A setter that acts on the native window stores its value and skips the native part while the window
// has none.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/property.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/window_elements.h"
#include "windows/mdi/mdi_client.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_taskbar.h"
#include "windows/window/window_title.h"

namespace {

// Property 65, the window's style bits. Reading answers the status bar in bit 0x1 but writing takes it from bit
// 0x4; the two are kept apart as the programs that use them expect.
constexpr uint32_t kStyleBarreEtatLue = 0x1;
constexpr uint32_t kStyleBarreEtatEcrite = 0x4;
constexpr uint32_t kStyleBarreTitre = 0x8;
constexpr uint32_t kStyleFilleMdi = 0x10;
constexpr uint32_t kStyleParentMdi = 0x20;
constexpr uint32_t kStyleAscenseurs = 0x40;
constexpr uint32_t kStyleRedimensionnable = 0x400;
// State 16 parks the window off screen; 0 brings it back first.
constexpr int32_t kEtatHorsEcran = 16;
constexpr int32_t kEtatActif = 0;
constexpr int32_t kPositionHorsEcran = -4000;
// A value larger than a path is tried as image data for the icon.
constexpr uint32_t kTailleNomIconeMax = 260;
constexpr int32_t kOpaciteMax = 100;
// Colour codes answered as they stand by the colour getters.
constexpr uint32_t kCouleurDefautFenetre = ox::kCouleurDefaut;
constexpr uint32_t kCouleurDefaut334 = ox::kCouleurDefaut2;
// The byte-string value code: property 54 takes a picture's bytes as the frame image.
constexpr uint8_t kCodeOctets = 28;
// `CFenetre::ChargeImageCadre`: the region follows the new picture.
constexpr int32_t kImageCadreAvecRegion = 1;

// Keeps a popup window's placement against its anchor off while its X or Y is set, so that the position the code
// asks for is the one it gets.
class PlacementPopupSuspendu {
 public:
  explicit PlacementPopupSuspendu(ox::WindowOpening& ouverture)
      : m_pnDrapeau(ouverture.bFenetrePopup ? &ouverture.bPlacementPopupSuspendu : nullptr),
        m_nAvant(m_pnDrapeau ? std::exchange(*m_pnDrapeau, 1) : 0) {}
  PlacementPopupSuspendu(const PlacementPopupSuspendu&) = delete;
  PlacementPopupSuspendu& operator=(const PlacementPopupSuspendu&) = delete;
  ~PlacementPopupSuspendu() {
    if (m_pnDrapeau) *m_pnDrapeau = m_nAvant;
  }

 private:
  int32_t* m_pnDrapeau;
  int32_t m_nAvant;
};

CChaine sTexteDe(CValeur& valeur, int32_t nPageCode) {
  CValeur porteur;
  CChaine sTexte;
  sTexte.Affecte(pszValeurEnChaine(valeur, porteur, nPageCode));
  return sTexte;
}

// The window's two colours, kept by its background style element: the first is an ordinary window's background and
// an MDI parent's colour of property 20, the second an MDI parent's background, which its MDI client shows.
uint32_t* pnPremiereCouleur(CFenetre& fenetre) {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(fenetre.pclGetStyle());
  return pclStyle ? &pclStyle->fond.nCouleurFond : nullptr;
}
uint32_t* pnSecondeCouleur(CFenetre& fenetre) {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(fenetre.pclGetStyle());
  return pclStyle ? &pclStyle->nCouleurEspaceTravail : nullptr;
}

// A colour as the getters answer it: -1 for the default colour and for no colour, else its RGB value.
int32_t nCouleurLue(uint32_t nCouleur) {
  return bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault : static_cast<int32_t>(nCouleurRGB(nCouleur));
}

}  // namespace

void CFenetre::GetCouleurFond(uint32_t& nCouleur) {
  const uint32_t* pnCouleur = Mdi().bParentMdi() ? pnSecondeCouleur(*this) : pnPremiereCouleur(*this);
  nCouleur = pnCouleur ? *pnCouleur : kCouleurDefautFenetre;
}

uint32_t CFenetre::GetCouleurFondMDI() {
  const uint32_t* pnCouleur = Mdi().bParentMdi() ? pnPremiereCouleur(*this) : nullptr;
  return pnCouleur ? *pnCouleur : 0;
}

void CFenetre::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  switch (nPropriete) {
    case Property::Value:
    case Property::Caption:
    case Property::Captions:
    case Property::Title: {
      m_titre.sTitreDescription = sTexteDe(valeur, int32_t(nGetPageCode()));
      SetTitre(m_titre.sTitreDescription.pszOuVide());
      return;
    }
    case Property::Visible:
      // From another thread the write runs on the window's own.
      if (bRedirigeEcriture(nPropriete, valeur)) return;
      CChamp::SetProprieteParId(nPropriete, valeur);
      return;
    case Property::X:
    case Property::Y: {
      const PlacementPopupSuspendu suspendu(m_ouverture);
      CChamp::SetProprieteParId(nPropriete, valeur);
      return;
    }
    case Property::Image:
      // Only an MDI frame keeps a frame image under this property.
      if (!Mdi().bParentMdi()) return;
      m_cadre.sImageCadre = sTexteDe(valeur, int32_t(nGetPageCode()));
      if (hGetHwnd()) {
        ChargeImageCadre(kImageCadreAvecRegion);
        Invalide(nullptr, ox::kInvalidateErase);
      }
      return;
    case Property::ButtonImage: {
      if (Mdi().bParentMdi()) {
        // An MDI frame's image is its MDI client's background.
        m_mdi.sImageMDI = sTexteDe(valeur, int32_t(nGetPageCode()));
        if (CFenetreMDI* pclClient = m_mdi.pclClientMDI; pclClient && pclClient->hGetHwnd()) {
          pclClient->ChargeImageFond(m_mdi.sImageMDI.pszOuVide());
          InvalidateRect(pclClient->hGetHwnd(), nullptr, TRUE);
        }
        return;
      }
      // A picture's bytes become the frame image at once; any other value names the image's file.
      if (valeur.nCode() == kCodeOctets && !bEstMarquee()) {
        const void* pOctets = nullptr;
        uint32_t nTaille = 0;
        valeur.Conv().nGetAdresseDonnees(&pOctets);
        valeur.Conv().nGetTailleDonnees(&nTaille);
        if (bChargeImageCadreMemoire(pOctets, nTaille)) {
          m_cadre.sImageCadre.Vide();
          return;
        }
      }
      m_cadre.sImageCadre = sTexteDe(valeur, int32_t(nGetPageCode()));
      if (hGetHwnd()) {
        ChargeImageCadre(kImageCadreAvecRegion);
        Invalide(nullptr, ox::kInvalidateErase);
      }
      return;
    }
    case Property::Unknown123:  // the status bar shown
      SetBarreEtat(bValeurBooleen(valeur));
      return;
    case Property::State: {
      const int32_t nEtat = nEntierPropriete(valeur);
      if (nEtat == kEtatHorsEcran) {
        RangeHorsEcran();
        return;
      }
      if (nEtat == kEtatActif) ReplaceDepuisHorsEcran();
      CChamp::SetProprieteParId(nPropriete, valeur);
      return;
    }
    case Property::Planes:
      SetPlan(valeur);
      return;
    case Property::Zoom:
      SetZoomPropriete(valeur);
      return;
    case Property::InitialWidth:
    case Property::InitialHeight:
      // The grip follows the new corner.
      CChamp::SetProprieteParId(nPropriete, valeur);
      if (!bEstMarquee()) PlacePoignee();
      return;
    case Property::ReturnedValue:
      m_liens.valeurFenetre.Affecte(valeur);
      return;
    case Property::Source:
      m_description.sTexte1Version7024 = sTexteDe(valeur, int32_t(nGetPageCode()));
      return;
    case Property::BrowseItem:
      m_description.sTexte2Version7024 = sTexteDe(valeur, int32_t(nGetPageCode()));
      return;
    case Property::Options: {
      const uint32_t nStyle = static_cast<uint32_t>(nEntierPropriete(valeur));
      m_menus.bBarreEtat = (nStyle & kStyleBarreEtatEcrite) ? 1 : 0;
      m_cadre.bBarreTitre = (nStyle & kStyleBarreTitre) ? 1 : 0;
      m_taille.bAscenseurs = (nStyle & kStyleAscenseurs) ? 1 : 0;
      m_cadre.bRedimensionnable = (nStyle & kStyleRedimensionnable) ? 1 : 0;
      const ox::WindowKind nType = (nStyle & kStyleParentMdi)  ? ox::WindowKind::kMdiParent
                                   : (nStyle & kStyleFilleMdi) ? ox::WindowKind::kMdiChild
                                                               : ox::WindowKind::kOrdinary;
      SetTypeMDI(static_cast<int32_t>(nType));
      return;
    }
    case Property::Text67: {
      CChaine sAlias = sTexteDe(valeur, 1252);
      if (wcscmp(sAlias.pszOuVide(), m_memorisation.sAlias.pszOuVide()) == 0) return;
      m_memorisation.bAliasGenere = 0;
      SetAlias(sAlias.pszOuVide());
      return;
    }
    case Property::Opacity: {
      if (bRedirigeEcriture(nPropriete, valeur)) return;
      const HWND hWnd = hGetHwnd();
      m_peinture.nOpacite = std::clamp(nEntierPropriete(valeur), 0, kOpaciteMax);
      if (hWnd && !m_liens.bFenetreMarquee && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
        AppliqueOpacite(m_peinture.nOpacite);
      return;
    }
    case Property::ReadingOrder:
      m_cadre.nSensForce = nEntierPropriete(valeur);
      AppliqueDroiteAGauche();
      return;
    case Property::Unknown140:
      m_description.nOptionB = bValeurBooleen(valeur) ? 1 : 0;
      return;
    case Property::TaskbarGauge:  // the taskbar gauge choice
      SetJaugeBarreTaches(sTexteDe(valeur, int32_t(nGetPageCode())).pszOuVide());
      return;
    case Property::Unknown182:
      m_description.bZonesAncrage = bValeurBooleen(valeur) ? 1 : 0;
      if (m_description.bZonesAncrage) RecalculeZonesAncrage();
      return;
    case Property::Unknown126:
    case Property::Unknown127:
    case Property::Integer128:
    case Property::Unknown129: {
      if (!Mdi().bParentMdi()) return;
      const int32_t n = nEntierPropriete(valeur);
      RECT& rc = m_taille.rcZoneChamps;
      if (nPropriete == Property::Unknown126) rc.left = n;
      if (nPropriete == Property::Integer128) rc.top = n;
      if (nPropriete == Property::Unknown127) rc.right = std::max(n, 0);
      if (nPropriete == Property::Unknown129) rc.bottom = std::max(n, 0);
      if (const HWND hClient = hGetClientMDI()) {
        RECT zone{};
        GetRectZoneChamps(zone);
        SetWindowPos(hClient, nullptr, zone.left, zone.top, zone.right - zone.left, zone.bottom - zone.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(hClient, nullptr, TRUE);
      }
      if (hGetHwnd()) Invalide(nullptr, ox::kInvalidateErase);
      return;
    }
    case Property::PixelScrolling: {  // for a window, 201 is its icon
      uint32_t nTaille = 0;
      valeur.Conv().nGetTailleDonnees(&nTaille);
      if (nTaille > kTailleNomIconeMax && bIconeDepuisImage(valeur)) {
        m_titre.sIcone.Vide();
        return;
      }
      m_titre.sIcone = sTexteDe(valeur, int32_t(nGetPageCode()));
      if (hGetHwnd()) MetAJourIcones();
      return;
    }
    case Property::ContentHeight:
      // The content keeps its width; the scroll bars follow the new height.
      SetTailleContenu(m_taille.nLargeurDescriptionDpi, nValeurEnLongueurEchelle(valeur));
      return;
    case Property::ModificationRights:
      m_liens.nDroitsModification = nEntierPropriete(valeur);
      return;
    case Property::ModificationAllowed:
      m_liens.bModificationPermise = bValeurBooleen(valeur) ? 1 : 0;
      return;
    case Property::TextColour:
      // Only an MDI parent keeps a colour of its own here.
      if (!Mdi().bParentMdi()) return;
      if (uint32_t* pnCouleur = pnPremiereCouleur(*this))
        *pnCouleur = nCouleurArgument(nEntierPropriete(valeur), false);
      if (hGetHwnd()) Invalide(nullptr, ox::kInvalidateErase);
      return;
    case Property::BackgroundColour: {
      uint32_t* pnCouleur = Mdi().bParentMdi() ? pnSecondeCouleur(*this) : pnPremiereCouleur(*this);
      if (pnCouleur) *pnCouleur = nCouleurArgument(nEntierPropriete(valeur), true);
      if (Mdi().bParentMdi()) {
        if (const HWND hClient = hGetClientMDI()) InvalidateRect(hClient, nullptr, TRUE);
      } else if (hGetHwnd()) {
        Invalide(nullptr, ox::kInvalidateErase);
      }
      return;
    }
    case Property::Colour323:
    case Property::ColourCode334: {
      const uint32_t nCouleur = nCouleurArgument(nEntierPropriete(valeur), true);
      (nPropriete == Property::Colour323 ? m_peinture.nCouleurFenetre1 : m_peinture.nCouleurFenetre2) = nCouleur;
      if (hGetHwnd()) Invalide(nullptr, ox::kInvalidateErase);
      return;
    }
    default:
      CChamp::SetProprieteParId(nPropriete, valeur);
  }
}

void CFenetre::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  switch (nPropriete) {
    case Property::Type:
      resultat.SetEntier(1);
      return;
    case Property::Caption:
    case Property::Captions:
    case Property::Title:
      resultat.SetChaine(m_titre.sTitreDescription.pszOuVide());
      return;
    case Property::Planes:
      GetPlan(resultat);
      return;
    case Property::Zoom:
      GetZoomPropriete(resultat);
      return;
    case Property::Image:
      SetTexteAnsiDansValeur(resultat, Mdi().bParentMdi() ? m_cadre.sImageCadre.pszOuVide() : L"");
      return;
    case Property::ButtonImage:
      resultat.SetChaine(Mdi().bParentMdi() ? m_mdi.sImageMDI.pszOuVide() : m_cadre.sImageCadre.pszOuVide());
      return;
    case Property::Unknown123:
      resultat.SetType1(m_menus.bBarreEtat != 0);
      return;
    case Property::ReturnedValue:
      resultat.Affecte(m_liens.valeurFenetre);
      return;
    case Property::Source:
      resultat.SetChaine(m_description.sTexte1Version7024.pszOuVide());
      return;
    case Property::BrowseItem:
      resultat.SetChaine(m_description.sTexte2Version7024.pszOuVide());
      return;
    case Property::Options: {
      uint32_t nStyle = 0;
      if (m_menus.bBarreEtat) nStyle |= kStyleBarreEtatLue;
      if (m_cadre.bBarreTitre) nStyle |= kStyleBarreTitre;
      if (Mdi().bFilleMdi()) nStyle |= kStyleFilleMdi;
      if (Mdi().bParentMdi()) nStyle |= kStyleParentMdi;
      if (m_taille.bAscenseurs) nStyle |= kStyleAscenseurs;
      if (m_cadre.bRedimensionnable) nStyle |= kStyleRedimensionnable;
      resultat.SetEntier(static_cast<int32_t>(nStyle));
      return;
    }
    case Property::Text67:
      resultat.SetChaine(m_memorisation.sAlias.pszOuVide());
      return;
    case Property::Opacity:
      resultat.SetEntier(m_peinture.nOpacite);
      return;
    case Property::ReadingOrder:
      resultat.SetEntier(m_cadre.nSensForce);
      return;
    case Property::Unknown140:
      resultat.SetType1(m_description.nOptionB != 0);
      return;
    case Property::ReadOnlyFlag162:
      resultat.SetType1(bDroiteAGauche());
      return;
    case Property::Unknown182:
      resultat.SetType1(m_description.bZonesAncrage != 0);
      return;
    case Property::TaskbarGauge:
      resultat.SetChaine(m_barreTaches.sChoixJauge.pszOuVide());
      return;
    case Property::Unknown126:
    case Property::Unknown127:
    case Property::Integer128:
    case Property::Unknown129: {
      const RECT& rc = m_taille.rcZoneChamps;
      int32_t n = 0;
      if (Mdi().bParentMdi()) {
        if (nPropriete == Property::Unknown126) n = rc.left;
        if (nPropriete == Property::Integer128) n = rc.top;
        if (nPropriete == Property::Unknown127) n = rc.right;
        if (nPropriete == Property::Unknown129) n = rc.bottom;
      }
      resultat.SetEntier(n);
      return;
    }
    case Property::PixelScrolling:
      SetTexteAnsiDansValeur(resultat, m_titre.sIcone.pszOuVide());
      return;
    case Property::ContentHeight:
      SetEcranDansValeur(resultat, m_taille.nHauteurDescriptionDpi);
      return;
    case Property::ModificationRights:
      resultat.SetEntier(m_liens.nDroitsModification);
      return;
    case Property::ModificationAllowed:
      resultat.SetType1(m_liens.bModificationPermise != 0);
      return;
    case Property::TextColour: {
      const uint32_t* pnCouleur = Mdi().bParentMdi() ? pnPremiereCouleur(*this) : nullptr;
      resultat.SetEntier(pnCouleur ? nCouleurLue(*pnCouleur) : 0);
      return;
    }
    case Property::BackgroundColour: {
      uint32_t nCouleur = kCouleurDefautFenetre;
      GetCouleurFond(nCouleur);
      resultat.SetEntier(Liens().bFenetreMarquee ? static_cast<int32_t>(nCouleur) : nCouleurLue(nCouleur));
      return;
    }
    case Property::Colour323:
    case Property::ColourCode334: {
      const uint32_t nCouleur =
          nPropriete == Property::Colour323 ? m_peinture.nCouleurFenetre1 : m_peinture.nCouleurFenetre2;
      // The default colour and no colour are answered as they are stored, and so is 334's own default.
      const bool bTelQuel =
          bCouleurParDefaut(nCouleur) || (nPropriete == Property::ColourCode334 && nCouleur == kCouleurDefaut334);
      resultat.SetEntier(static_cast<int32_t>(bTelQuel ? nCouleur : nCouleurRGB(nCouleur)));
      return;
    }
    default:
      CChamp::GetProprieteParId(nPropriete, resultat);
  }
}

int32_t CFenetre::nGetEtat() {
  const ox::ControlGeometry& g = Geometrie();
  if (g.nX == kPositionHorsEcran && g.nY == kPositionHorsEcran) return kEtatHorsEcran;
  return EtatAffichage().nEtat;
}

// ---- The operations behind the setters

void CFenetre::AppliqueOpacite(int32_t nPourcent) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // 1. Without SetLayeredWindowAttributes, or at 100 %, the window is no longer layered.
  const LONG nEtendu = GetWindowLongW(hWnd, GWL_EXSTYLE);
  if (!bFenetresEnCoucheDisponibles() || nPourcent >= kOpaciteMax) {
    SetWindowLongW(hWnd, GWL_EXSTYLE, nEtendu & ~WS_EX_LAYERED);
    return;
  }
  const LONG nNouveau = nEtendu | WS_EX_LAYERED;
  // 2. A visible window is hidden while it becomes layered.
  bool bCachee = false;
  if (nNouveau != nEtendu) {
    if (EtatAffichage().bVisible && !m_peinture.bSansClipEnfants) {
      SetVisible(false, nullptr, nullptr);
      bCachee = true;
    }
    SetWindowLongW(hWnd, GWL_EXSTYLE, nNouveau);
  }
  // 3.
  SetLayeredWindowAttributes(hWnd, 0, static_cast<BYTE>(nPourcent * 255 / kOpaciteMax), LWA_ALPHA);
  // 4. Shown again without clipping its children, which would leave them unpainted in the layered window.
  if (bCachee && hGetHwnd()) {
    m_peinture.bSansClipEnfants = 1;
    const DWORD nStyleAvant = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
    SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>(nStyleAvant & ~WS_CLIPCHILDREN));
    SetVisible(true, nullptr, nullptr);
    m_peinture.bSansClipEnfants = 0;
    if (hGetHwnd()) RestaureClipEnfants(nStyleAvant);
  }
}

bool CFenetre::bIconeDepuisImage(CValeur& valeur) {
  IImagePeintre* pclImage = pclCreeImageDepuisValeur(valeur);
  if (!pclImage) return false;
  const int32_t nLargeur = pclImage->nGetLargeur();
  const int32_t nHauteur = pclImage->nGetHauteur();
  ICompagnonImage* pclCompagnon = pclImage->pclGetCompagnon();
  ox::GdiObject<HBITMAP> bitmap;
  if (pclCompagnon && nLargeur > 0 && nHauteur > 0) {
    // The picture drawn once into a bitmap of its own size, which the icon takes both as its colours and its mask.
    const ox::WindowDc ecran(nullptr);
    const ox::MemoryDc memoire(CreateCompatibleDC(ecran.get()));
    bitmap.reset(CreateCompatibleBitmap(ecran.get(), nLargeur, nHauteur));
    if (memoire && bitmap) {
      const ox::ScopedSelect selection(memoire.get(), bitmap.get());
      const RectPeintre zone{0, 0, nLargeur, nHauteur};
      pclCompagnon->DessineZone(memoire.get(), &zone, &zone, nullptr);
    }
  }
  pclImage->nLibere();
  if (!bitmap) return true;
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = bitmap.get();
  info.hbmColor = bitmap.get();
  const HICON hIcone = CreateIconIndirect(&info);
  bitmap.reset();
  // A picture the system refuses as an icon leaves the window's icons as they were.
  if (!hIcone) return true;
  ox::WindowTitle& titre = m_titre;
  // One icon serves both sizes; the window owns it once, as its large icon.
  titre.SetGrandeIcone(hIcone, true);
  titre.SetPetiteIcone(hIcone, false);
  if (const HWND hWnd = hGetHwnd()) {
    ProcDefaut(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcone));
    ProcDefaut(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcone));
  }
  return true;
}

void CFenetre::GetRectZoneUtile(RECT& rc, int32_t nMode) {
  if (nMode == 0) {
    rc = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  } else {
    GetRectangleInterieur(rc);
  }
  if (m_menus.bBarreEtat && m_menus.hBarreEtat && IsWindowVisible(m_menus.hBarreEtat)) {
    RECT barre{};
    GetWindowRect(m_menus.hBarreEtat, &barre);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&barre), 2);
    rc.bottom = std::min<LONG>(rc.bottom, barre.top - 1);
  }
}

void CFenetre::SetPageCodeBrut(int32_t nPageCode) { m_liens.nPageCode = nPageCode; }

// The controls of the window read their texts in its code page unless the application sets one (-1: none here).
int32_t CFenetre::nGetPageCodePropre() { return m_liens.nPageCode; }

void CFenetre::SetPageCode(uint32_t nPageCode, bool /*bForce*/) {
  // The western code page is the one that texts have without a code page of their own.
  const int32_t nPage = nPageCode == ox::kLegacyCodePage ? 0 : static_cast<int32_t>(nPageCode);
  if (nPage == 0 && m_liens.nPageCode == -1) return;
  SetPageCodeBrut(nPage);
  // The controls' texts take the character set of the window's code page, as when they were added.
  if (nPage != 0) {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->SetPageCode(static_cast<uint32_t>(nPage), false);
  }
  // Every menu of the window, with all its options, reads its texts in the window's code page.
  const auto donnePageCode = [nPage](COptionMenu& option) { option.SetPageCode(nPage); };
  if (CMenu* pclMenu = m_menus.pclMenuPrincipal) pclMenu->ParcourtOptions(donnePageCode, true);
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->ParcourtOptions(donnePageCode, true);
  if (nPage != 0 && hGetHwnd()) {
    CHARSETINFO info{};
    const bool bJeu =
        TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(nPage)), &info, TCI_SRCCODEPAGE) != FALSE;
    AppliquePoliceTitre(static_cast<uint8_t>(bJeu ? info.ciCharset : DEFAULT_CHARSET));
  }
}
