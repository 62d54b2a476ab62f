#include "controls/simple/splitter/splitter.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/base/window_display_services.h"
#include "controls/simple/splitter/splitter_interface.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/services/deferred_updates.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"
#include "windows/window/window_remembered.h"

namespace {
constexpr int32_t kEvenementsSeparateur[] = {ox::kEventReset, ox::kEventSplitterMoved, ox::kEndOfIdentifierList};
// The splitter's own part of its description.
constexpr int32_t kVersionSeparateur = 804;
constexpr int32_t kVersionMin = 800;
constexpr int32_t kVersionMax = 900;
constexpr int32_t kVersionBloc = 801;
constexpr int32_t kVersionLimites = 802;
constexpr int32_t kVersionMemorise = 803;
constexpr int32_t kVersionImage = 804;
// The style's frame of a new splitter: raised.
constexpr int32_t kGenreCadreSeparateur = 6;
// How a new bar draws its picture.
constexpr uint32_t kOptionsImageSeparateur = 2;
// Saving with this flag writes nothing.
constexpr uint32_t kSansSauvegarde = 0x10;
constexpr wchar_t kNomDeplacement[] = L"Deplacement";
constexpr wchar_t kNomPosition[] = L"PositionOuverture";
constexpr int32_t kDpiMinimal = 10;
// The system's sizing cursors: left and right, up and down.
constexpr uint16_t kCurseurVertical = 32644;
constexpr uint16_t kCurseurHorizontal = 32645;

const ox::FactoryRegistration gEnregistrement(ox::kSplitterType, &CChampSeparateur::hrCree);
}  // namespace

HRESULT CChampSeparateur::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampSeparateur>(ppObjet, &CChampSeparateur::hrInitialise);
}

CChampSeparateur::CChampSeparateur() {
  Focus().bFocusAuClic = false;
  Focus().bDansOrdreTab = false;
}

CChampSeparateur::~CChampSeparateur() {
  LibereImage();
  DetruitFenetre();
  LibereRendu();
}

void CChampSeparateur::LibereImage() {
  if (IImagePeintre* pclImage = std::exchange(m_pclImage, nullptr)) pclImage->nLibere();
}

IImagePeintre* CChampSeparateur::pclGetImage() {
  if (!m_pclImage && !m_sNomImage.bVide()) {
    SIZE taille{};
    ChargeImageAvecTaille(m_sNomImage.psz(), 0, 0, m_pclImage, taille);
  }
  return m_pclImage;
}

void CChampSeparateur::CalculeZonesTaille(int32_t dw, int32_t dh, RECT& bas, RECT& droite) {
  if (!m_sNomImage.bVide() && m_pclImage) {
    bas = droite = RECT{};
    return;
  }
  CChampWin32::CalculeZonesTaille(dw, dh, bas, droite);
}

void CChampSeparateur::FermetureFenetre() {
  SauvePosition(0);
  Detache();
  LibereImage();
}

void CChampSeparateur::Detache() {
  // The attached controls forget this splitter while they are all alive: the window closes.
  const int32_t nAxe = bVertical() ? ox::kSplitterAxisHorizontal : ox::kSplitterAxisVertical;
  const uint16_t nMarque = bVertical() ? ox::kAnchorHorizontalSplitters : ox::kAnchorVerticalSplitters;
  for (std::vector<CChamp*>* pListe : {&m_lstAvant, &m_lstApres}) {
    const int32_t nLien = pListe == &m_lstAvant ? ox::kSplitterAfter : ox::kSplitterBefore;
    for (CChamp* c : *pListe) {
      if (c->pclGetSeparateurAncrage(nAxe, nLien) != this) continue;
      c->SetSeparateurAncrage(nAxe, nLien, nullptr);
      if (ox::Anchoring* pclAncrage = c->pclGetAncrage()) pclAncrage->nDrapeaux &= static_cast<uint16_t>(~nMarque);
    }
    pListe->clear();
  }
}

HRESULT CChampSeparateur::hrInitialise() {
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->cadre().SetGenre(kGenreCadreSeparateur);
  m_paramImage.SetOptions(kOptionsImageSeparateur);
  return S_OK;
}

const int32_t* CChampSeparateur::pnGetListeNumeros1() const { return kEvenementsSeparateur; }

void* CChampSeparateur::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampSeparateur(*this));
}

CVueChamp* CChampSeparateur::pclCreeVue() { return new CVueChampSeparateur_Win32(this); }

CControleur* CChampSeparateur::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurSeparateur(this);
}

bool CChampSeparateur::bFondTransparent() {
  const uint32_t nCouleur = pclGetStyle() ? pclGetStyle()->cadre().nCouleurFond : ox::kCouleurDefaut;
  return bCouleurParDefaut(nCouleur);
}

void CChampSeparateur::OnFenetreCreee() {
  // The bar's own cursor, unless the designer gave it one.
  if (!Curseur().bEstDefini()) Curseur().SetIdSysteme(bVertical() ? kCurseurVertical : kCurseurHorizontal);
  CChampWin32::OnFenetreCreee();
  CollecteControles(ox::kCollectDescribedSizes | ox::kSplitterSideBefore);
  CollecteControles(ox::kCollectDescribedSizes | ox::kSplitterSideAfter);
  m_nDeplacement = 0;
  if (bMiseAJourRetenue()) return;
  CalculeLimites(0);
  // In a window that remembers its layout, a bar that moves with the window along its axis remembers its place.
  CFenetre* pclFenetre = pclGetFenetreMere();
  const uint16_t nSuitFenetre = bVertical() ? ox::kAnchorLeft : ox::kAnchorTop;
  if (pclFenetre && pclFenetre->Memorisation().bMemoriseTaillePosition && (Ancrage().nDrapeaux & nSuitFenetre))
    m_bMemorise = true;
}

// ---- Properties

const ox::PropertyTable& CChampSeparateur::ProprietesClasse() {
  using ox::PropertyEffect;
  // A bound reads as the fixed one while the bar has no window to move in, else as the one its window computed;
  // -1 is no bound. Both are given in the application's length units, as the bar's position and size are.
  const auto borne = [](CChampSeparateur& barre, int32_t nFixe, int32_t nCalcule, CValeur& resultat) {
    const int32_t n = (!barre.pclGetFenetreMere() || barre.bMiseAJourRetenue()) ? nFixe : nCalcule;
    if (n == -1)
      resultat.SetEntier(-1);
    else
      barre.SetEcranDansValeur(resultat, n);
  };
  (void)borne;
  const auto borneFixe = [](CChampSeparateur& barre, const CValeur& valeur) {
    return nValeurEntier(valeur) == -1 ? -1 : barre.nValeurEnLongueurEchelle(valeur);
  };
  (void)borneFixe;
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampSeparateur>(
      CChampWin32::ProprietesClasse(), [](CChampSeparateur&) {},
      [](CChampSeparateur& barre) {
        if (barre.hGetHwnd()) barre.InvalideRect(nullptr, true);
      },
      {
          // The value is the bar's place, within the bounds that its window computes now; the move lays the
          // controls on either side out.
          {Property::Value,
           [](CChampSeparateur& barre, CValeur& resultat) { resultat.SetEntier(barre.nGetPosition()); },
           [](CChampSeparateur& barre, CValeur& valeur) {
             barre.CalculeLimites(0);
             const int32_t p = barre.m_plage.Borne(nValeurEntier(valeur));
             const ox::ControlGeometry& g = barre.Geometrie();
             barre.SetPosition(barre.bVertical() ? p : g.nX, barre.bVertical() ? g.nY : p, true, true);
           }},
          {Property::Image,
           [](CChampSeparateur& barre, CValeur& resultat) { resultat.SetChaine(barre.m_sNomImage.pszOuVide()); },
           [](CChampSeparateur& barre, CValeur& valeur) {
             CValeur porteur;
             barre.m_sNomImage.Affecte(pszValeurEnChaine(valeur, porteur));
             barre.LibereImage();
             if (barre.hGetHwnd()) barre.pclGetImage();
           },
           PropertyEffect::Repaint},
          // The picture of the bar's frame, when the frame is drawn from a picture.
          {Property::ButtonImage,
           [](CChampSeparateur& barre, CValeur& resultat) {
             CCadre* pclCadre = barre.pclCadreImage();
             resultat.SetChaine(pclCadre ? pclCadre->sNomImage.pszOuVide() : L"");
           },
           [](CChampSeparateur& barre, CValeur& valeur) {
             CCadre* pclCadre = barre.pclCadreImage();
             if (!pclCadre) return;
             CValeur porteur;
             pclCadre->SetNomImage(pszValeurEnChaine(valeur, porteur));
           },
           PropertyEffect::Repaint},
          {Property::Minimum,
           [](CChampSeparateur& barre, CValeur& resultat) {
             decltype(borne){}(barre, barre.m_nMinimumFixe, barre.m_plage.Minimum(), resultat);
           },
           [](CChampSeparateur& barre, CValeur& valeur) {
             barre.m_nMinimumFixe = decltype(borneFixe){}(barre, valeur);
             // TODO(windows): a window that keeps its anchoring up to date lays its anchored controls out again.
           }},
          {Property::Maximum,
           [](CChampSeparateur& barre, CValeur& resultat) {
             decltype(borne){}(barre, barre.m_nMaximumFixe, barre.m_plage.Maximum(), resultat);
           },
           [](CChampSeparateur& barre, CValeur& valeur) {
             barre.m_nMaximumFixe = decltype(borneFixe){}(barre, valeur);
           }},
          {Property::Vertical,
           [](CChampSeparateur& barre, CValeur& resultat) { resultat.SetType1(barre.bVertical() ? 1 : 0); },
           [](CChampSeparateur& barre, CValeur& valeur) { barre.m_nOrientation = bValeurBooleen(valeur) ? 1 : 0; },
           PropertyEffect::Repaint},
          // Placed on a window, the bar moves as a drag moves it: its attached controls follow, and a move along its
          // axis is kept as its displacement rather than in its base of anchoring.
          {Property::X, nullptr,
           [](CChampSeparateur& barre, Property propriete, CValeur& valeur) { EcritPlace(barre, propriete, valeur); }},
          {Property::Y, nullptr,
           [](CChampSeparateur& barre, Property propriete, CValeur& valeur) { EcritPlace(barre, propriete, valeur); }},
          // A change of the edges that the bar is anchored to gathers the controls on either side again.
          {Property::Anchoring, nullptr,
           [](CChampSeparateur& barre, Property propriete, CValeur& valeur) {
             const uint16_t nAvant = barre.Ancrage().nDrapeaux & ox::kAnchorEdgeMask;
             CChampWin32::ProprietesClasse().Ecrit(barre, propriete, valeur);
             if ((barre.Ancrage().nDrapeaux & ox::kAnchorEdgeMask) != nAvant) barre.Rattache();
           }},
      });
  return table;
}

void CChampSeparateur::EcritPlace(CChampSeparateur& barre, Property propriete, CValeur& valeur) {
  if (!barre.hGetHwnd() || !barre.pclGetFenetreMere() || barre.bMiseAJourRetenue()) {
    CChampWin32::ProprietesClasse().Ecrit(barre, propriete, valeur);
    return;
  }
  const bool bX = propriete == Property::X;
  const int32_t n = barre.nValeurEnLongueurEchelle(valeur) - (bX ? barre.nGetBordureX() : barre.nGetBordureY());
  ox::ControlGeometry& g = barre.Geometrie();
  // Across its axis the bar keeps no displacement: its base of anchoring moves with it, as any control's does.
  if (bX != barre.bVertical()) (bX ? g.ptReferenceHautGauche.x : g.ptReferenceHautGauche.y) += n - (bX ? g.nX : g.nY);
  barre.SetPosition(bX ? n : g.nX, bX ? g.nY : n, true, false);
}

CCadre* CChampSeparateur::pclCadreImage() const {
  CElementStyle* pclStyle = pclGetStyle();
  return pclStyle && pclStyle->cadre().nGenre == ox::kFrameImage ? &pclStyle->cadre() : nullptr;
}

void CChampSeparateur::Rattache() {
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!hGetHwnd() || bMiseAJourRetenue() || !pclConteneur) return;
  // Everything starts again from where it stands: the controls and the window take their current places and sizes
  // as the base of anchoring, and the bar's own move is forgotten.
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* c = pclConteneur->pclGetChamp(i);
    if (!c) continue;
    const ox::ControlGeometry& g = c->Geometrie();
    c->SetReferencePosition(g.nX, g.nY, 0);
    c->SetReferenceTaille(g.nLargeur, g.nHauteur, 0);
  }
  if (CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire())
    pclProprietaire->SetReferenceTaille(pclProprietaire->Geometrie().nLargeurClient,
                                        pclProprietaire->Geometrie().nHauteurClient, 0);
  m_nDeplacement = 0;
  Detache();
  CollecteControles(ox::kSplitterSideBefore);
  CollecteControles(ox::kSplitterSideAfter);
}

void CChampSeparateur::ChangeEchelle(const stEchelle& changement) {
  AdapteValeurDpi(m_nDeplacement, changement);
  // The computed limits are worked out again before each use: rescaled as they stand, with nothing to remember.
  const auto echelonne = [&](int32_t n) {
    return MulDiv(n, changement.nMultiplicateur1 * changement.nMultiplicateur2,
                  changement.nDiviseur1 * changement.nDiviseur2);
  };
  m_plage.RestaureBornes(echelonne(m_plage.Minimum()), echelonne(m_plage.Maximum()));
  AdapteValeurDpi(m_nRestaureX, changement);
  AdapteValeurDpi(m_nRestaureY, changement);
  if (m_nMinimumFixe != -1) AdapteValeurDpi(m_nMinimumFixe, changement);
  if (m_nMaximumFixe != -1) AdapteValeurDpi(m_nMaximumFixe, changement);
  CChampWin32::ChangeEchelle(changement);
}

// ---- Moving

void CChampSeparateur::SetPosition(int32_t x, int32_t y, bool bMaintenant, bool bForce) {
  const HWND hWnd = hGetHwnd();
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (!pclFenetre || bMiseAJourRetenue() || !hWnd) {
    CChamp::SetPosition(x, y);
    return;
  }
  ox::ControlGeometry& g = Geometrie();
  if (x == g.nX && y == g.nY && !bForce) return;
  // The change is measured from where the native window stands, in its parent's coordinates.
  POINT actuelle{};
  GetPositionFenetre(actuelle);
  POINT cible{x, y};
  GetOrigineConteneurs(cible);
  {
    // The bar and the controls that follow it reach their places first; what they uncover and cover is redrawn
    // once, when the scope closes.
    CListeMajDifferee maj;
    if (bDansHoteFenetreInterne()) {
      // A host that paints its controls places the bar itself.
      CChamp::SetPosition(x, y);
    } else {
      NotifieDeplacement(cible.x - actuelle.x, cible.y - actuelle.y, &maj, 1);
      g.nX = x;
      g.nY = y;
      // The bits of the old place are not copied: the bar is redrawn where it lands.
      SetWindowPos(hWnd, nullptr, cible.x, cible.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS);
      if (!Hierarchie().pclProprietaire) RecalculeChevauchementsPropres();
      if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->ChampPlaceChange(*this);
      if (ox::Anchoring* pclAncrage = pclGetAncrage(); pclAncrage && pclAncrage->pclObservateur)
        pclAncrage->pclObservateur->ChampDeplace(*this);
      Rafraichit(0);
    }
    DeplaceControles(maj);
    maj.Execute();
  }
  // TODO(windows): a container whose drawing surface asks for it is redrawn after the move, and a window whose
  // flag asks for it, holding the bar directly, is redrawn with its children and frame
  // (RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME).
  if (bMaintenant)
    if (const HWND hFenetre = pclFenetre->hGetHwnd()) UpdateWindow(hFenetre);
}

// ---- Remembered position

int32_t CChampSeparateur::nChecksum() {
  const ox::ControlGeometry& g = Geometrie();
  const uint64_t nId = nGetIdentifiant();
  // A sum that wraps, as it always has: in unsigned arithmetic.
  uint32_t s = (uint32_t(g.nHauteur96) * 660u + uint32_t(m_lstApres.size()) * 100u + uint32_t(g.nY96) * 160u +
                uint32_t(m_lstAvant.size())) *
               200u;
  s += m_nOrientation == 1 ? 46453u : 0u;
  s += uint32_t(Ancrage().nDrapeaux) * 333u;
  s += uint32_t(nId >> 32);
  s += uint32_t(g.nLargeur96) * 700u;
  s += uint32_t(g.nX96);
  s += uint32_t(nId);
  return int32_t(s);
}

void CChampSeparateur::SauvePosition(uint32_t nDrapeaux) {
  if (!m_bMemorise || !pclGetFenetreMere() || !hGetHwnd() || (nDrapeaux & kSansSauvegarde)) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  wchar_t szTexte[64];
  swprintf(szTexte, 64, L"%llX", static_cast<unsigned long long>(nGetIdentifiant()));
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingIdentifier, szTexte);
  swprintf(szTexte, 64, L"%d", nChecksum());
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingChecksum, szTexte);
  SauveParametreEntier(sCle.pszOuVide(), kNomDeplacement, m_nDeplacement);
  swprintf(szTexte, 64, L"%d,%d,%d", Geometrie().nX, Geometrie().nY, nDpiDepuis96(96));
  SauveParametreTexte(sCle.pszOuVide(), kNomPosition, szTexte);
}

bool CChampSeparateur::bChargePosition() {
  if (!m_bMemorise || !pclGetFenetreMere() || !hGetHwnd() || m_bRestaure) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  wchar_t szAttendu[64];
  swprintf(szAttendu, 64, L"%llX", static_cast<unsigned long long>(nGetIdentifiant()));
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingIdentifier, sTexte) ||
      wcscmp(sTexte.pszOuVide(), szAttendu) != 0)
    return false;
  swprintf(szAttendu, 64, L"%d", nChecksum());
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingChecksum, sTexte) ||
      wcscmp(sTexte.pszOuVide(), szAttendu) != 0)
    return false;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kNomPosition, sTexte)) return false;
  // "x,y" or "x,y,dpi": both first parts present and not empty.
  const wchar_t* psz = sTexte.pszOuVide();
  const wchar_t* pszVirgule = wcschr(psz, L',');
  if (!pszVirgule || pszVirgule == psz || !pszVirgule[1] || pszVirgule[1] == L',') return false;
  const int32_t x = static_cast<int32_t>(wcstol(psz, nullptr, 10));
  const int32_t y = static_cast<int32_t>(wcstol(pszVirgule + 1, nullptr, 10));
  const int32_t nDpiCourant = nDpiDepuis96(96);
  int32_t nDpi = nDpiCourant;
  if (const wchar_t* pszTroisieme = wcschr(pszVirgule + 1, L',')) {
    const int32_t n = static_cast<int32_t>(wcstol(pszTroisieme + 1, nullptr, 10));
    if (n > kDpiMinimal) nDpi = n;
  }
  m_bRestaure = true;
  m_nRestaureX = MulDiv(x, nDpiCourant, nDpi);
  m_nRestaureY = MulDiv(y, nDpiCourant, nDpi);
  m_nRestaureDeplacement = nChargeParametreEntier(sCle.pszOuVide(), kNomDeplacement, 0);
  return true;
}

void CChampSeparateur::AppliquePosition() {
  if (!m_bRestaure && (!m_bMemorise || !bChargePosition())) return;
  if (m_bApplique) return;
  m_bApplique = true;
  // The neighbours are all laid out now: the limits are those of the open window.
  CalculeLimites(0);
  const int32_t t = bVertical() ? m_nRestaureX : m_nRestaureY;
  // A neighbour that lies in the way takes its own remembered place first.
  if (t > m_plage.Maximum()) {
    if (auto* pclVoisinApres = static_cast<CChampSeparateur*>(pclVoisin(ox::kSplitterSideAfter));
        pclVoisinApres && pclVoisinApres->bMemorisePosition())
      pclVoisinApres->AppliquePosition();
    m_plage.RestaureBornes(m_plage.Minimum(), nPositionMax(0));
  } else if (t < m_plage.Minimum()) {
    if (auto* pclVoisinAvant = static_cast<CChampSeparateur*>(pclVoisin(ox::kSplitterSideBefore));
        pclVoisinAvant && pclVoisinAvant->bMemorisePosition())
      pclVoisinAvant->AppliquePosition();
    m_plage.RestaureBornes(nPositionMin(0), m_plage.Maximum());
  }
  const ox::ControlGeometry& g = Geometrie();
  const int32_t xAvant = g.nX, yAvant = g.nY;
  const int32_t p = m_plage.Borne(t);
  SetPosition(bVertical() ? p : g.nX, bVertical() ? g.nY : p, false, false);
  if (m_nRestaureDeplacement != 0 && m_nRestaureDeplacement != m_nDeplacement)
    SetPosition(xAvant, yAvant, false, false);
  m_bApplique = false;
}

bool CChampSeparateur::bRestaureValeur() {
  // The window lays its controls out to its opening size after this: the remembered place is applied once that
  // is done, from the message queue.
  if (!bChargePosition()) return false;
  if (const HWND hWnd = hGetHwnd()) PostMessageW(hWnd, ox::kMessageSplitterApply, 0, 0);
  return true;
}

// ---- Description record

void CChampSeparateur::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(uint32_t(kVersionSeparateur));
  flux.EcritEntier(uint32_t(m_nOrientation));
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nMinimumFixe == -1 ? -1 : nDpiVers96(m_nMinimumFixe)));
  flux.EcritEntier(uint32_t(m_nMaximumFixe == -1 ? -1 : nDpiVers96(m_nMaximumFixe)));
  flux.EcritEntier(m_bMemorise ? 1u : 0u);
  flux.EcritChaineUTF8(m_sNomImage.psz(), true);
  m_paramImage.Ecrit(flux);
}

void CChampSeparateur::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const int32_t nPremier = ox::nLitMotSigne(flux);
  // An old record holds only the orientation.
  if (nPremier == 0 || nPremier == 1) {
    m_nOrientation = nPremier;
    return;
  }
  if (nPremier < kVersionMin) ox::ThrowVersionOutOfRange(true);
  if (nPremier > kVersionMax) ox::ThrowVersionOutOfRange(false);
  m_nOrientation = ox::nLitMotSigne(flux);
  if (nPremier < kVersionBloc) return;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (nPremier >= kVersionLimites) {
    const int32_t nMin = ox::nLitMotSigne(flux), nMax = ox::nLitMotSigne(flux);
    m_nMinimumFixe = nMin == -1 ? -1 : nDpiDepuis96(nMin);
    m_nMaximumFixe = nMax == -1 ? -1 : nDpiDepuis96(nMax);
  }
  if (nPremier >= kVersionMemorise) m_bMemorise = ox::nLitMot(flux) != 0;
  if (nPremier >= kVersionImage) {
    ox::LitTexte(flux, m_sNomImage);
    m_paramImage.Lit(flux);
  }
  bloc.Ferme();
}
