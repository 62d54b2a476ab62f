/*
 * Folds and unfolds a container that has two heights, one for each state, both kept at 96 dpi. A
 * press on the caption, a write of the value and a call on the interface object all end in
 * Applique, which records the state first and then gives that state's height to ChangeHauteur,
 * where the neighbours and the window are moved. A write of the height calls ChangeHauteur
 * directly and stores the result for the current state. The initial state and the heights must be
 * set before the window is created, because its creation makes the initial state the current one.
 * The saving and loading methods mirror each other word for word.
 */
#include "controls/container/collapsible_zone.h"

#include <string.h>

#include <new>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/events.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {

// The end marker stands in for a length, and static storage keeps the pointer returned by
// pnGetListeNumeros1 valid.
const int32_t kEvenementsZone[] = {ox::kEventReset, ox::kEventModified, ox::kEndOfIdentifierList};

const ox::FactoryRegistration gEnregistrement(ox::kCollapsibleZoneType, &CChampZoneRepliable::hrCree);

}  // namespace

// ---- The controller

CControleurZoneRepliable::CControleurZoneRepliable(CChampZoneRepliable* pclZone) : CControleurStandard(pclZone) {}

const CControleur::Carte& CControleurZoneRepliable::CarteMessages() const {
  // Built once, on the first call, on top of the base class's map. OnNcLButtonDown has no entry of
  // its own because it overrides a base class method.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurZoneRepliable::OnNcHitTest),
                               Entree(WM_NCLBUTTONDBLCLK, &CControleurZoneRepliable::OnNcLButtonDblClk),
                           });
  return carte;
}

LRESULT CControleurZoneRepliable::OnNcHitTest(WPARAM wParam, LPARAM lParam) {
  // The frame and caption answer as a border, so that a press there reaches the zone.
  const LRESULT nZone = nProcDefaut(WM_NCHITTEST, wParam, lParam);
  // Other answers pass unchanged, HTCLIENT among them, so presses in the client area still arrive
  // as client messages.
  return nZone == HTNOWHERE ? HTBORDER : nZone;
}

// The hit code in wParam is ignored: CliqueNonClient decides from the point alone. The default
// procedure is not called, so the system starts no action of its own for the press.
LRESULT CControleurZoneRepliable::OnNcLButtonDown(WPARAM, LPARAM lParam) {
  if (auto* pclZone = static_cast<CChampZoneRepliable*>(pclGetChamp())) pclZone->CliqueNonClient(lParam);
  return 0;
}

LRESULT CControleurZoneRepliable::OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam) {
  // Windows sends this message in place of the second press of a quick pair, whatever the class
  // style. Without the forwarding, that press would not toggle the zone.
  return OnNcLButtonDown(wParam, lParam);
}

// ---- Life

HRESULT CChampZoneRepliable::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampZoneRepliable>(ppObjet, &CChampZoneRepliable::hrInitialise);
}

// The window goes while the object is still a whole CChampZoneRepliable, so virtual calls made
// during its destruction still reach this class's overrides.
CChampZoneRepliable::~CChampZoneRepliable() { DetruitFenetre(); }

HRESULT CChampZoneRepliable::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

HRESULT CChampZoneRepliable::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleConteneurBase(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

const int32_t* CChampZoneRepliable::pnGetListeNumeros1() const { return kEvenementsZone; }

void* CChampZoneRepliable::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampZoneRepliable(*this);
  SetTableConteneur(pclFace->pclGetTableConteneur());
  // The void pointer loses its type, so the conversion to CInterfaceChamp comes first: the address
  // must be that of the base class by which it will be read back.
  return static_cast<CInterfaceChamp*>(pclFace);
}

void* CChampZoneRepliable::pclGetInterfaceConteneur() { return pclGetTableConteneur(); }

CControleur* CChampZoneRepliable::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurZoneRepliable(this) : nullptr;
}

void CChampZoneRepliable::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampConteneur::AjusteStyles(nStyle, nStyleEtendu);
  // Added to what the base class chose. Without it, the zone's own drawing would run over its
  // child windows.
  nStyle |= WS_CLIPCHILDREN;
  if (bLectureDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

void CChampZoneRepliable::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampConteneur::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  const ox::KeepAlive alive(*this);
  // No exception leaves a window procedure: a child whose window cannot be made stays without one.
  try {
    Conteneur().CreeFenetresChamps(hGetHwnd(), 1);
  } catch (const CXError&) {
  }
  if (!alive.HasNativeWindow()) return;
  // The designed height is the height of the state that the zone starts in.
  m_bDepliee = m_bDeplieeInitiale;
  // At 144 dpi a designed height of 300 pixels is stored as 200. It replaces only the height of
  // the starting state; the other keeps its loaded or default value.
  const int32_t nHauteur96 = nDpiVers96(Geometrie().nHauteur);
  if (m_bDepliee)
    m_nHauteurDepliee96 = nHauteur96;
  else
    m_nHauteurRepliee96 = nHauteur96;
  // The folded height may not exceed the unfolded one: a zone designed unfolded at 20, with a
  // folded height of 24, ends with 20 for both.
  if (m_nHauteurRepliee96 > m_nHauteurDepliee96) m_nHauteurRepliee96 = m_nHauteurDepliee96;
}

bool CChampZoneRepliable::bRestaureValeur() {
  // A remembered state shows at once.
  const bool bAnimation = std::exchange(m_bAnimation, false);
  const ox::KeepAlive alive(*this);
  const bool bRestauree = CChampConteneur::bRestaureValeur();
  if (!alive.Continue()) return bRestauree;
  // Put back before the event is raised, so that a handler sees the real setting.
  m_bAnimation = bAnimation;
  if (bRestauree) nEnvoieNotification(ox::kEventModified);
  return bRestauree;
}

// ---- Painting

void CChampZoneRepliable::PeintCadre(CContexteDessin& contexte) {
  CChampConteneur::PeintCadre(contexte);
  CElementStyle* pclStyle = pclGetStyle();
  if (!pclStyle) return;
  const wchar_t* pszTexte = Description().sTexteAffiche.pszOuVide();
  if (!pszTexte[0]) return;
  // The caption lies in the band that the frame keeps above the client area, laid out from the outer rectangle.
  POINT cadre{};
  GetDecalageCadre(cadre);
  CCadreLibelle& frame = pclStyle->cadre();
  // In client coordinates the outer corner is negative: with an offset of (1, 24) and a zone of
  // 300 by 200, the rectangle is (-1, -24, 299, 176).
  frame.SetRectExterieur(RECT{-cadre.x, -cadre.y, Geometrie().nLargeur - cadre.x, Geometrie().nHauteur - cadre.y});
  frame.Mesure(contexte, pszTexte);
  frame.DessineLibelle(contexte, pszTexte, bEstInactif());
}

// ---- The state

void CChampZoneRepliable::SetHauteurDepliee96(int32_t n) {
  // Only the stored height changes here. A zone already on screen keeps its size until a state is
  // next applied.
  m_nHauteurDepliee96 = n;
  if (m_nHauteurRepliee96 > n) m_nHauteurRepliee96 = n;
}

int32_t CChampZoneRepliable::nEcartHauteurFenetre() {
  // The result is what would bring the window back to its designed state. With heights of 200 and
  // 24 at 96 dpi, a zone designed unfolded and now folded gives 176; one designed folded and now
  // unfolded gives -176.
  if (!m_bRedimensionneFenetre || m_bDepliee == m_bDeplieeInitiale) return 0;
  // Each height is converted before the subtraction, as in Applique, so that rounding gives the
  // same pixels as the change itself.
  const int32_t nEcart = nDpiDepuis96(m_nHauteurDepliee96) - nDpiDepuis96(m_nHauteurRepliee96);
  return m_bDepliee ? -nEcart : nEcart;
}

void CChampZoneRepliable::SetDepliee(bool bDepliee) {
  if (bDepliee == m_bDepliee) return;
  if (m_bRedimensionneFenetre) {
    CChamp* pclFenetre = pclGetChampFenetreMere();
    // The write is dropped without an error and the value reads back unchanged. Caption clicks and
    // the interface's Deplie and Replie do not pass through this test.
    if (pclFenetre && pclFenetre->hGetHwnd() && IsZoomed(pclFenetre->hGetHwnd())) return;
  }
  // The states are known to differ here, so a toggle gives the one asked for. Unlike a click, this
  // method raises no event itself.
  Bascule(false, false);
}

void CChampZoneRepliable::Bascule(bool bImmediat, bool bGardeHauteurFenetre) {
  Applique(!m_bDepliee, bImmediat, bGardeHauteurFenetre);
}

void CChampZoneRepliable::Applique(bool bDepliee, bool bImmediat, bool bGardeHauteurFenetre) {
  if (bDepliee) {
    // Set before the height changes because nGetAncrage and AppliqueAncrage read it while the
    // layout runs. The current state is not tested, so applying it again just restores its height.
    m_bDepliee = true;
    // Tells CollecteVoisins to look for controls that folding moved up. With the zone at 100 and
    // heights of 200 and 24, a control designed at 300 stands at 124 when folded; the flag has it
    // judged by the folded bottom, 124, rather than 300, so it comes back down.
    m_bDepliage = true;
    ChangeHauteur(nDpiDepuis96(m_nHauteurDepliee96), bImmediat, bGardeHauteurFenetre);
    // A zone that stretches with its window has its height from the window's size again: the window lays its
    // anchored controls out once more.
    if (const ox::Anchoring* pclAncrage = pclGetAncrage(); pclAncrage && (pclAncrage->nDrapeaux & ox::kAnchorHeight))
      if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere()); pclFenetre && pclFenetre->hGetHwnd())
        pclFenetre->Redimensionne(0);
    m_bDepliage = false;
    return;
  }
  // No second layout of the window is needed here: nGetAncrage drops the height bit while the zone
  // is folded.
  m_bDepliee = false;
  ChangeHauteur(nDpiDepuis96(m_nHauteurRepliee96), bImmediat, bGardeHauteurFenetre);
}

void CChampZoneRepliable::CliqueNonClient(LPARAM nPoint) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || EtatAffichage().nEtat != ox::kStateActive) return;
  // The signed casts matter on a monitor left of or above the primary one: 0xFFF6 must read as
  // -10, not 65526.
  POINT point{static_cast<int16_t>(LOWORD(nPoint)), static_cast<int16_t>(HIWORD(nPoint))};
  ScreenToClient(hWnd, &point);
  // Only the caption, above the client area, folds and unfolds the zone.
  if (point.y > 0) return;
  const ox::KeepAlive alive(*this);
  Bascule(false, false);
  // Toggling can run code that ends the zone, so the event is raised only if it is still there.
  if (alive.Continue()) nEnvoieNotification(ox::kEventModified);
}

// ---- The description

void CChampZoneRepliable::SauveDescriptionZone(CFluxMemoire& flux, bool bAvecEnfants) {
  SauveDescription(flux, this);
  // The zero word holds the place of the children, so that the fields after it are still found by
  // a reader.
  if (bAvecEnfants)
    Conteneur().SauveChamps(flux);
  else
    flux.EcritEntier(0u);
  // The order from here on is the record's format, and ChargeDescriptionType must change with it.
  flux.EcritEntier(ox::kCollapsibleZoneVersion);
  // The common part holds the height the zone has now, which a zone made from the record takes as the height of
  // the state it starts in: once the zone shows, that state is the one it is in.
  const bool bDepliee = hGetHwnd() ? m_bDepliee : m_bDeplieeInitiale;
  flux.EcritEntier(bDepliee ? 1u : 0u);
  flux.EcritEntier(uint32_t(m_nHauteurRepliee96));
  flux.EcritEntier(uint32_t(m_nHauteurDepliee96));
  flux.EcritEntier(m_bRedimensionneFenetre ? 1u : 0u);
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(m_bAnimation ? 1u : 0u);
}

void CChampZoneRepliable::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  Conteneur().ChargeChamps(flux, false);
  const uint32_t nVersion = nLitVersion(flux, ox::kCollapsibleZoneVersionLowest, ox::kCollapsibleZoneVersionHighest);
  const bool bDeplieeInitiale = ox::nLitMot(flux) != 0;
  const int32_t nRepliee = ox::nLitMotSigne(flux);
  const int32_t nDepliee = ox::nLitMotSigne(flux);
  const bool bRedimensionne = ox::nLitMot(flux) != 0;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  bool bAnimation = true;
  // A record of version 1100 has no such word and keeps the animation on.
  if (nVersion >= ox::kCollapsibleZoneVersionAnimation) bAnimation = ox::nLitMot(flux) != 0;
  if (bloc.nTaille() != 0) bloc.Ferme();
  // Assigned only after the reads, so an exception in one of them leaves these fields as they
  // were. The heights are taken as read; creating the window later puts them in order.
  m_bDeplieeInitiale = bDeplieeInitiale;
  m_bDepliee = bDeplieeInitiale;
  m_nHauteurRepliee96 = nRepliee;
  m_nHauteurDepliee96 = nDepliee;
  m_bRedimensionneFenetre = bRedimensionne;
  m_bAnimation = bAnimation;
}

// ---- Properties

const ox::PropertyTable& CChampZoneRepliable::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampZoneRepliable>(
      CChampStandard::ProprietesClasse(),
      {
          {Property::Value, [](CChampZoneRepliable& z, CValeur& resultat) { resultat.SetType1(z.m_bDepliee ? 1 : 0); },
           [](CChampZoneRepliable& z, CValeur& valeur) { z.SetDepliee(bValeurBooleen(valeur) != 0); }},
          // The height goes through the change of height; it becomes the height of the current state.
          {Property::Height, nullptr,
           [](CChampZoneRepliable& z, Property propriete, CValeur& valeur) {
             // Without a window there is nothing to lay out. The height written becomes that of
             // the starting state when the window is created.
             if (!z.hGetHwnd()) {
               CChampStandard::ProprietesClasse().Ecrit(z, propriete, valeur);
               return;
             }
             const int32_t nHauteur = z.nValeurEnLongueurEchelle(valeur);
             ox::ControlGeometry& g = z.Geometrie();
             // Both are copied first, since g refers to the live geometry that ChangeHauteur
             // modifies.
             const int32_t nReference = g.nHauteurReference;
             const int32_t nAvant = g.nHauteur;
             z.ChangeHauteur(nHauteur, false, false);
             if (z.m_bDepliee)
               z.m_nHauteurDepliee96 = z.nDpiVers96(nHauteur);
             else
               z.m_nHauteurRepliee96 = z.nDpiVers96(nHauteur);
             // Computed from the saved reference, so the difference counts once although
             // ChangeHauteur also adds it. A reference of 200 with a height of 220, set to 250,
             // gives 230: the 20 gained by anchoring stay counted.
             z.SetReferenceTaille(g.nLargeurReference, nReference + nHauteur - nAvant,
                                  ox::kKeepFirst | ox::kReferenceChildrenToo);
           }},
          // The width as every control takes it; the children anchored to it follow.
          {Property::Width, nullptr,
           [](CChampZoneRepliable& z, Property propriete, CValeur& valeur) {
             // The children follow the width actually obtained, which is measured around the write
             // rather than taken from the value.
             const int32_t nAvant = z.Geometrie().nLargeur;
             CChampStandard::ProprietesClasse().Ecrit(z, propriete, valeur);
             z.AncreEnfantsDepuisPlace(z.Geometrie().nLargeur - nAvant, 0);
           }},
          {Property::UserValue,
           [](CChampZoneRepliable& z, CValeur& resultat) { resultat.SetType1(z.m_bDeplieeInitiale ? 1 : 0); },
           [](CChampZoneRepliable& z, CValeur& valeur) { z.m_bDeplieeInitiale = bValeurBooleen(valeur) != 0; }},
          // Folded: the value's opposite.
          {Property::BreakState,
           [](CChampZoneRepliable& z, CValeur& resultat) { resultat.SetType1(z.m_bDepliee ? 0 : 1); },
           [](CChampZoneRepliable& z, CValeur& valeur) { z.SetDepliee(bValeurBooleen(valeur) == 0); }},
      });
  return table;
}

// ---- The interface object

CInterfaceChampZoneRepliable::CInterfaceChampZoneRepliable(CChampZoneRepliable& zone)
    : CInterfaceChampAvecEnfants(zone) {}

// The unchecked cast holds because the constructor accepts only a CChampZoneRepliable.
CChampZoneRepliable& CInterfaceChampZoneRepliable::Zone() const { return static_cast<CChampZoneRepliable&>(Champ()); }

void CInterfaceChampZoneRepliable::SetDeplieeInitiale(int32_t b) { Zone().SetDeplieeInitiale(b != 0); }
int32_t CInterfaceChampZoneRepliable::bGetDeplieeInitiale() { return Booleen(Zone().bDeplieeInitiale()); }
void CInterfaceChampZoneRepliable::SetHauteurRepliee(int32_t n) { Zone().SetHauteurRepliee96(n); }
int32_t CInterfaceChampZoneRepliable::nGetHauteurRepliee() { return Zone().nGetHauteurRepliee96(); }
void CInterfaceChampZoneRepliable::SetHauteurDepliee(int32_t n) { Zone().SetHauteurDepliee96(n); }
int32_t CInterfaceChampZoneRepliable::nGetHauteurDepliee() { return Zone().nGetHauteurDepliee96(); }
void CInterfaceChampZoneRepliable::SetRedimensionneFenetre(int32_t b) { Zone().SetRedimensionneFenetre(b != 0); }
int32_t CInterfaceChampZoneRepliable::bGetRedimensionneFenetre() { return Booleen(Zone().bRedimensionneFenetre()); }
void CInterfaceChampZoneRepliable::SetAnimation(int32_t b) { Zone().SetAnimation(b != 0); }
int32_t CInterfaceChampZoneRepliable::bGetAnimation() { return Booleen(Zone().bAnimation()); }

void CInterfaceChampZoneRepliable::SauveDescription(ITampon* pTampon, int32_t bAvecEnfants) {
  if (!pTampon) return;
  // The size is known only once the record is written, so it goes to a local stream first, then
  // into a buffer allocated to fit.
  CFluxMemoire flux;
  Zone().SauveDescriptionZone(flux, bAvecEnfants != 0);
  pTampon->Alloue(flux.nTaille());
  if (flux.nTaille() && pTampon->pDonnees) memcpy(pTampon->pDonnees, flux.pDonnees(), flux.nTaille());
}

void CInterfaceChampZoneRepliable::Deplie(uint32_t nOptions) {
  // Always immediate, which is the one case where ChangeHauteur records the window's new designed
  // height; the option bit prevents that.
  Zone().Applique(true, true, (nOptions & ox::kZoneKeepWindowHeight) != 0);
}

void CInterfaceChampZoneRepliable::Replie(uint32_t nOptions) {
  Zone().Applique(false, true, (nOptions & ox::kZoneKeepWindowHeight) != 0);
}

void CInterfaceChampZoneRepliable::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the object to be freed; without it the call does nothing. Detruit passes 1.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
