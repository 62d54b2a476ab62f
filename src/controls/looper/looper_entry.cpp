// The looper's values and entry: a control's value stored into its row, in-place entry on the caret row, the
// validation when the input leaves a control, focus moving across rows with Tab, and the live row that follows the
// caret.
#include <stdio.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "controls/looper/looper_support.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_repeated_controls.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"

namespace {
// The reasons of an entry that come from the mouse (2, 3) or from another source (9); the keyboard's is 6 and
// navigation's 1.
constexpr int32_t kRaisonSouris = 2;
constexpr int32_t kRaisonSourisDouble = 3;
constexpr int32_t kRaisonAutre = 9;
constexpr int32_t kRaisonClavier = 6;
// The input modes of the table: in the first two every row takes input; in direct input, a row with a control that
// takes it.
constexpr int32_t kModeSaisieLigne = 3;
constexpr int32_t kModeSaisieColonne = 4;
constexpr int32_t kModeSaisieDirecte = 5;
// The attribute kinds whose row values the row test applies before it looks: the state and the visibility.
constexpr int32_t kGenreEtat = 22;
constexpr int32_t kGenreVisible = 73;
// The attribute kinds that place a control in its row: its X and its Y.
constexpr int32_t kGenreX = 8;
constexpr int32_t kGenreY = 9;
// The kinds that the search for the control under a point of another row than the caret row reads from that row.
constexpr int32_t kGenresRecherche[] = {kGenreVisible, kGenreY, kGenreX};
// The control types that a row's entry counts as enterable.
constexpr int32_t kTypesSaisissables[] = {2, 5, 6, 7, 14};
constexpr int32_t kTypeImage = 8;
// How deep the search for the control under a point goes into nested template containers.
constexpr int32_t kNiveauxConteneurs = 16;
// The animation codes of a move of rows: none, and a plain slide.
constexpr int32_t kAnimationAucune = 0;
constexpr int32_t kAnimationTabulation = 1;
// The kind of a forward navigation that a plain Tab makes.
constexpr int32_t kTabulationSimple = 1;
// The flag of a focus arrival that keeps the focus on the looper itself.
constexpr uint32_t kArriveeGardeFocus = 0x2;

bool bRaisonSouris(int32_t nRaison) {
  return nRaison == kRaisonSouris || nRaison == kRaisonSourisDouble || nRaison == kRaisonAutre;
}
// The library's reason of a focus change for an entry's reason: the mouse's is a click, another source's a forced
// move, the keyboard's and navigation's a move through the controls.
int32_t nRaisonFocus(int32_t nRaison) {
  if (nRaison == kRaisonSouris || nRaison == kRaisonSourisDouble) return ox::kFocusReasonClick;
  if (nRaison == kRaisonAutre) return ox::kFocusReasonForced9;
  return ox::kFocusReasonNavigation;
}
bool bTypeSaisissable(CChamp& champ) {
  const int32_t nType = champ.nGetTypeChamp();
  return std::find(std::begin(kTypesSaisissables), std::end(kTypesSaisissables), nType) != std::end(kTypesSaisissables);
}
// The controls that a press on a row hands its click to: the enterable kinds and the push button, whose click runs
// in its own row.
bool bTypePrendClicLigne(CChamp& champ) {
  return bTypeSaisissable(champ) || champ.nGetTypeChamp() == ox::nIdType(ox::ControlType::Button);
}
}  // namespace

bool CChampZoneRepetee::bChampSaisissable(CChamp& champ, int32_t /*nDrapeau*/) {
  if (bTypeSaisissable(champ)) return true;
  // An image takes no input in a row: no image carries a setting that would make it take input.
  if (champ.nGetTypeChamp() == kTypeImage) return false;
  // Any other control takes input when it stands in the tab order.
  CChampStandard* pclStandard = champ.pclGetSupport();
  return pclStandard && pclStandard->Focus().bDansOrdreTab;
}

// ---- Values

int32_t CChampZoneRepetee::nGenreValeur(CChamp& champ) {
  // A toggle button keeps its checked state per row, in place of its value.
  return ox::bGardeSelection(&champ) ? ox::kLooperAlternativeValue : ox::kAttributeValue;
}

void CChampZoneRepetee::StockeValeurChamp(CChamp* pclChamp, int32_t nColonne, int64_t nLigne) {
  if (!pclChamp || !bIndiceColonneValide(nColonne) || nLigne < 0) return;
  if (nLigne >= nGetNbLignes() && !bEstLigneEnAjout(nLigne)) return;
  CValeur valeur;
  try {
    pclChamp->bGetProprieteParId(static_cast<Property>(nGenreValeur(*pclChamp)), valeur, nullptr);
  } catch (const CXError&) {
    return;
  }
  SetValeurCelluleZR(nColonne, nLigne, valeur);
}

CChampInterneZoneRepetee* CChampZoneRepetee::pclGetSupportDeCopie(CChamp* pclChamp) {
  // A copy, or a control inside one, stands in the container of a row's support control.
  for (CChamp* pclCourant = pclChamp; pclCourant && pclCourant != this;) {
    CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
    if (!pclConteneur) return nullptr;
    if (auto* pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(&pclConteneur->Proprietaire()))
      return pclSupport->CChampLigneZoneRepetee::pclGetZoneRepetee() == this ? pclSupport : nullptr;
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == pclCourant) return nullptr;
    pclCourant = pclProprietaire;
  }
  return nullptr;
}

bool CChampZoneRepetee::bDansZoneRupture(CChamp* pclChamp) {
  if (!pclChamp) return false;
  for (int32_t n = 0; n < nGetNbNiveauxRupture(); ++n)
    for (bool bEntete : {true, false})
      if (pclGetRupture(n)->Zone(bEntete).Conteneur().bContientDescendant(pclChamp)) return true;
  return false;
}

int64_t CChampZoneRepetee::nGetLigneEcrite(CChamp* pclChamp) {
  // A control of a break zone writes the row the table is about to make current, when it has one.
  if (m_nLigneEnAttente >= 0 && bDansZoneRupture(pclChamp)) return m_nLigneEnAttente;
  if (CChampInterneZoneRepetee* pclSupport = pclGetSupportDeCopie(pclChamp)) return pclSupport->nGetLigne();
  return m_nLigneCurseur;
}

bool CChampZoneRepetee::bCreeAttributSurPlace(CChamp* pclChamp) {
  if (!pclChamp || bAvecFenetresSupport()) return false;
  // A control whose window runs no application code keeps no value per row.
  if (!pclChamp->pclGetContexteExecution()) return false;
  // A table among the template controls that edits its own cells is not a row's value.
  auto* pclTable = dynamic_cast<CChampTable*>(pclChamp);
  return !(pclTable && pclTable != this && pclTable->m_bEnSaisie);
}

int32_t CChampZoneRepetee::nColonneValeurChamp(CChamp* pclChamp) {
  int32_t nColonne = -1;
  const int32_t nGenre = nGenreValeur(*pclChamp);
  if (!pclGetAttributDuChamp(pclChamp, nGenre, &nColonne) && bCreeAttributSurPlace(pclChamp))
    pclAjouteAttributChamp(pclGetModele(pclChamp), nGenre, nullptr, &nColonne);
  return nColonne;
}

void CChampZoneRepetee::ValeurChampModifiee(CChamp* pclChamp) {
  if (!pclChamp || m_bChargementLigne || m_nLigneCurseur < 0 || bEstLigneSaisie(m_nLigneCurseur)) return;
  if (m_bRemplissageEnCours) return;
  const int32_t nColonne = nColonneValeurChamp(pclChamp);
  if (nColonne < 0) return;
  const int64_t nLigne = nGetLigneEcrite(pclChamp);
  StockeValeurChamp(pclChamp, nColonne, nLigne);
  if (!bAvecFenetresSupport()) RedessineLigne(nLigne, 0);
}

void CChampZoneRepetee::ValeurChampSaisie(CChamp* pclChamp) {
  if (!pclChamp || m_bChargementLigne) return;
  // The looper's own scroll bars are no row's controls.
  if (pclChamp == pclGetBarreDefilement(ox::kScrollBarHorizontal) ||
      pclChamp == pclGetBarreDefilement(ox::kScrollBarVertical))
    return;
  const bool bAjout = bEstLigneSaisie(m_nLigneCurseur);
  const ox::KeepAlive alive(*this);
  if (bAjout && bLigneVide(m_nLigneCurseur)) {
    // The first change typed into the input row makes it a row, at its place: the input row moves down. A looper
    // that browses its source begins adding a record there instead, which the source takes when the row is left.
    // With windows per row, the input row's window, whose copy is typed into, becomes the new row's.
    const bool bParcours = m_nModeContenu == ox::kListRowsBound;
    const int32_t bAvant = std::exchange(m_bAjoutLigneSaisie, 1);
    const int64_t nNouvelle = bParcours ? nDebuteAjout() : AjouteLigne(L"");
    if (alive.HasNativeWindow() && nNouvelle >= 0 && bAvecFenetresSupport() && bAdopteSupportSaisie(nNouvelle))
      PlaceSupportSaisie();
    m_bAjoutLigneSaisie = bAvant;
    if (!alive.HasNativeWindow()) return;
    if (nNouvelle >= 0) SelectionneLigne(nNouvelle);
  }
  const int64_t nLigne = nGetLigneEcrite(pclChamp);
  const int32_t nColonne = nColonneValeurChamp(pclChamp);
  SetModifie(true);
  if (nColonne >= 0 && nLigne >= 0) StockeValeurChamp(pclChamp, nColonne, nLigne);
  nEnvoieNotification(ox::kEventModified);
  if (!alive.HasNativeWindow()) return;
  if (nLigne < 0 || nLigne != m_nLigneCurseur) return;
  // With windows per row, a click takes the input into a row's copy without an entry of the looper's: the row made
  // of the input row is brought into view all the same.
  const bool bCopieTapee = bAvecFenetresSupport() && pclGetSupportDeCopie(pclChamp);
  if (!m_bEnSaisie && !(bAjout && bCopieTapee)) return;
  // A row made of the input row shows, with the input row after it. Under breaks the new row may open a group
  // whose header pushes it down: it is brought back into view before the live row goes over it.
  if (bAjout) {
    RedessineLigne(nLigne, 0);
    RedessineLigne(nLigne + 1, 0);
    if (nGetNbNiveauxRupture() > 0) AfficheLigne(nLigne);
    if (!alive.Continue()) return;
    PositionneSupportDefaut(false);
    if (!alive.Continue() || !m_bEnSaisie) return;
  }
  // The row typed into is still the live row: the table keeps what depends on the cell in step (its search index,
  // its totals, the row's display event).
  if (nColonne >= 0) RafraichitLigne(nLigne, nColonne, 0);
}

// ---- In-place entry

bool CChampZoneRepetee::bLigneSaisissable(int64_t nLigne, int32_t nDrapeau) {
  if (m_nModeSelection == kModeSaisieLigne || m_nModeSelection == kModeSaisieColonne) return true;
  return m_nModeSelection == kModeSaisieDirecte && EtatAffichage().nEtat == 0 &&
         bLigneAChampSaisissable(nLigne, nDrapeau);
}

bool CChampZoneRepetee::bControleAccepteSaisie(int32_t nDrapeau) { return bLigneSaisissable(-1, nDrapeau); }

bool CChampZoneRepetee::bLigneSaisieVisible() {
  // A looper that browses its source shows one once it has a source, as its table does.
  if (m_nModeContenu == ox::kListRowsBound && !m_clLiaison.bEstLiee()) return false;
  return m_bLigneSaisie != 0 && bControleAccepteSaisie(1);
}

int64_t CChampZoneRepetee::nGetNbRepetitions() { return nGetNbLignesTotal(); }

bool CChampZoneRepetee::bAvecLigneAjout() { return bLigneSaisieVisible() && bTestSaisie(-1, 1); }

bool CChampZoneRepetee::bLigneEnCoursLectureSeule(int32_t nDrapeau) {
  return !bLigneSaisissable(m_nLigneCurseur, nDrapeau);
}

bool CChampZoneRepetee::bAttributsEtatLies() {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut && pclAttribut->pclGetChampLie() &&
        (pclAttribut->m_nProprieteLiee == kGenreEtat || pclAttribut->m_nProprieteLiee == kGenreVisible))
      return true;
  }
  return false;
}

bool CChampZoneRepetee::bAttributsPlaceLies() {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut && pclAttribut->pclGetChampLie() &&
        std::find(std::begin(kGenresRecherche), std::end(kGenresRecherche), pclAttribut->m_nProprieteLiee) !=
            std::end(kGenresRecherche))
      return true;
  }
  return false;
}

bool CChampZoneRepetee::bLigneAChampSaisissable(int64_t nLigne, int32_t nDrapeau) {
  const bool bValide = nLigne >= 0 && nLigne < nGetNbLignes();
  const bool bAttributsEtat = bValide && bAttributsEtatLies();
  if (bAttributsEtat) {
    ChargeLigne(nLigne, kGenreEtat);
    ChargeLigne(nLigne, kGenreVisible);
  }
  // With windows per row, a row shown with its own copies answers by them: each has its own state.
  CChampInterneZoneRepetee* pclSupport = nullptr;
  if (bValide && bAvecFenetresSupport())
    pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(pclGetSupportLigne(nLigne));
  // The controls inside the template containers count as the templates do.
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieDescendants(modeles);
  bool bTrouve = false;
  for (auto it = modeles.begin(); it != modeles.end() && !bTrouve; ++it) {
    CChamp* pclChamp = *it;
    if (pclChamp && pclSupport)
      if (CChamp* pclCopie = pclSupport->pclGetCopie(pclChamp)) pclChamp = pclCopie;
    if (pclChamp && pclChamp->EtatAffichage().nEtat == 0 && pclChamp->EtatAffichage().bVisible &&
        bChampSaisissable(*pclChamp, nDrapeau))
      bTrouve = true;
  }
  if (bAttributsEtat && m_nLigneCurseur >= 0) {
    ChargeLigne(m_nLigneCurseur, kGenreEtat);
    ChargeLigne(m_nLigneCurseur, kGenreVisible);
  }
  return bTrouve;
}

bool CChampZoneRepetee::bLigneVide(int64_t nLigne) {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (!pclAttribut || pclAttribut->m_nProprieteLiee != ox::kAttributeValue || !pclAttribut->pclGetChampLie() ||
        !bTypeSaisissable(*pclAttribut->pclGetChampLie()))
      continue;
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 0);
    if (!pclValeur) return true;
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(*pclValeur, porteur);
    if (pszTexte && *pszTexte) return false;
  }
  return true;
}

CChamp* CChampZoneRepetee::pclGetPremierChampSaisissable() {
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps(); ++i) {
    CChamp* pclChamp = m_clConteneurModeles.pclGetChampTrie(i);
    if (pclChamp && pclChamp->hGetHwnd() && pclChamp->bPeutPrendreFocus()) return pclChamp;
  }
  // None among the template controls themselves: the controls inside them, then the caret row's own copies in the
  // mode with windows per row.
  ox::ReferenceSnapshot<CChamp> tous;
  ListeChampsEtCopies(tous);
  for (CChamp* pclChamp : tous)
    if (pclChamp->hGetHwnd() && pclChamp->bPeutPrendreFocus()) return pclChamp;
  return nullptr;
}

void CChampZoneRepetee::ListeChampsEtCopies(ox::ReferenceSnapshot<CChamp>& champs) {
  m_clConteneurModeles.CopieDescendants(champs);
  if (!bAvecFenetresSupport() || m_nLigneCurseur < 0 || m_nLigneCurseur >= nGetNbLignes()) return;
  auto* pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(pclGetSupportLigne(m_nLigneCurseur));
  if (!pclSupport) return;
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps(); ++i)
    if (CChamp* pclModele = m_clConteneurModeles.pclGetChampTrie(i))
      if (CChamp* pclCopie = pclSupport->pclGetCopie(pclModele)) champs.Add(pclCopie);
}

CChamp* CChampZoneRepetee::pclGetDernierChampSaisissable() {
  for (int32_t i = m_clConteneurModeles.nGetNbChamps() - 1; i >= 0; --i) {
    CChamp* pclChamp = m_clConteneurModeles.pclGetChampTrie(i);
    if (pclChamp && pclChamp->hGetHwnd() && pclChamp->bPeutPrendreFocus()) return pclChamp;
  }
  return nullptr;
}

bool CChampZoneRepetee::bTestsEntree() {
  return m_nLigneCurseur < 0 ? bControleAccepteSaisie(0) : !bLigneEnCoursLectureSeule(0);
}

bool CChampZoneRepetee::bEntreSaisieClavier() {
  CChamp* pclChamp = pclGetPremierChampSaisissable();
  if (!pclChamp) return false;
  if (!m_bEnSaisie) return bActiveChamp(pclChamp, kRaisonClavier);
  // During entry the live row stands where it is: its first control takes the input back.
  PositionneSupportDefaut(false);
  return DonneFocusChamp(pclChamp, false);
}

bool CChampZoneRepetee::bPrendClic(CChamp& champ, int32_t /*nNiveau*/) {
  // The kinds that take input take their clicks themselves, the combo box among them whatever its mode: a combo
  // keeps no test of its own that would hand its clicks to the row.
  if (bTypeSaisissable(champ)) return true;
  CChampStandard* pclStandard = champ.pclGetSupport();
  return pclStandard && pclStandard->Focus().bDansOrdreTab;
}

bool CChampZoneRepetee::bTestSaisie(int64_t nLigne, int32_t nNiveau) {
  if (m_nModeSelection == kModeSaisieLigne || m_nModeSelection == kModeSaisieColonne) return true;
  if (m_nModeSelection != kModeSaisieDirecte) return false;
  const bool bValide = nLigne >= 0 && nLigne < nGetNbLignes();
  CChampInterneZoneRepetee* pclSupport = nullptr;
  if (bValide && bAvecFenetresSupport())
    pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(pclGetSupportLigne(nLigne));
  const bool bEtats = bValide && !pclSupport && bAttributsEtatLies();
  if (bEtats) {
    ChargeLigne(nLigne, kGenreEtat);
    ChargeLigne(nLigne, kGenreVisible);
  }
  bool bPrend = false;
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps() && !bPrend; ++i) {
    CChamp* pclChamp = m_clConteneurModeles.pclGetChamp(i);
    if (pclChamp && pclSupport)
      if (CChamp* pclCopie = pclSupport->pclGetCopie(pclChamp)) pclChamp = pclCopie;
    bPrend = pclChamp && pclChamp->EtatAffichage().nEtat == 0 && bPrendClic(*pclChamp, nNiveau);
  }
  if (bEtats && m_nLigneCurseur >= 0) {
    ChargeLigne(m_nLigneCurseur, kGenreEtat);
    ChargeLigne(m_nLigneCurseur, kGenreVisible);
  }
  return !bPrend;
}

bool CChampZoneRepetee::bLignePeutEtreSaisie(int64_t nLigne) {
  return EtatAffichage().nEtat == 0 && !bLigneSansChampSaisissable(nLigne) &&
         (m_nModeSelection == kModeSaisieLigne || m_nModeSelection == kModeSaisieColonne ||
          m_nModeSelection == kModeSaisieDirecte);
}

bool CChampZoneRepetee::bEntreSaisie(CChamp* pclChamp, int32_t nRaison) {
  const int32_t nNiveau = bRaisonSouris(nRaison) ? 2 : 3;
  if (!bTestSaisie(m_nLigneCurseur, nNiveau) && !bLignePeutEtreSaisie(m_nLigneCurseur)) return false;
  if (m_bEnSaisie) {
    // Entry goes on: the live row comes back over the caret row.
    PositionneSupportDefaut(false);
    return true;
  }
  if (!pclChamp) pclChamp = pclGetPremierChampSaisissable();
  if (!pclChamp) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> tenu(pclChamp);
  // The entry-start test, with both flags up: the row or the looper must take input.
  m_bEnSaisie = 1;
  m_tabEtatSaisie[ox::kTableEditSlotStarting] = 1;
  if (!bTestsEntree()) {
    m_bEnSaisie = 0;
    m_tabEtatSaisie[ox::kTableEditSlotStarting] = 0;
    return false;
  }
  // The row's entry event: its code may refuse the row, move the focus or close the window.
  const bool bAccepte = m_nLigneCurseur < 0 || bEvenementEntreeLigne();
  if (!alive.Continue()) return false;
  m_tabEtatSaisie[ox::kTableEditSlotStarting] = 0;
  if (bAccepte) {
    m_bEnSaisie = 0;
    return bActiveChamp(pclChamp, nRaison);
  }
  // Refused, or the code put the focus somewhere: the entry goes on in a control of the looper that the code
  // focused, else in the one that had the input; with neither, no entry.
  CChamp* pclFocus = nullptr;
  const HWND hFocus = GetFocus();
  if (hFocus && hFocus != hGetHwnd() && bAFocus())
    for (HWND h = hFocus; h && h != hGetHwnd() && !pclFocus; h = GetParent(h)) pclFocus = pclGetChampParHwnd(h);
  if (!pclFocus) pclFocus = m_pclChampEnSaisie;
  if (!pclFocus) {
    m_bEnSaisie = 0;
    return false;
  }
  SetChampFocusLigne(pclFocus);
  if (pclFocus->hGetHwnd() && GetFocus() != pclFocus->hGetHwnd()) {
    const int32_t bAvant = std::exchange(m_bFocusVersLigne, 1);
    pclFocus->DonneFocus(ox::kFocusReasonNavigation, nullptr);
    if (alive.Continue()) m_bFocusVersLigne = bAvant;
  }
  return false;
}

bool CChampZoneRepetee::bActiveChamp(CChamp* pclChamp, int32_t nRaison) {
  if (m_bActivationEnCours) return true;
  // While the caret row is being left, its exit code may not start an entry of its own.
  if (!pclChamp || m_bSortieLigneEnCours) return false;
  if (!bTestSaisie(m_nLigneCurseur, bRaisonSouris(nRaison) ? 2 : 3) && !bLignePeutEtreSaisie(m_nLigneCurseur))
    return false;
  m_bActivationEnCours = 1;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> tenu(pclChamp);
  bool bResultat = true;
  if (m_nLigneCurseur < 0 && nGetNbLignes() > 0) {
    SelectionneLigne(0);
    SetLigneCurseur(0, 0);
  }
  if (!alive.Continue()) return false;
  if (!m_bEnSaisie) {
    m_bEnSaisie = 1;
    PositionneSupportDefaut(true);
    // A control that went meanwhile (the reference held here is its last) takes no focus.
    if (tenu->nGetReferences() <= 1 || !pclChamp->hGetHwnd()) {
      bResultat = false;
    } else {
      SetChampFocusLigne(pclChamp);
      const int32_t bAvant = std::exchange(m_bFocusVersLigne, 1);
      const bool bDonne = pclChamp->DonneFocus(nRaisonFocus(nRaison), nullptr);
      if (!alive.Continue()) return false;
      m_bFocusVersLigne = bAvant;
      // The entry started: the table's input column follows the control that took the focus.
      if (bDonne) SuitColonneSaisie(pclChamp);
    }
  } else {
    // Entry goes on: the live row comes back over the caret row.
    PositionneSupportDefaut(false);
  }
  if (alive.Continue()) m_bActivationEnCours = 0;
  return bResultat;
}

bool CChampZoneRepetee::bQuitteChamp(int64_t nLigne, CChamp* pclChamp, CChamp* pclCible) {
  if (nLigne == m_nLigneCurseur && pclChamp == pclCible) return true;
  const ox::KeepAlive alive(*this);
  // The window knows the control that the input heads for while the checks run, and forgets it after them.
  CChamp* pclFenetre = nLigne >= 0 ? pclGetChampFenetreMere() : nullptr;
  if (pclFenetre) pclFenetre->SetChampFocusDemande(pclCible);
  bool bAccepte = bValideChampQuitte(pclChamp) && alive.Continue();
  // Another row, or none: the row that is left runs its exit event, and a bound row that is not written cell by
  // cell goes to its record.
  if (bAccepte && (nLigne != m_nLigneCurseur || nLigne < 0) && m_nLigneCurseur >= 0)
    bAccepte = bValideSortieLigne(nLigne, true) && alive.Continue();
  if (pclFenetre && alive.HasNativeWindow()) pclFenetre->SetChampFocusDemande(nullptr);
  return bAccepte;
}

bool CChampZoneRepetee::bValideChampQuitte(CChamp* pclChamp) {
  // A control that runs its own exit is being left already.
  if (!pclChamp || pclChamp->bSortieEnCours()) return true;
  // The control being left checks its input (a mandatory input, a mask, bounds): a failure keeps the input there.
  // A control that asks for no check is left as it is.
  if (pclChamp->hGetHwnd() && !m_bValidationChamp) {
    const ox::KeepAlive alive(*this);
    const ox::Reference<CChamp> tenu(pclChamp);
    m_bValidationChamp = 1;
    const bool bValide = pclChamp->bSansValidation() || pclChamp->bVerifieSaisie();
    if (!alive.Continue()) return false;
    m_bValidationChamp = 0;
    if (!bValide) return false;
  }
  // A bound looper writes the control's value into the row's record (with the table's immediate write).
  if (m_nModeContenu != ox::kListRowsInMemory && m_nLigneCurseur >= 0) {
    int32_t nColonne = -1;
    if (pclGetAttributDuChamp(pclChamp, nGenreValeur(*pclChamp), &nColonne) && nColonne >= 0)
      EcritCelluleSource(m_nLigneCurseur, nColonne);
  }
  return true;
}

bool CChampZoneRepetee::bQuitteChampEnCours(int64_t nLigneCible, CChamp* pclCible) {
  if (!m_pclChampEnSaisie && m_tabEtatSaisie[ox::kTableEditSlotStarting]) return true;
  return bQuitteChamp(nLigneCible, m_pclChampEnSaisie, pclCible);
}

void CChampZoneRepetee::QuitteSaisie(bool bAvant) {
  if (!bQuitteChamp(-1, m_pclChampEnSaisie, nullptr)) return;
  m_bEnSaisie = 0;
  SetChampFocusLigne(nullptr);
  const ox::KeepAlive alive(*this);
  PositionneSupportDefaut(false);
  // A bound row being added was written as it was left: it is a row of the range, with windows of its own, and the
  // input row comes back below it.
  if (alive.Continue() && bAvecFenetresSupport()) {
    CompleteSupports(true);
    if (alive.Continue()) PlaceSupportSaisie();
  }
  Invalide(nullptr, 0);
  // The container that holds the looper, else the window's own.
  CConteneurChamps* pclConteneur = pclGetConteneur();
  if (!pclConteneur)
    if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclConteneur = pclFenetre->pclGetConteneurEnfants();
  if (!pclConteneur || !alive.Continue()) return;
  // The row was left above: the move out of the looper does not leave it again.
  const int32_t bDepart = std::exchange(m_bDepartFocus, 1);
  if (bAvant)
    pclConteneur->DeplaceFocusInverse(this, 1);
  else
    pclConteneur->DeplaceFocus(this);
  if (!alive.Continue()) return;
  m_bDepartFocus = bDepart;
  if (m_nModeSelection == kModeSaisieDirecte) m_bEnSaisie = 0;
}

bool CChampZoneRepetee::bChangeLigneParVisiteur(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  if (m_bEnSaisie && !(nDrapeaux & ox::kVisitorEntryLeft)) {
    // The control typed into checks its input and the row left runs its exit, towards the visitor's row.
    const int64_t nCible = visiteur.bVersLigne ? visiteur.nArgument : m_nLigneCurseur + visiteur.nArgument;
    if (!bValideChampQuitte(m_pclChampEnSaisie) || !alive.Continue()) return false;
    if (!bValideSortieLigne(nCible, true) || !alive.Continue()) return false;
    if (visiteur.bVersLigne && (visiteur.nArgument < 0 || visiteur.nArgument >= nGetNbRepetitions())) return false;
  }
  if (!bVisiteSelection(visiteur, nDrapeaux) || !alive.Continue()) return false;
  // The application hears that the selection moved, unless the hovered row shows as the selected one: its code
  // may close the window.
  if (!(CChampListe::bSelectionParSuivi() && !bMultiSelectionPossible()))
    if (!bNotifieSelection() || !alive.Continue()) return false;
  if (!m_bEnSaisie) return true;
  if (bEntreeLigneEnSaisie()) return true;
  // A refused row keeps no input: in direct input the looper keeps the keyboard, the other modes end the cell
  // entry as well.
  if (alive.HasNativeWindow() && m_nModeSelection != kModeSaisieDirecte) TermineSaisieCellule(0);
  return false;
}

bool CChampZoneRepetee::bEntreeLigneEnSaisie() {
  if (!m_bEnSaisie || m_nLigneCurseur < 0) return true;
  const ox::KeepAlive alive(*this);
  if (bEvenementEntreeLigne()) return alive.Continue();
  if (!alive.HasNativeWindow()) return false;
  // A refused row stays the caret row, without input: the looper keeps the keyboard.
  if (m_bEnSaisie) {
    m_bEnSaisie = 0;
    SetChampFocusLigne(nullptr);
    PositionneSupportDefaut(false);
    if (alive.Continue() && GetFocus() != hGetHwnd()) SetFocus(hGetHwnd());
  }
  return false;
}

bool CChampZoneRepetee::bTabuleVersLigne(int64_t nLigne, CChamp* pclChamp, uint32_t nDrapeaux, bool bAnime) {
  if (nLigne < 0 || nLigne >= nGetNbRepetitions()) return false;
  const ox::KeepAlive alive(*this);
  // The look before the move slides to the look after it when the settings give such a slide.
  const bool bTransition = bPrepareAnimation(bAnime ? kAnimationTabulation : kAnimationAucune);
  if (!alive.Continue()) return false;
  // The control was left already: the move goes by the found row's distance from the caret row.
  const int64_t nDecalage = m_nLigneCurseur >= 0 ? nLigne - m_nLigneCurseur : 1;
  if (!bChangeLigneParVisiteur(VisiteurDecalage(nDecalage), nDrapeaux) || !alive.Continue()) {
    // The row stays: the look taken before the move goes, and the looper shows as it is.
    if (bTransition && alive.HasNativeWindow()) {
      AnnuleCaptureTransition();
      Invalide(nullptr, 0);
      RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    return false;
  }
  DonneFocusChamp(pclChampDeLigne(nLigne, pclChamp), false);
  if (bTransition && alive.Continue()) JoueAnimationDeplacement(0);
  return true;
}

CChamp* CChampZoneRepetee::pclChampDeLigne(int64_t nLigne, CChamp* pclChamp) {
  if (!pclChamp || !bAvecFenetresSupport()) return pclChamp;
  // With windows per row, a row is typed into through its own copies: a copy of another row stands for its
  // template.
  CChamp* pclModele = pclGetModele(pclChamp);
  // The input row's window is made once it is needed.
  if (!m_pclSupportSaisie && nLigne == nGetNbLignes()) PlaceSupportSaisie();
  CChampInterneZoneRepetee* pclSupport = dynamic_cast<CChampInterneZoneRepetee*>(pclGetSupportLigne(nLigne));
  CChamp* pclCopie = pclSupport ? pclSupport->pclGetCopie(pclModele) : nullptr;
  return pclCopie ? pclCopie : pclChamp;
}

void CChampZoneRepetee::TabulationSuivante(int32_t nGenre) {
  const int64_t nNombre = nGetNbLignes();
  int64_t nTrouvee = -1;
  for (int64_t r = m_nLigneCurseur + 1; r < nNombre; ++r) {
    if (!!bLigneAChampSaisissable(r, 0)) {
      nTrouvee = r;
      break;
    }
  }
  // With an input row, the last row goes on onto it; the input row itself is left forward.
  if (nTrouvee < 0 && bAvecLigneAjout() && m_nLigneCurseur == nNombre - 1) nTrouvee = nNombre;
  if (nTrouvee < 0 || m_nLigneCurseur >= nNombre) {
    QuitteSaisie(true);
    return;
  }
  CChamp* pclPremier = pclGetPremierChampSaisissable();
  if (!pclPremier || !bQuitteChampEnCours(nTrouvee, pclPremier)) return;
  // Only the plain Tab slides; the other moves forward (a control's own navigation) do not. The window's Tab
  // kinds time the move; the others leave it untimed.
  const bool bTabulation = nGenre == kTabulationSimple || nGenre == 2 || nGenre == 3 || nGenre == 10;
  const uint32_t nDrapeaux = ox::kVisitorEntryLeft | ox::kVisitorUserChange | (bTabulation ? 0 : ox::kVisitorUntimed);
  bTabuleVersLigne(nTrouvee, pclPremier, nDrapeaux, nGenre == kTabulationSimple);
}

void CChampZoneRepetee::TabulationPrecedente() {
  int64_t nTrouvee = -1;
  for (int64_t r = m_nLigneCurseur - 1; r >= 0; --r) {
    if (!!bLigneAChampSaisissable(r, 0)) {
      nTrouvee = r;
      break;
    }
  }
  if (nTrouvee < 0) {
    QuitteSaisie(false);
    return;
  }
  CChamp* pclDernier = pclGetDernierChampSaisissable();
  if (!pclDernier || !bQuitteChampEnCours(nTrouvee, pclDernier)) return;
  bTabuleVersLigne(nTrouvee, pclDernier, ox::kVisitorEntryLeft | ox::kVisitorUserChange, true);
}

bool CChampZoneRepetee::bAFocus() {
  const HWND hFocus = GetFocus();
  if (!hFocus) return false;
  if (hFocus == hGetHwnd()) return true;
  // A control of a row has the looper's focus only while the row takes input in place.
  if (!m_bEnSaisie) return false;
  ox::ReferenceSnapshot<CChamp> tous;
  m_clConteneurModeles.CopieDescendants(tous);
  for (CChamp* pclChamp : tous)
    if (pclChamp->bPossedeFenetreSysteme(hFocus)) return true;
  // A row's own copy of a template control, in the mode with windows per row.
  if (!bAvecFenetresSupport()) return false;
  for (HWND h = hFocus; h && h != hGetHwnd(); h = GetParent(h))
    if (CChamp* pclChamp = pclGetChampParHwnd(h); pclChamp && pclGetSupportDeCopie(pclChamp)) return true;
  return false;
}

// ---- The live row

void CChampZoneRepetee::PositionneSupportDefaut(bool bAppliqueValeurs) {
  if (!hGetHwnd()) return;
  // The row under the mouse loses its highlight (the mouse's capture stays as it is): the live row or the rows' own
  // look shows there.
  if (const int64_t nSurvolee = std::exchange(m_nLigneSurvolee, -1); nSurvolee >= 0 && nSurvolee < nGetNbLignes())
    RedessineLigne(nSurvolee, 0);
  const int64_t nLigne = m_nLigneCurseur;
  if (m_bEnSaisie && nLigne >= 0 && nLigne < nGetNbRepetitions() && bLigneVisible(nLigne)) {
    // A caret row still to be completed is completed before the live controls show it.
    if (!m_bRemplissageEnCours) bPrepareLigne(nLigne, 0);
    m_nLigneSupportDefaut = nLigne;
    DimensionneHoteLigne(nLigne, true);
    if (bAppliqueValeurs) ChargeLigne(nLigne, -1);
    PlaceFenSupport(nLigne);
    return;
  }
  RangeFenSupport();
}

void CChampZoneRepetee::SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux) {
  if (nLigne >= nGetNbRepetitions()) return;
  const int64_t nAvant = m_nLigneCurseur;
  // The looper's live row replaces the table's cell editors.
  CChampListe::SetLigneCurseur(nLigne, nDrapeaux);  // NOLINT(bugprone-parent-virtual-call)
  if (m_nLigneCurseur < 0) {
    if (m_bEnSaisie) {
      m_bEnSaisie = 0;
      SetChampFocusLigne(nullptr);
    }
    RangeFenSupport();
    return;
  }
  if (m_nLigneCurseur != nAvant || m_nLigneSupportDefaut != m_nLigneCurseur) {
    ChargeLigne(m_nLigneCurseur, -1);
    PositionneSupportDefaut(false);
  }
}

bool CChampZoneRepetee::bClicSurChamp(int64_t nLigne, CChamp* pclChamp, WPARAM nTouches) {
  if (nLigne < 0 || nLigne >= nGetNbRepetitions()) return false;
  const ox::KeepAlive alive(*this);
  if (nLigne != m_nLigneCurseur && m_bEnSaisie && m_nModeSelection == kModeSaisieDirecte) {
    // During direct input the row change goes through the selection visitor. With the focus in the looper, the
    // control typed into checks its input and the row runs its exit first, the window knowing the control that the
    // input heads for; without it, the row was left with the focus.
    const uint32_t nDrapeaux = ox::kVisitorUserChange | (bAFocus() ? 0 : ox::kVisitorEntryLeft);
    CChamp* pclFenetre = pclGetChampFenetreMere();
    if (pclFenetre) pclFenetre->SetChampFocusDemande(pclChamp);
    const bool bChange = bChangeLigneParVisiteur(VisiteurVersLigne(nLigne), nDrapeaux);
    if (pclFenetre && alive.HasNativeWindow()) pclFenetre->SetChampFocusDemande(nullptr);
    if (!alive.Continue()) return false;
    if (!bChange) {
      // The press took the focus to the looper: it goes back to the control that refused to be left.
      if (alive.HasNativeWindow() && m_bEnSaisie && m_pclChampEnSaisie && m_pclChampEnSaisie->hGetHwnd())
        SetFocus(m_pclChampEnSaisie->hGetHwnd());
      return false;
    }
  } else if (nLigne != m_nLigneCurseur) {
    if (!bQuitteChampEnCours(nLigne, pclChamp)) {
      // The press took the focus to the looper: it goes back to the control that refused to be left.
      if (alive.HasNativeWindow() && m_pclChampEnSaisie && m_pclChampEnSaisie->hGetHwnd())
        SetFocus(m_pclChampEnSaisie->hGetHwnd());
      return false;
    }
    SelectionneAuClic(nLigne, nTouches);
    if (!alive.Continue()) return false;
    SetLigneCurseur(nLigne, 0);
    if (!alive.Continue() || !bEntreeLigneEnSaisie()) return false;
    // A bound row read again as it becomes current comes without its windows: it gets them back.
    CompleteSupports(false);
    if (!alive.Continue()) return false;
  } else {
    SelectionneAuClic(nLigne, nTouches);
    if (!alive.Continue()) return false;
  }
  // A control that takes no input (a label) leaves the input to the looper itself.
  if (pclChamp && (!bTypePrendClicLigne(*pclChamp) || !pclChamp->bPeutPrendreFocus())) pclChamp = nullptr;
  if (!pclChamp) {
    if (GetFocus() != hGetHwnd()) SetFocus(hGetHwnd());
    return true;
  }
  // A row that the view cuts comes whole into view: its live controls stand over it there.
  RECT ligne{};
  RECT client{};
  GetRectangleLigne(nLigne, ligne);
  GetRectClient(client);
  if (m_bTransposee ? ligne.right > client.right : ligne.bottom > client.bottom) {
    AfficheLigne(nLigne);
    if (!alive.Continue()) return false;
  }
  if (!m_bEnSaisie) return bEntreSaisie(pclChamp, kRaisonSouris);
  PositionneSupportDefaut(false);
  return DonneFocusChamp(pclChamp, false, ox::kFocusReasonClick);
}

void CChampZoneRepetee::SelectionneAuClic(int64_t nLigne, WPARAM nTouches) {
  if (!bMultiSelectionPossible()) {
    if (nLigne != m_nLigneCurseur || !bEstLigneSelectionnee(nLigne)) SelectionneLigne(nLigne);
    return;
  }
  if ((nTouches & (MK_CONTROL | MK_SHIFT)) || m_bBasculeSelection) {
    ox::MouseEvent evenement;
    evenement.wParam = nTouches;
    SelectionEtendue(nLigne, evenement);
    return;
  }
  if (nLigne != m_nLigneCurseur || m_lstSelection.nNombre() != 1 || !bEstLigneSelectionnee(nLigne))
    SelectionneLigne(nLigne);
}

void CChampZoneRepetee::TransmetClic(CChamp* pclChamp, POINT point, UINT nMessage) {
  // Only a control that takes input or a button, live in the row typed into, is pressed.
  if (!pclChamp || !m_bEnSaisie || !hGetHwnd() || !bTypePrendClicLigne(*pclChamp)) return;
  const HWND hChamp = pclChamp->hGetHwnd();
  if (!hChamp || !IsWindowVisible(hChamp)) return;
  POINT ecran = point;
  ClientToScreen(hGetHwnd(), &ecran);
  // The deepest of the control's windows under the point: an option of a check box has a window of its own.
  HWND hCible = nullptr;
  for (HWND h = hChamp; h && h != hCible;) {
    RECT rect{};
    GetWindowRect(h, &rect);
    if (!PtInRect(&rect, ecran)) break;
    hCible = h;
    POINT local = ecran;
    ScreenToClient(h, &local);
    h = ChildWindowFromPointEx(h, local, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
  }
  if (!hCible) return;
  POINT local = ecran;
  ScreenToClient(hCible, &local);
  SendMessageW(hCible, nMessage, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
}

bool CChampZoneRepetee::bAppliqueCurseurSouris(int32_t nZone) {
  // Over a row's border, or while one is dragged, the table's cursors stand.
  if (m_nModeSelection == kModeSaisieDirecte && nZone == HTCLIENT && hGetHwnd() &&
      m_nEtatSouris == ox::kTableMouseNone) {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(hGetHwnd(), &point);
    const int64_t nLigne = nGetLigneAuPoint(point.x, point.y);
    CChamp* pclChamp = nLigne >= 0 ? pclGetChampAuPoint(nLigne, point.x, point.y) : nullptr;
    if (pclChamp && pclChamp->bAppliqueCurseurSouris(nZone)) return true;
  }
  return CChampTable::bAppliqueCurseurSouris(nZone);
}

void CChampZoneRepetee::SuitColonneSaisie(CChamp* pclChamp) {
  int32_t nColonne = -1;
  if (pclChamp && pclGetAttributDuChamp(pclChamp, nGenreValeur(*pclChamp), &nColonne) && nColonne >= 0)
    m_nColonneSaisie = nColonne;
}

void CChampZoneRepetee::SetChampFocusLigne(CChamp* pclChamp) {
  if (pclChamp == m_pclChampEnSaisie) return;
  if (pclChamp) pclChamp->AjouteReference();
  if (CChamp* pclAncien = std::exchange(m_pclChampEnSaisie, pclChamp)) pclAncien->nLibereReference();
}

bool CChampZoneRepetee::DonneFocusChamp(CChamp* pclChamp, bool bGardeColonne, int32_t nRaison) {
  if (!pclChamp || pclChamp == this) return false;
  if (!m_bEnSaisie) return bEntreSaisie(pclChamp, nRaison == ox::kFocusReasonClick ? kRaisonSouris : 1);
  if (!bGardeColonne) SuitColonneSaisie(pclChamp);
  if (!pclChamp->hGetHwnd()) return false;
  // The control's focus change makes it the window's current control and gives its window the system focus.
  SetChampFocusLigne(pclChamp);
  const ox::KeepAlive alive(*this);
  const int32_t bAvant = std::exchange(m_bFocusVersLigne, 1);
  const bool bDonne = pclChamp->DonneFocus(nRaison, nullptr);
  if (alive.Continue()) m_bFocusVersLigne = bAvant;
  return bDonne;
}

CChamp* CChampZoneRepetee::pclGetChampCourantFenetre() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  return pclServices ? pclServices->pclGetChampEnCours() : nullptr;
}

bool CChampZoneRepetee::bChampDeLigne(CChamp* pclChamp) {
  // A template control or one of a row's copies, or a control inside one of them.
  for (CChamp* p = pclChamp; p && p != this;) {
    if (m_clConteneurModeles.bContientDescendant(p) || pclGetSupportDeCopie(p)) return true;
    CConteneurChamps* pclConteneur = p->pclGetConteneur();
    p = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  }
  return false;
}

bool CChampZoneRepetee::bTraiteSourisFils(HWND hFenetre, UINT nMessage) {
  if (nMessage != WM_LBUTTONDOWN && nMessage != WM_RBUTTONDOWN && nMessage != WM_NCLBUTTONDOWN) return false;
  // The nearest control of a row that owns the window: a template control or a row's copy.
  CChamp* pclChamp = nullptr;
  for (HWND h = hFenetre; h && h != hGetHwnd() && !pclChamp; h = GetParent(h)) {
    CChamp* pclTrouve = pclGetChampParHwnd(h);
    if (pclTrouve && pclTrouve != this &&
        (m_clConteneurModeles.bContientDescendant(pclTrouve) || pclGetSupportDeCopie(pclTrouve)))
      pclChamp = pclTrouve;
  }
  if (!pclChamp) return false;
  const HWND hCapture = GetCapture();
  if (hCapture && pclChamp->bPossedeFenetreSysteme(hCapture)) return false;
  const ox::Reference<CChamp> tenu(pclChamp);
  return !DonneFocusSouris(pclChamp, nMessage);
}

bool CChampZoneRepetee::DonneFocusSouris(CChamp* pclChamp, UINT /*nMessage*/) {
  if (!pclChamp) return true;
  const ox::KeepAlive alive(*this);
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclFenetre->SetRaisonFocus(ox::kFocusReasonClick);
  CChampInterneZoneRepetee* pclSupport = pclGetSupportDeCopie(pclChamp);
  const int64_t nLigne = pclSupport ? pclSupport->nGetLigne() : m_nLigneCurseur;
  // From outside the looper, the press enters it only when the looper takes row input: else it is eaten.
  CChamp* pclCourant = pclGetChampCourantFenetre();
  const bool bFocusDedans = pclCourant == this || bChampDeLigne(pclCourant);
  if (!bFocusDedans && !bControleAccepteSaisie(0)) return false;
  if (pclChamp == m_pclChampEnSaisie && nLigne == m_nLigneCurseur) return true;
  if (nLigne >= 0 && nLigne != m_nLigneCurseur) {
    if (!bQuitteChampEnCours(nLigne, pclChamp) || !alive.Continue()) return false;
    const uint32_t nDrapeaux = ox::kVisitorEntryLeft | ox::kVisitorUserChange;
    if (!bChangeLigneParVisiteur(VisiteurVersLigne(nLigne), nDrapeaux) || !alive.Continue()) return false;
  }
  SuitColonneSaisie(pclChamp);
  SetChampFocusLigne(pclChamp);
  return true;
}

// ---- The focus of the looper itself

bool CChampZoneRepetee::bRecoitFocus(int32_t nRaison, uint32_t nDrapeaux) {
  if (m_bArriveeFocus || m_bClicTransmis) return true;
  m_nRaisonArrivee = -1;
  // A caret row that cannot be reached (any of its marks 7 to 10) refuses the focus before anything runs.
  if (m_nLigneCurseur >= 0 && bLigneAvecAttributs(m_nLigneCurseur)) return false;
  const ox::KeepAlive alive(*this);
  // The table's own entry would start its cell editing: the looper's rows are entered through their controls.
  if (!CChampListe::bEvenementEntree(nRaison) || !alive.Continue())  // NOLINT(bugprone-parent-virtual-call)
    return false;
  // A focus without a native move or a forced one enters no row.
  if (nRaison == ox::kFocusReasonHolder || nRaison == ox::kFocusReasonForced9) return true;
  if (m_nModeSelection != kModeSaisieLigne && m_nModeSelection != kModeSaisieColonne &&
      m_nModeSelection != kModeSaisieDirecte)
    return true;
  // The row is entered once the looper holds the focus: its controls then take it from the looper.
  m_nRaisonArrivee = nRaison;
  m_nDrapeauxArrivee = nDrapeaux;
  return true;
}

void CChampZoneRepetee::FocusRecu() {
  CChampTable::FocusRecu();
  const int32_t nRaison = std::exchange(m_nRaisonArrivee, -1);
  if (nRaison < 0 || m_bArriveeFocus || !hGetHwnd()) return;
  const ox::KeepAlive alive(*this);
  m_bArriveeFocus = 1;
  if (!m_bEnSaisie && nRaison != ox::kFocusReasonFunction) {
    // Tab, Shift+Tab or another keyboard move onto a looper without a caret row starts on its first row.
    if ((nRaison == ox::kFocusReasonClick || nRaison == ox::kFocusReasonNavigation) && m_nLigneCurseur < 0 &&
        nGetNbLignes() > 0 && bEstActif() && IsWindowVisible(hGetHwnd())) {
      SelectionneLigne(0);
      SetLigneCurseur(0, 0);
      if (alive.Continue()) AfficheLigne(0);
    }
    if (alive.Continue() && m_nLigneCurseur >= 0 && !(m_nDrapeauxArrivee & kArriveeGardeFocus))
      bEntreSaisie(nullptr, 1);
  } else if (m_nLigneCurseur >= 0 && !(m_nDrapeauxArrivee & kArriveeGardeFocus)) {
    // Entry goes on in the live row: in the control that had the input, else in the row's first.
    CChamp* pclChamp =
        m_pclChampEnSaisie && m_pclChampEnSaisie->hGetHwnd() ? m_pclChampEnSaisie : pclGetPremierChampSaisissable();
    if (!m_bEnSaisie) {
      bEntreSaisie(pclChamp, 1);
    } else if (pclChamp) {
      const ox::Reference<CChamp> tenu(pclChamp);
      PositionneSupportDefaut(false);
      if (alive.Continue()) DonneFocusChamp(pclChamp, true);
    }
  }
  if (alive.Continue()) m_bArriveeFocus = 0;
}

bool CChampZoneRepetee::bPerdFocus() {
  // A move to a control of the live row stays in the looper.
  if (m_bArriveeFocus || m_bDepartFocus || m_bFocusVersLigne) return true;
  const ox::KeepAlive alive(*this);
  m_bDepartFocus = 1;
  m_nRaisonArrivee = -1;
  bool bAccepte = true;
  if (m_bEnSaisie)
    // The control being typed into is validated before the input leaves the row.
    bAccepte = bQuitteChampEnCours(-1, nullptr);
  else {
    // The table's row exit (its row events), then the control's exit event. A row leaving with the focus forgets
    // a row still pending, so that the exit's code reads the row it leaves.
    if (m_bModeEdition && m_nLigneCurseur >= 0 && !bEstVide() && (CChamp::bSaisieAutorisee() || bEstInactif()))
      SetLigneEnAttente(-1);
    bAccepte = CChampTable::bEvenementSortie();
  }
  if (!alive.Continue()) return false;
  if (bAccepte && m_bEnSaisie) {
    // Past the table's exit, which would leave the attributes' cells.
    bAccepte = CChampListe::bEvenementSortie() && alive.Continue();  // NOLINT(bugprone-parent-virtual-call)
    // The row was left: the entry ends, and coming back enters the row again.
    if (bAccepte) {
      m_bEnSaisie = 0;
      SetChampFocusLigne(nullptr);
      PositionneSupportDefaut(false);
      if (alive.Continue()) Invalide(nullptr, 0);
    }
  }
  if (alive.Continue()) m_bDepartFocus = 0;
  return bAccepte;
}

namespace {
// The control of a set under a point given in the set's own coordinates, the topmost first; the controls of a
// container stand above it, and the deepest one under the point answers. `pLigne`, when given, says whether a
// control is shown and where it stands in the row searched, from what the templates show.
using PlaceLigne = std::function<void(CChamp&, bool&, RECT&)>;
CChamp* pclChampSousPoint(CConteneurChamps& conteneur, int32_t nX, int32_t nY, int32_t nNiveaux,
                          const PlaceLigne* pLigne) {
  CChamp* pclChamp = nullptr;
  for (int32_t nNiveau = 0; nNiveau <= nNiveaux; ++nNiveau) {
    CConteneurChamps* pclEnfants = &conteneur;
    if (pclChamp) {
      auto* pclConteneur = dynamic_cast<CChampConteneur*>(pclChamp);
      pclEnfants = pclConteneur ? pclConteneur->pclGetConteneurEnfants() : nullptr;
      if (!pclEnfants) break;
      const ox::ControlGeometry& g = pclChamp->Geometrie();
      nX -= g.nX + g.ptOrigineClient.x;
      nY -= g.nY + g.ptOrigineClient.y;
    }
    CChamp* pclSous = nullptr;
    if (!pLigne) {
      CListeChainee<CChamp*> champs;
      for (int32_t i = 0; i < pclEnfants->nGetNbChamps(); ++i)
        if (CChamp* pclEnfant = pclEnfants->pclGetChamp(i)) champs.pInsere(pclEnfant, false);
      pclSous = ox::pclControleSousPoint(champs, nX, nY);
    } else {
      // The last control is drawn last, over the others.
      for (int32_t i = pclEnfants->nGetNbChamps() - 1; i >= 0 && !pclSous; --i) {
        CChamp* pclEnfant = pclEnfants->pclGetChamp(i);
        if (!pclEnfant) continue;
        const ox::ControlGeometry& g = pclEnfant->Geometrie();
        RECT rect{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
        bool bVisible = pclEnfant->EtatAffichage().bVisible;
        (*pLigne)(*pclEnfant, bVisible, rect);
        if (bVisible && PtInRect(&rect, POINT{nX, nY})) pclSous = pclEnfant;
      }
    }
    if (!pclSous) break;
    pclChamp = pclSous;
  }
  return pclChamp;
}
}  // namespace

CChamp* CChampZoneRepetee::pclGetChampSousPoint(int32_t x, int32_t y) {
  if (!hGetHwnd()) return nullptr;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  return nLigne < 0 ? nullptr : pclGetChampAuPoint(nLigne, x, y);
}

CChamp* CChampZoneRepetee::pclGetChampAuPoint(int64_t nLigne, int32_t x, int32_t y) {
  if (bAvecFenetresSupport()) {
    // Each band of the row has a window of its own, with its copies: the first band under the point answers.
    for (int32_t nBande = 0; nBande < CChampInterneZoneRepetee::kBandes; ++nBande) {
      CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, nBande);
      const HWND hSupport = pclSupport ? pclSupport->hGetHwnd() : nullptr;
      if (!hSupport || !IsWindowVisible(hSupport)) continue;
      RECT bande{};
      GetWindowRect(hSupport, &bande);
      MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&bande), 2);
      if (!PtInRect(&bande, POINT{x, y})) continue;
      if (CChamp* pclCopie =
              pclChampSousPoint(pclSupport->Conteneur(), x - bande.left, y - bande.top, kNiveauxConteneurs, nullptr))
        return pclCopie;
    }
    return nullptr;
  }
  RECT rect{};
  GetRectangleLigne(nLigne, rect);
  // The templates hold the caret row's values. Another row shows its controls as its own values of their
  // visibility and place say, which the search reads from the row rather than giving them to the templates: those
  // are the live row's controls, which would move or lose the input.
  const PlaceLigne ligne = [&](CChamp& champ, bool& bVisible, RECT& place) {
    const auto valeur = [&](int32_t nGenre) -> const CValeur* {
      int32_t nAttribut = -1;
      if (!pclGetAttributDuChamp(&champ, nGenre, &nAttribut) || nAttribut < 0) return nullptr;
      const CCelluleTable* pclCellule = pclGetCellule(nAttribut, nLigne, 1);
      return pclCellule && pclCellule->valeur.nCode() != 0 ? &pclCellule->valeur : nullptr;
    };
    if (const CValeur* pclVisible = valeur(kGenreVisible)) bVisible = bValeurBooleen(*pclVisible) != 0;
    if (const CValeur* pclX = valeur(kGenreX))
      OffsetRect(&place, champ.nValeurEnLongueurEchelle(*pclX) - champ.nGetBordureX() - place.left, 0);
    if (const CValeur* pclY = valeur(kGenreY))
      OffsetRect(&place, 0, champ.nValeurEnLongueurEchelle(*pclY) - champ.nGetBordureY() - place.top);
  };
  const bool bAutreLigne = nLigne != m_nLigneCurseur && nLigne >= 0 && nLigne < nGetNbLignes() && bAttributsPlaceLies();
  return pclChampSousPoint(m_clConteneurModeles, x - rect.left, y - rect.top, kNiveauxConteneurs,
                           bAutreLigne ? &ligne : nullptr);
}

int64_t CChampZoneRepetee::nRechercheFrappe(wchar_t c) {
  // A looper has no header band to type into, and every column of its rows is the attribute of a template control,
  // which takes no typed search: rows held here give a typed letter nothing to find. A bound looper's letters go to
  // the list's type-ahead, which asks the binding to search its source.
  if (m_nModeContenu != ox::kListRowsBound) return -1;
  return CChampListe::nRechercheFrappe(c);  // NOLINT(bugprone-parent-virtual-call): past the table's header entry
}
