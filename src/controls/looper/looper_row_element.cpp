// A looper's row element: the table row's properties, with the row's place and width in the looper, a visibility
// the looper may lock, an integer of the row's own, and the looper's attributes and controls as the row's members.
#include "controls/looper/looper_row_element.h"

#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "draw/elements/list_element.h"

namespace {
// Where a row that is not shown answers to be.
constexpr int32_t kHorsVue = -4000;
}  // namespace

CElementLigneZoneRepetee::CElementLigneZoneRepetee(CChampZoneRepetee* pclZone, int64_t nLigne)
    : CElementColonne(pclZone, nLigne) {}

CChampZoneRepetee* CElementLigneZoneRepetee::pclGetZone() const {
  return static_cast<CChampZoneRepetee*>(pclGetTable());
}

CChamp* CElementLigneZoneRepetee::pclGetChamp() { return pclGetZone(); }

// ---- Place and width

RECT CElementLigneZoneRepetee::rcLigne() {
  CChampZoneRepetee* pclZone = pclGetZone();
  // A row is shown when some of its rectangle is in the client area.
  RECT rect{};
  pclZone->GetRectangleLigne(nGetLigne(), rect);
  RECT client{};
  pclZone->GetRectClient(client);
  RECT vu{};
  if (IsRectEmpty(&rect) || !IntersectRect(&vu, &rect, &client)) return RECT{kHorsVue, kHorsVue, kHorsVue, kHorsVue};
  return rect;
}

int32_t CElementLigneZoneRepetee::nGetX() {
  if (!bARangee()) return 0;
  return pclGetZone()->nLongueurDepuisEcran(rcLigne().left);
}

int32_t CElementLigneZoneRepetee::nGetY() {
  if (!bARangee()) return 0;
  return pclGetZone()->nLongueurDepuisEcran(rcLigne().top);
}

int32_t CElementLigneZoneRepetee::nGetLargeur() {
  if (!bARangee()) return 0;
  return pclGetZone()->nLongueurDepuisEcran(pclGetZone()->nGetLargeurLigne(nGetLigne()));
}

// ---- Members

CObjet* CElementLigneZoneRepetee::pclChercheObjet(const wchar_t* pszNom, int32_t /*nMode*/) {
  CChampZoneRepetee* pclZone = pclGetZone();
  if (!pclZone || !pszNom) return nullptr;
  CObjet* pclObjet = pclZone->pclChercheObjet(pszNom, ox::kFindChildren);
  if (!pclObjet) return nullptr;
  // The looper's attribute named, or the attribute that keeps the named control's value.
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  CColonne* pclColonne = dynamic_cast<CColonne*>(pclObjet);
  int32_t nColonne = pclColonne ? pclZone->nGetIndiceColonne(pclColonne) : -1;
  if (nColonne < 0 && pclChamp && pclChamp != pclZone &&
      pclZone->pclGetAttributDuChamp(pclChamp, CChampZoneRepetee::nGenreValeur(*pclChamp), &nColonne) && nColonne >= 0)
    pclColonne = pclZone->pclGetColonne(nColonne);
  if (pclColonne && nColonne >= 0) {
    // The current row reads and writes its values through the attribute itself.
    if (nGetLigne() == pclZone->nGetLigneEnCours()) return pclColonne;
    CObjet* pclCellule = pclColonne->pclCreeElementCellule(nGetLigne(), nColonne);
    if (auto* pclElement = dynamic_cast<CObjetElement*>(pclCellule)) return pclElement->pclSansReference();
    return pclCellule;
  }
  // A control with a copy of its own on each row: the row's copy.
  if (pclChamp && pclChamp != pclZone && pclChamp->bEstRepete(1))
    return pclZone->pclInstanceLigne(pclChamp, nGetLigne());
  // Any other control of the looper: its member at the row, kept by the row.
  if (pclChamp && pclChamp != pclZone) {
    auto* pclMembre = new (std::nothrow) CElementMembreZoneRepetee(pclZone, pclChamp, nGetLigne());
    return pclMembre ? pclGardeMembre(pclMembre) : nullptr;
  }
  return nullptr;
}

// ---- The row host of the looper's controls

CHoteValeursZoneRepetee::CHoteValeursZoneRepetee(CChampZoneRepetee* pclZone) : m_zone(pclZone) {}

CChampZoneRepetee* CHoteValeursZoneRepetee::pclGetZone() const { return static_cast<CChampZoneRepetee*>(m_zone.Get()); }

CChampTable* CHoteValeursZoneRepetee::pclGetTable() { return m_zone.Get(); }

CChamp* CHoteValeursZoneRepetee::pclChampDesSlots(CChamp* pclChamp) {
  CChampZoneRepetee* pclZone = pclGetZone();
  return pclZone && pclZone->bAvecFenetresSupport() ? pclZone->pclGetModele(pclChamp) : pclChamp;
}

void CHoteValeursZoneRepetee::SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) {
  CChampZoneRepetee* pclZone = pclGetZone();
  if (!pclZone) return;
  const ox::KeepAlive alive(*pclZone);
  pclZone->SetValeurCelluleEtChamp(nIndice, nLigne, valeur);
  if (alive.Continue() && pclZone->hGetHwnd()) pclZone->RedessineLigne(nLigne, 0);
}

void CHoteValeursZoneRepetee::GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) {
  CChampZoneRepetee* pclZone = pclGetZone();
  if (!pclZone || !pclChamp) {
    valeur.SetEntier(0);
    return;
  }
  RECT ligne{};
  pclZone->GetRectangleLigne(nLigne, ligne);
  RECT champ{};
  pclChamp->GetRectangle(champ);
  pclZone->SetEcranDansValeur(valeur, ligne.left + champ.left);
}

CElementMembreZoneRepetee::CElementMembreZoneRepetee(CChampZoneRepetee* pclZone, CChamp* pclChamp, int64_t nLigne)
    : CElementMembreIndice(&m_hote, pclChamp, nLigne), m_hote(pclZone) {}

// ---- Properties

const ox::PropertyTable& CElementLigneZoneRepetee::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementLigneZoneRepetee>(
      CElementColonne::ProprietesClasse(),
      {
          {Property::Width, nullptr,
           [](CElementLigneZoneRepetee& ligne, CValeur& valeur) {
             if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
             CChampZoneRepetee* pclZone = ligne.pclGetZone();
             pclZone->SetLargeurLigne(ligne.nGetLigne(), pclZone->nValeurEnLongueurEchelle(valeur));
             return PropertyChange::Changed;
           }},
          // Rows that share a line, or a display that forbids it, keep their visibility.
          {Property::Visible, nullptr,
           [](CElementLigneZoneRepetee& ligne, CValeur& valeur) {
             CChampZoneRepetee* pclZone = ligne.pclGetZone();
             if (pclZone && (pclZone->bVisibiliteLigneBloquee() || pclZone->nGetGenreAffichageZR() >= 2))
               throw _CXErrorModule1(ox::kErrorLooperRowVisibilityLocked);
             CElementColonne::ProprietesClasse().Ecrit(ligne, Property::Visible, valeur);
             return PropertyChange::Unchanged;
           }},
          {Property::RowInteger,
           [](CElementLigneZoneRepetee& ligne, CValeur& resultat) {
             CChampZoneRepetee* pclZone = ligne.pclGetZone();
             int32_t n = 0;
             if (ligne.bARangee())
               if (CAttributsLigne* pclAttributs = pclZone->pclCreeAttributsLigne(ligne.nGetLigne()))
                 n = pclZone->bOptionEntierLigne() ? pclAttributs->nDrapeau : 0;
             resultat.SetEntier(n);
           },
           [](CElementLigneZoneRepetee& ligne, CValeur& valeur) {
             CChampZoneRepetee* pclZone = ligne.pclGetZone();
             if (!pclZone || ligne.nGetLigne() == -1) return PropertyChange::Unchanged;
             const int32_t n = nValeurEntier(valeur);
             if (!pclZone->bOptionEntierLigne() && n != 0)
               throw _CXErrorModule1(ox::kErrorLooperRowIntegerOff, pclZone->pszGetNom());
             if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
             pclZone->SetEntierLigne(ligne.nGetLigne(), n);
             return PropertyChange::Changed;
           }},
      });
  return table;
}

// ---- What the row element asks of the looper

void* CChampZoneRepetee::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  const int64_t nLigne = nIndice - 1;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  auto* pclElement = new CElementLigneZoneRepetee(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  pclElement->nLibereReference();
  return pclInterface;
}

void CChampZoneRepetee::SetLargeurLigne(int64_t nLigne, int32_t nLargeur) {
  SetTailleRepetition(nLigne, nLargeur > 0 ? nLargeur : 0);
}

void CChampZoneRepetee::SetEntierLigne(int64_t nLigne, int32_t nEntier) {
  if (CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne)) pclAttributs->nDrapeau = nEntier;
}
