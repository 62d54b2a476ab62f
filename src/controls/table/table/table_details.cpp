// A table's row details: the expand button at the left of a row, the row that grows by the height of the internal
// window loaded below its cells (the table and the row number as its parameters), the events around it, the
// windows kept in step with the rows, and expansion by hovering.
#include "controls/table/table/table_details.h"

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <ox220obj/vm_object.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/container/internal_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_event_answer.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/value_list.h"
#include "draw/timers/timer.h"
#include "draw/transitions/transition_settings.h"
#include "draw/transitions/view_transition.h"
#include "ox220obj/database_manager.h"

namespace {
// The animation setting of a row's expansion or collapse, and its effect that leaves the direction to the move.
constexpr int32_t kSituationDetail = 32;
constexpr int32_t kEffectByDirection = 1000;
// A look is taken at most once in this time: a burst of toggles slides its first one only.
constexpr DWORD kIntervalleCaptures = 300;

// A detail window that runs under the pinned break headers shows only below them: its window region starts `nHaut`
// pixels down (none when it starts at its top).
void DecoupeSousEntetes(CChamp* pclFenetre, int32_t nHaut) {
  const HWND hWnd = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hWnd) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  const RECT voulue{0, std::max(nHaut, 0), fenetre.right - fenetre.left, fenetre.bottom - fenetre.top};
  RECT actuelle{};
  const bool bRegion = GetWindowRgnBox(hWnd, &actuelle) != ERROR;
  if (nHaut <= 0) {
    if (bRegion) SetWindowRgn(hWnd, nullptr, TRUE);
    return;
  }
  if (bRegion && EqualRect(&actuelle, &voulue)) return;
  // The window owns the region once it is set.
  if (HRGN hRegion = CreateRectRgnIndirect(&voulue); hRegion && !SetWindowRgn(hWnd, hRegion, TRUE))
    DeleteObject(hRegion);
}

// A collapsed detail near the end leaves room below the last row: the rows scroll back down so that the last row
// ends at the bottom edge again.
void RecaleFin(CChampTable& table) {
  const int64_t N = table.nGetNbLignes();
  if (!table.hGetHwnd() || N <= 0 || table.bEstEnHaut()) return;
  int32_t nDecalage = 0;
  const int64_t nPremiere = table.nPremiereLignePourDerniere(N - 1, nDecalage);
  if (nPremiere > table.m_nPremiereLigneVisible ||
      (nPremiere == table.m_nPremiereLigneVisible && nDecalage >= table.m_nDecalagePixels))
    return;
  table.DefileFin(true, false);
  table.ReplaceDetailsLignes();
}

// The table's data source on a row's record while the application's code for the row runs, put back on the record
// it was on afterwards: the code reads the row's record. Nothing for rows in memory.
class SourceSurLigne {
 public:
  SourceSurLigne(CChampTable& table, int64_t nLigne) {
    CLiaisonParcours& liaison = table.m_clLiaison;
    if (table.m_nModeContenu == ox::kListRowsInMemory || nLigne < 0 || !liaison.pclGetContexte()) return;
    const int32_t nNote = liaison.nSauvePositionCourante();
    if (nNote == -1) return;
    m_pclLiaison = &liaison;
    m_nNote = nNote;
    liaison.bPositionneSurLigne(nLigne);
  }
  SourceSurLigne(const SourceSurLigne&) = delete;
  SourceSurLigne& operator=(const SourceSurLigne&) = delete;
  ~SourceSurLigne() { Restaure(); }
  void Restaure() {
    if (m_pclLiaison && m_nNote != -1)
      m_pclLiaison->bEcritElement(std::exchange(m_nNote, -1), ox::kQfRestoreRelease, 0);
  }

 private:
  CLiaisonParcours* m_pclLiaison = nullptr;
  int32_t m_nNote = -1;
};

// The hover timer's tick: the table's hover step.
class RappelSurvolDetail : public IRappelMinuterie {
 public:
  explicit RappelSurvolDetail(CChampTable& table) : m_table(table) {}
  void AjouteReference() override { ++m_nReferences; }
  void Release() override {
    if (--m_nReferences == 0) delete this;
  }
  void SurMinuterie() override { m_table.SurTimerSurvol(); }

 private:
  virtual ~RappelSurvolDetail() = default;
  CChampTable& m_table;
  int32_t m_nReferences = 1;
};

ox::CFenetreDetailLigne* pclDetailDe(CChampTable& table, int64_t nLigne) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? table.pclGetLigne(nLigne) : nullptr;
  auto* pclAttributs = pclLigne ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
  return pclAttributs ? static_cast<ox::CFenetreDetailLigne*>(pclAttributs->pclDetail) : nullptr;
}
}  // namespace

// ---- The internal windows that a table hosts

namespace ox {

CChamp* pclCreeFenInterneHote(CChamp& table, const wchar_t* pszNom, uint32_t nOptions,
                              const CListeValeurs* pclParametres, CXError* pclErreur) {
  if (!table.hGetHwnd()) return nullptr;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) return nullptr;
  auto* pclFenetre = static_cast<CChampFenInterne*>(pclObjet);
  pclFenetre->SetOptions(pclFenetre->nGetOptions() | nOptions);
  pclFenetre->SetProprietaire(&table);
  pclFenetre->SetVisible(false, nullptr, nullptr);
  if (!pclFenetre->CreeFenetreSysteme(false, table.hGetHwnd(), nullptr)) {
    pclFenetre->nLibereReference();
    return nullptr;
  }
  CXError erreur;
  const ox::KeepAlive alive(table);
  const bool bCharge = pclFenetre->bChargeFenetre(pszNom, nullptr, pclParametres, &erreur);
  if (!bCharge || !pclFenetre->pclGetFenetreChargee() || alive.ObjectGone()) {
    if (pclErreur && !erreur.bVide()) pclErreur->Affecte(erreur);
    if (pclFenetre->hGetHwnd()) pclFenetre->DetruitFenetre();
    pclFenetre->nLibereReference();
    return nullptr;
  }
  return pclFenetre;
}

void LibereFenInterneHote(CChamp* pclFenetre) {
  if (!pclFenetre) return;
  if (const CChamp* pclHote = pclFenetre->Hierarchie().pclProprietaire)
    ox::ForgetWindowLeftByHost(*pclFenetre, *pclHote);
  if (auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclFenetre)) pclInterne->bLibereFenetre();
  if (pclFenetre->hGetHwnd()) pclFenetre->DetruitFenetre();
  pclFenetre->nLibereReference();
}

void SuitFenetreFenInternesHote(const CChamp& hote, CChamp* pclFenetre, const std::vector<CChamp*>& fenetres) {
  const ox::ReferenceSnapshot<CChamp> tenues(fenetres);
  CConteneurChamps* pclConteneur = pclFenetre ? hote.Hierarchie().pclConteneur : nullptr;
  for (CChamp* pclHebergee : fenetres)
    if (pclHebergee->pclGetChampFenetreMere() != pclFenetre)
      ox::SuitFenetreHote(*pclHebergee, pclFenetre, pclConteneur);
}

int32_t nHauteurFenInterneHote(CChamp* pclFenetre) {
  auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclFenetre);
  if (!pclInterne) return 0;
  const int32_t h96 = pclInterne->EtatFenetre().nHauteurVirtuelle96;
  return h96 > 0 ? pclInterne->nDpiDepuis96(h96) : 0;
}

void PlaceFenInterneHote(CChamp* pclFenetre, const RECT& rect) {
  if (!pclFenetre) return;
  const int32_t w = std::max<int32_t>(rect.right - rect.left, 0);
  const int32_t h = std::max<int32_t>(rect.bottom - rect.top, 0);
  pclFenetre->SetTaille(w, h);
  pclFenetre->SetPosition(rect.left, rect.top);
  // The control lies in the table's window, whose client coordinates are the table's own.
  if (const HWND hWnd = pclFenetre->hGetHwnd())
    SetWindowPos(hWnd, nullptr, rect.left, rect.top, w, h, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void AfficheFenInterneHote(CChamp* pclFenetre, bool bVisible) {
  if (!pclFenetre) return;
  pclFenetre->SetVisible(bVisible, nullptr, nullptr);
  if (const HWND hWnd = pclFenetre->hGetHwnd(); hWnd && (IsWindowVisible(hWnd) != 0) != bVisible)
    ShowWindow(hWnd, bVisible ? SW_SHOWNA : SW_HIDE);
}

void ChangeEchelleFenInterneHote(CChamp* pclFenetre, const stEchelle& changement, bool bParFenetre) {
  auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclFenetre);
  if (!pclInterne) return;
  const ox::KeepAlive alive(*pclInterne);
  pclInterne->ChangeEchelle(changement);
  ox::ReferenceSnapshot<CChamp> enfants;
  pclInterne->Conteneur().CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    if (!alive.Continue()) return;
    // The hosted window's controls are listed by the table's window: a change of the whole window reaches them
    // from there, and only the table's own zoom from here.
    if (bParFenetre && pclEnfant->pclGetChampFenetreMere()) continue;
    pclEnfant->ChangeEchelle(changement);
  }
  if (alive.Continue()) pclInterne->Conteneur().MetAJourStylesDescendants();
}

void SetModeFenInterneHote(CChamp* pclFenetre, int32_t nMode) {
  auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclFenetre);
  if (!pclInterne || pclInterne->nGetModeAffichage() == nMode) return;
  pclInterne->SetModeAffichage(nMode);
  pclInterne->Invalide(nullptr, 0);
}

void CFenetreDetailLigne::Libere() {
  LibereFenInterneHote(std::exchange(m_pclFenetre, nullptr));
  delete this;
}

}  // namespace ox

// ---- When a row offers a detail

bool CChampTable::bDetailLigneActif() {
  return nGetType() == ox::kTableType && !m_bTransposee && !m_sFenetreDetailLigne.bVide();
}

bool CChampTable::bLignePeutAvoirDetail(int64_t nLigne) {
  if (!bDetailLigneActif()) return false;
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (!pclLigne || !pclLigne->pObjet) return true;
  CChaine sNom;
  if (!static_cast<CAttributsLigne*>(pclLigne->pObjet)->bGetNomDetail(&sNom)) return true;
  return !ox::bNomsEgaux(sNom.psz(), ox::kRowWithoutDetail);
}

CChamp* CChampTable::pclGetFenetreDetail(int64_t nLigne) {
  ox::CFenetreDetailLigne* pclDetail = pclDetailDe(*this, nLigne);
  return pclDetail ? pclDetail->pclGetFenetre() : nullptr;
}

int32_t CChampTable::nGetHauteurDetail(int64_t nLigne) {
  CChamp* pclFenetre = pclGetFenetreDetail(nLigne);
  return pclFenetre ? std::max(pclFenetre->Geometrie().nHauteur, 0) : 0;
}

int32_t CChampTable::nGetHauteurDetailDeployee(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignes() || !(nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded)) return 0;
  return nGetHauteurDetail(nLigne);
}

int64_t CChampTable::nGetLigneDeFenetreDetail(CChamp* pclFenetre) {
  if (!pclFenetre || !m_pclDetails->bDetailDeplie) return -1;
  const int64_t n = nGetNbLignes();
  for (int64_t i = 0; i < n; ++i)
    if ((nGetDrapeauxLigne(i) & ox::kRowDetailExpanded) && pclGetFenetreDetail(i) == pclFenetre) return i;
  return -1;
}

CChampTable* CChampTable::pclGetTableEnDeploiement() { return m_pclDetails->bEvenementEnCours ? this : nullptr; }

int64_t CChampTable::nGetLigneEvenementDetail() const { return m_pclDetails->nLigneEvenement; }

// ---- Geometry

RECT CChampTable::rcGetPartieNormale(int64_t nLigne) {
  RECT r{};
  // A row that the bottom edge cuts is shown too: its button can be pressed.
  if (!bLigneVisible(nLigne) && !bLigneVisibleEntiere(nLigne, 0)) return r;
  RectangleLigne(nLigne, r);
  r.bottom = r.top + std::max(0, static_cast<int32_t>(r.bottom - r.top) - nGetHauteurDetailDeployee(nLigne));
  return r;
}

RECT CChampTable::rcGetBoutonDetail(const RECT& ligne) {
  // The button takes the size of the tree tables' expand mark: the first tree image at the table's DPI.
  const ox::ImageSigneTable& image = ImageArbre(0);
  const int32_t nLargeur = image.nLargeur, nHauteur = image.nHauteur;
  const int32_t nHaut = nDpiDepuis96(ox::kDetailButtonTop96);
  RECT b{ligne.left + nDpiDepuis96(ox::kDetailButtonLeft96), ligne.top + nHaut, 0, 0};
  const int32_t h = ligne.bottom - ligne.top;
  if (h > nHauteur + 2 * nHaut) b.top = ligne.top + (h - nHauteur) / 2;
  b.right = b.left + nLargeur;
  b.bottom = b.top + nHauteur;
  return b;
}

RECT CChampTable::rcGetZoneDetail(int64_t nLigne) {
  RECT d{};
  RECT r{};
  RectangleLigne(nLigne, r);
  // A row partly in view shows its detail too: one scrolled by pixels past the top, one cut by the bottom edge, one
  // taller than the table.
  RECT client{};
  GetRectClient(client);
  if (IsRectEmpty(&r) || r.bottom <= 0 || r.top >= client.bottom - client.top) return d;
  const int32_t nNormale = std::max(0, static_cast<int32_t>(r.bottom - r.top) - nGetHauteurDetailDeployee(nLigne));
  d = RECT{r.left + nDpiDepuis96(m_nRetraitDetailLigne) + ox::nLargeurSelecteur(*this), r.top + nNormale, r.right,
           r.bottom};
  return d;
}

bool CChampTable::bSurBoutonDetail(int32_t x, int32_t y, int64_t* pnLigne) {
  if (pnLigne) *pnLigne = -1;
  if (!bDetailLigneActif()) return false;
  const int64_t nLigne = nGetLigneListeEnPoint(x, y);
  if (nLigne < 0 || !bLignePeutAvoirDetail(nLigne)) return false;
  if (nGetDrapeauxLigne(nLigne) & (ox::kRowHiddenInGroup | ox::kRowGroupHeader)) return false;
  RECT r = rcGetPartieNormale(nLigne);
  // The button is drawn in the row's cells, between its break zones: a press in a header (on its collapse box) or a
  // footer is not the button's.
  if (bRupturesActives()) {
    RECT zones{};
    r.top += GetRectEntetesLigne(nLigne, ox::kBreakGapWhole, zones);
    r.bottom -= GetRectPiedsLigne(nLigne, zones);
  }
  r.left += ox::nLargeurSelecteur(*this);
  const RECT b = rcGetBoutonDetail(r);
  // From the row's left edge to the button's right edge, and as far again as the button stands from that edge.
  const RECT zone{r.left, r.top, std::min<LONG>(labs(b.left - r.left) + b.right, r.right), r.bottom};
  if (!PtInRect(&zone, POINT{x, y})) return false;
  if (pnLigne) *pnLigne = nLigne;
  return true;
}

// ---- Expanding and collapsing

void CChampTable::BasculeDetailLigne(int64_t nLigne) {
  const ox::KeepAlive alive(*this);
  if (!bLignePeutAvoirDetail(nLigne)) return;
  const bool bAnime = bPrepareAnimationDetail(nLigne);
  const int32_t nAvant = nHauteurLigne(nLigne);
  const bool bDeplie = !(nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded);
  CXError erreur;
  DeplieDetailLigne(nLigne, bDeplie, &erreur);
  if (!alive.Continue()) return;
  if (bDeplie && (nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded) && !bLigneVisible(nLigne)) {
    // The expanded row is brought into view whole, with the first row shown from its top: a row that the bottom edge
    // cuts counts among the shown rows but is not whole, and its detail would have no place to show.
    const int32_t nOptionA = std::exchange(m_nOptionA, 0);
    m_nDecalagePixels = 0;
    AfficheLigne(nLigne);
    m_nOptionA = nOptionA;
    ReplaceDetailsLignes();
  }
  if (bAnime) JoueAnimationDetail(nHauteurLigne(nLigne) - nAvant);
  if (!alive.Continue()) return;
  if (!bDeplie) RecaleFin(*this);
  if (!erreur.bVide()) RemonteErreur(erreur);
}

bool CChampTable::bPrepareAnimationDetail(int64_t nLigne) {
  if (!hGetHwnd() || m_bTransposee || !bAnimationJouable(kSituationDetail)) return false;
  // The rows below the row's cells, down to the table's bottom; nothing for a row out of view.
  const RECT normale = rcGetPartieNormale(nLigne);
  if (IsRectEmpty(&normale)) return false;
  RECT client{};
  GetRectClient(client);
  const RECT rect{client.left, normale.bottom, client.right, client.bottom};
  if (IsRectEmpty(&rect)) return false;
  const DWORD nMaintenant = GetTickCount();
  uint32_t& nTop = m_pclDetails->nTopCapture;
  if (nTop != 0 && nMaintenant - nTop < kIntervalleCaptures) return false;
  if (!bCaptureAvantTransition(kSituationDetail, rect)) return false;
  nTop = nMaintenant != 0 ? nMaintenant : 1;
  return true;
}

void CChampTable::JoueAnimationDetail(int32_t nDifference) {
  if (!bCaptureEnCours()) return;
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(kSituationDetail, &nDuree);
  // The rows below go down by the height that the row took, or up by the height that it gave back.
  if (nEffet == kEffectByDirection) nEffet = nDifference > 0 ? ox::kTransitionPushDown : ox::kTransitionPushUp;
  RECT client{};
  GetRectClient(client);
  const int64_t nBande =
      std::min<int64_t>(nDifference < 0 ? -int64_t{nDifference} : nDifference, client.bottom - client.top);
  if (nEffet == ox::kTransitionNone || nBande <= 0) {
    AnnuleCaptureTransition();
    return;
  }
  JoueGlissementLignes(kSituationDetail, nEffet, nDuree, nBande, false);
}

void CChampTable::DeplieDetailLigne(int64_t nLigne, bool bDeplie, CXError* pclErreur) {
  if (!bLignePeutAvoirDetail(nLigne)) return;
  // A row without its record yet is collapsed: its record is made with its detail's attributes.
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if ((pclLigne && (pclLigne->nDrapeaux & ox::kRowDetailExpanded) != 0) == bDeplie) return;
  const ox::KeepAlive alive(*this);
  const int32_t nAvant = nHauteurLigne(nLigne);
  if (bDeplie) {
    CChamp* pclDonnee = nullptr;
    if (!bAvantDeploiement(nLigne, pclDonnee) || !alive.Continue()) return;
    if (!pclDonnee) {
      CChamp* pclFenetre = pclCreeFenetreDetail(nLigne, nullptr, nullptr, pclErreur);
      if (!pclFenetre || !alive.Continue()) return;
      CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne);
      if (!pclAttributs) {
        ox::LibereFenInterneHote(pclFenetre);
        return;
      }
      if (pclAttributs->pclDetail) pclAttributs->pclDetail->Libere();
      pclAttributs->pclDetail = new ox::CFenetreDetailLigne(pclFenetre);
    }
  } else {
    CAttributsLigne* pclAttributs = pclLigne->pObjet ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
    if (!pclAttributs || !pclAttributs->pclDetail) return;
    std::exchange(pclAttributs->pclDetail, nullptr)->Libere();
    if (!alive.Continue()) return;
  }
  pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return;
  if (bDeplie) {
    pclLigne->nDrapeaux |= ox::kRowDetailExpanded;
    m_pclDetails->bDetailDeplie = 1;
  } else {
    pclLigne->nDrapeaux &= ~ox::kRowDetailExpanded;
  }
  // The row's height takes the detail's: rows of different heights from now on.
  m_bHauteursVariables = 1;
  ApresChangementHauteurLigne(nLigne, 0, nHauteurLigne(nLigne) - nAvant);
  if (hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, TRUE);
  if (bDeplie) {
    ox::AfficheFenInterneHote(pclGetFenetreDetail(nLigne), true);
    return;
  }
  m_pclDetails->nLigneEvenement = nLigne;
  nEnvoieNotification(ox::kEventRowCollapsed);
  if (alive.ObjectGone()) return;
  m_pclDetails->nLigneEvenement = -1;
}

bool CChampTable::DeplieToutesLesLignes(bool bReplie) {
  const ox::KeepAlive alive(*this);
  for (int64_t i = 0; i < nGetNbLignes(); ++i) {
    if (!bLignePeutAvoirDetail(i)) continue;
    CXError erreur;
    DeplieDetailLigne(i, !bReplie, &erreur);
    if (!alive.Continue()) return false;
    if (!erreur.bVide()) {
      if (bReplie) RecaleFin(*this);
      RemonteErreur(erreur);
      return false;
    }
  }
  if (bReplie) RecaleFin(*this);
  return true;
}

bool CChampTable::bAvantDeploiement(int64_t nLigne, CChamp*& pclDonnee) {
  pclDonnee = nullptr;
  const ox::KeepAlive alive(*this);
  ox::EtatDetailsLignes& etat = *m_pclDetails;
  CChamp* pclAvant = pclGetFenetreDetail(nLigne);
  etat.bEvenementEnCours = 1;
  etat.nLigneEvenement = nLigne;
  etat.pclFenetreDonnee = nullptr;
  // The event's code reads the expanding row's cells.
  const int64_t nForcee = std::exchange(m_nLigneForcee, nLigne);
  bool bAccepte = true;
  {
    SourceSurLigne source(*this, nLigne);
    ox::ReponseEvenement reponse(*this);
    nEnvoieNotification(ox::kEventRowExpanding);
    bAccepte = reponse.bAccepte();
  }
  if (alive.ObjectGone()) return false;
  etat.bEvenementEnCours = 0;
  etat.nLigneEvenement = -1;
  m_nLigneForcee = nForcee;
  if (!alive.Continue() || !bAccepte) return false;
  CChamp* pclApres = pclGetFenetreDetail(nLigne);
  if (pclApres && pclApres != pclAvant) pclDonnee = pclApres;
  return true;
}

CChamp* CChampTable::pclCreeFenetreDetail(int64_t nLigne, const wchar_t* pszNom, const CListeValeurs* pclParametres,
                                          CXError* pclErreur) {
  CListeValeurs parametres;
  if (!pclParametres) {
    // The window's code receives the table as the virtual machine's object of its full name (the value takes its
    // own reference), then the row counted from 1.
    CValeur table;
    void* pclObjet = pclGetObjetVM();
    table.SetType6C(pclObjet);
    if (pclObjet) static_cast<IObjetVM*>(pclObjet)->nLibereReference();
    parametres.Ajoute(table);
    CValeur ligne;
    ligne.SetEntier64(nLigne + 1);
    parametres.Ajoute(ligne);
    pclParametres = &parametres;
  }
  CChaine sNom;
  if (pszNom && *pszNom) {
    sNom.Affecte(pszNom);
  } else {
    const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
    auto* pclAttributs = pclLigne ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
    if (!pclAttributs || !pclAttributs->bGetNomDetail(&sNom)) sNom.Affecte(m_sFenetreDetailLigne.pszOuVide());
  }
  const int64_t nLigneAvant = m_pclDetails->nLigneEvenement;
  m_pclDetails->nLigneEvenement = nLigne;
  const ox::KeepAlive alive(*this);
  CXError erreur;
  CChamp* pclFenetre = nullptr;
  {
    SourceSurLigne source(*this, nLigne);
    pclFenetre = ox::pclCreeFenInterneHote(*this, sNom.pszOuVide(), ox::kDetailWindowOptions, pclParametres, &erreur);
  }
  if (alive.ObjectGone()) return nullptr;
  m_pclDetails->nLigneEvenement = nLigneAvant;
  if (!pclFenetre) {
    if (pclErreur) {
      pclErreur->Affecte(erreur);
      if (erreur.bVide() || int32_t(erreur.nCodeDefinition) == static_cast<int32_t>(ox::kErrorLoadWindowNotFound))
        CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorDetailWindowMissing, sNom.pszOuVide());
    }
    return nullptr;
  }
  // The program reaches a row's detail by the name of the window it shows: "Orders[2].IW_Detail".
  pclFenetre->SetNom(sNom.pszOuVide());
  PlaceFenetreDetail(nLigne, *pclFenetre);
  ox::AfficheFenInterneHote(pclFenetre, true);
  return pclFenetre;
}

bool CChampTable::DefinitFenetreDetail(const wchar_t* pszNom, const CListeValeurs* pclParametres, CXError* pclErreur) {
  ox::EtatDetailsLignes& etat = *m_pclDetails;
  if (!etat.bEvenementEnCours || etat.nLigneEvenement < 0) return false;
  const int64_t nLigne = etat.nLigneEvenement;
  CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne);
  if (!pclAttributs) return false;
  if (IDetailLigne* pclAncien = std::exchange(pclAttributs->pclDetail, nullptr)) pclAncien->Libere();
  CChamp* pclFenetre = pclCreeFenetreDetail(nLigne, pszNom, pclParametres, pclErreur);
  if (!pclFenetre) return false;
  pclAttributs = pclCreeAttributsLigne(nLigne);
  if (!pclAttributs) {
    ox::LibereFenInterneHote(pclFenetre);
    return false;
  }
  pclAttributs->pclDetail = new ox::CFenetreDetailLigne(pclFenetre);
  return true;
}

bool CChampTable::SurClicDansDetail(CChamp* pclEnfant, CChamp* pclFenetre, const ox::MouseEvent& evenement) {
  const int64_t nLigne = nGetLigneDeFenetreDetail(pclFenetre);
  if (nLigne < 0 || bEstLigneSelectionnee(nLigne) || m_nModeSelection == 0 || !hGetHwnd()) return true;
  // The press is the row's, at its place in the table, on no column: the row becomes the current and selected one.
  POINT point{evenement.x, evenement.y};
  const HWND hSource = pclEnfant && pclEnfant->hGetHwnd() ? pclEnfant->hGetHwnd() : pclFenetre->hGetHwnd();
  if (hSource) MapWindowPoints(hSource, hGetHwnd(), &point, 1);
  ox::MouseEvent clic = evenement;
  clic.x = point.x;
  clic.y = point.y;
  bClicCellule(nLigne, -1, clic);
  return false;
}

// ---- Keeping the windows in step

void CChampTable::PlaceFenetreDetail(int64_t nLigne, CChamp& fenetre) {
  RECT r{};
  RectangleLigne(nLigne, r);
  const int32_t nNormale = std::max(0, static_cast<int32_t>(r.bottom - r.top) - nGetHauteurDetailDeployee(nLigne));
  const int32_t x = r.left + nDpiDepuis96(m_nRetraitDetailLigne) + ox::nLargeurSelecteur(*this);
  // A detail that the user sized by its row's border keeps that height; else its hosted window's own.
  const ox::CFenetreDetailLigne* pclDetail = pclDetailDe(*this, nLigne);
  const int32_t nGlissee96 = pclDetail ? pclDetail->nGetHauteurGlissee96() : 0;
  const int32_t h = nGlissee96 > 0 ? nDpiDepuis96(nGlissee96) : ox::nHauteurFenInterneHote(&fenetre);
  const int32_t y = r.top + nNormale;
  ox::PlaceFenInterneHote(&fenetre,
                          RECT{x, y, std::max<int32_t>(r.right, x), y + (h > 0 ? h : fenetre.Geometrie().nHauteur)});
}

int32_t CChampTable::nSuitDetailHauteurLigne(int64_t nLigne, int32_t nHauteur, int32_t nCellules) {
  // A detail closed up to nothing stays open: it takes a height again.
  const int32_t nDetail = nGetHauteurDetailDeployee(nLigne);
  const bool bOuvert = nLigne >= 0 && nLigne < nGetNbLignes() && (nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded);
  ox::CFenetreDetailLigne* pclDetail = bOuvert && bDetailLigneActif() ? pclDetailDe(*this, nLigne) : nullptr;
  if (!pclDetail || !pclDetail->pclGetFenetre()) return nHauteur;
  CChamp& fenetre = *pclDetail->pclGetFenetre();
  // The row's own cells keep their height and its detail takes the pointer's move; a row dragged above its cells'
  // bottom has its detail closed up to nothing and its cells shrink.
  if (nCellules < 0) nCellules = nGetHauteurLigneTotale(nLigne, ox::kTableRowHeightCells);
  const int32_t nNouvelle = std::max(nHauteur - nCellules, 0);
  if (nNouvelle != nDetail) {
    pclDetail->SetHauteurGlissee96(std::max(nDpiVers96(nNouvelle), 1));
    const HWND hWnd = hGetHwnd();
    // The detail's control is sized without drawing: the table draws once, with its rows laid out again.
    if (hWnd) SendMessageW(hWnd, WM_SETREDRAW, FALSE, 0);
    RECT r{fenetre.Geometrie().nX, fenetre.Geometrie().nY, 0, 0};
    r.right = r.left + fenetre.Geometrie().nLargeur;
    r.bottom = r.top + nNouvelle;
    ox::PlaceFenInterneHote(&fenetre, r);
    if (hWnd) {
      SendMessageW(hWnd, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(hWnd, nullptr, TRUE);
    }
  }
  return nHauteur - nNouvelle;
}

void CChampTable::ReplaceDetailsLignes() {
  // The rows' copies of a column's control follow their cells as the detail windows follow their rows.
  PlaceFenetresInternesLignes();
  if (!hGetHwnd() || !m_pclDetails->bDetailDeplie) return;
  const int64_t n = nGetNbLignes();
  const int32_t nBasEntetes = bAEntetesFixes() ? nGetHauteurEntetesFixes() : 0;
  for (int64_t i = 0; i < n; ++i) {
    if (!(nGetDrapeauxLigne(i) & ox::kRowDetailExpanded)) continue;
    CChamp* pclFenetre = pclGetFenetreDetail(i);
    if (!pclFenetre) continue;
    const RECT d = rcGetZoneDetail(i);
    if (IsRectEmpty(&d)) {
      const RECT ailleurs{ox::kDetailOutOfView, ox::kDetailOutOfView,
                          ox::kDetailOutOfView + pclFenetre->Geometrie().nLargeur,
                          ox::kDetailOutOfView + pclFenetre->Geometrie().nHauteur};
      ox::PlaceFenInterneHote(pclFenetre, ailleurs);
      continue;
    }
    ox::PlaceFenInterneHote(pclFenetre, d);
    DecoupeSousEntetes(pclFenetre, nBasEntetes - d.top);
    // A row of a collapsed group keeps its detail window out of sight, even the group's first row that stays, and so
    // does a hidden row that keeps its groups' headers and footers.
    ox::AfficheFenInterneHote(pclFenetre, nHauteurLigne(i) > 0 && !bLigneDeGroupeReplie(i) &&
                                              !(nGetDrapeauxLigne(i) & ox::kRowHiddenInGroup));
  }
}

int32_t CChampTable::nExclutDetailsClip(CContexteDessin& contexte, int32_t nBasEntetes, int32_t nEtat) {
  // A picture of the table (a buffer, a look taken for a slide, a print) keeps its rows whole under the detail
  // windows: only the window's own device context leaves their areas to them.
  if (!hGetHwnd() || !m_pclDetails->bDetailDeplie || !contexte.hDC || GetObjectType(contexte.hDC) == OBJ_MEMDC)
    return nEtat;
  const int64_t n = nGetNbLignes();
  const int64_t nFin = std::min<int64_t>(n, m_nPremiereLigneVisible + m_nNbLignesAffichees + 1);
  for (int64_t i = std::max<int64_t>(m_nPremiereLigneVisible, 0); i < nFin; ++i) {
    if (!(nGetDrapeauxLigne(i) & ox::kRowDetailExpanded)) continue;
    CChamp* pclFenetre = pclGetFenetreDetail(i);
    if (!pclFenetre || !pclFenetre->hGetHwnd() || !IsWindowVisible(pclFenetre->hGetHwnd())) continue;
    RECT d = rcGetZoneDetail(i);
    d.top = std::max<LONG>(d.top, nBasEntetes);
    if (IsRectEmpty(&d)) continue;
    if (nEtat == 0)
      nEtat = contexte.nExclutRect(d, 0);
    else
      contexte.ExclutRect(d);
  }
  return nEtat;
}

void CChampTable::ApresDefilement() {
  CChampListe::ApresDefilement();
  ArreteAnimationInsertion();
  const ox::KeepAlive alive(*this);
  ApresDefilementElemSuppl();
  if (!alive.Continue()) return;
  ReplaceDetailsLignes();
  RafraichitPlageAffichee();
}

void CChampTable::RafraichitPlageAffichee() {
  // The rows whose controls the scroll brought into view show the look that their cells' code gives them.
  if (!bLignesEnControles()) return;
  PasseAffichageLignes(0, nGetPremiereLignePreparee(), nGetFinLignesPreparees());
}

// ---- Hovering

void CChampTable::SurvolLigne(int64_t nLigne) {
  if (!bDetailLigneActif() || !m_bDeroulementSurvol) return;
  ox::EtatDetailsLignes& etat = *m_pclDetails;
  if (etat.nLigneSurvolee >= 0 && etat.nLigneSurvolee != nLigne && etat.nLigneSurvolee < nGetNbLignes() &&
      (nGetDrapeauxLigne(etat.nLigneSurvolee) & ox::kRowDetailExpanded)) {
    const int64_t nRepliee = std::exchange(etat.nLigneSurvolee, -1);
    if (etat.pclMinuterie) etat.pclMinuterie->Arrete();
    BasculeDetailLigne(nRepliee);
    return;
  }
  if (etat.pclMinuterie) etat.pclMinuterie->Arrete();
  etat.nLigneCandidate = -1;
  if (nLigne < 0 || (nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded) || !hGetHwnd()) return;
  int32_t nDelai = gpclContexteApplication ? gpclContexteApplication->nGetDelaiSurvol() : -1;
  if (nDelai == -1) nDelai = static_cast<int32_t>(GetDoubleClickTime());
  nDelai = std::clamp(nDelai, 0, ox::kDetailHoverDelayMax);
  etat.nLigneCandidate = nLigne;
  if (!etat.pclMinuterie) {
    etat.pclMinuterie = new CMinuterie;
    etat.pclMinuterie->SetRappel(new RappelSurvolDetail(*this));
  }
  etat.pclMinuterie->hFenetre = hGetHwnd();
  etat.pclMinuterie->Demarre(static_cast<uint32_t>(std::max(nDelai, 1)));
}

void CChampTable::SurTimerSurvol() {
  ox::EtatDetailsLignes& etat = *m_pclDetails;
  if (etat.pclMinuterie) etat.pclMinuterie->Arrete();
  const int64_t nCandidate = etat.nLigneCandidate;
  if (nCandidate < 0 || nCandidate >= nGetNbLignes() || !hGetHwnd()) return;
  POINT curseur{};
  GetCursorPos(&curseur);
  ScreenToClient(hGetHwnd(), &curseur);
  if (CChampListe::nGetLigneEnPoint(curseur.x, curseur.y) != nCandidate) return;
  if (nGetDrapeauxLigne(nCandidate) & ox::kRowDetailExpanded) return;
  const ox::KeepAlive alive(*this);
  BasculeDetailLigne(nCandidate);
  if (!alive.Continue()) return;
  if (nGetDrapeauxLigne(nCandidate) & ox::kRowDetailExpanded) etat.nLigneSurvolee = nCandidate;
  etat.nLigneCandidate = -1;
}

void CChampTable::SuitFenetreFenetresHebergees(CChamp* pclFenetre) {
  std::vector<CChamp*> fenetres;
  for (int64_t i = 0, n = m_pclDetails && m_pclDetails->bDetailDeplie ? nGetNbLignes() : 0; i < n; ++i)
    if (CChamp* pclDetail = (nGetDrapeauxLigne(i) & ox::kRowDetailExpanded) ? pclGetFenetreDetail(i) : nullptr)
      fenetres.push_back(pclDetail);
  for (CChamp* pclHebergee : {m_pclFenetreTirer, m_pclFenetreChargement, m_pclFenetreElemSuppl})
    if (pclHebergee) fenetres.push_back(pclHebergee);
  ox::SuitFenetreFenInternesHote(*this, pclFenetre, fenetres);
}

void CChampTable::DetruitDetailsLignes() {
  if (!m_pclDetails) return;
  if (CMinuterie* pclMinuterie = std::exchange(m_pclDetails->pclMinuterie, nullptr)) {
    pclMinuterie->Arrete();
    pclMinuterie->SetRappel(nullptr);
    delete pclMinuterie;
  }
}
