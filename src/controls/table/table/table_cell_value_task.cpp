// The background conversion of a table cell's picture: a cell of a column whose image control loads in the
// background gets its picture (bytes, or a file that its text names) read and decoded on the application's
// worker, and the result back into the cell on the window's thread. The worker reads only the task's own copy of
// the value: whether the result still matters (the table has its window, the row exists, the cell holds the same
// value) is decided here on the window's thread, which cancels a task whose cell changed.
#include <windows.h>

#include <ox220obj/painter_image.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/media/background_worker/value_task.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "core/files/file_system.h"
#include "draw/text/cell_attributes.h"

namespace {
// A table converts cells in the background while fewer than this many were started since its content was last
// released; later cells keep their values as they are.
constexpr int32_t kConversionsFondLimite = 101;
constexpr int32_t kTypeCelluleImage = 8;

// A picture that a cell names by its path is read from this machine only: never from a network share (two
// separators at its start, whichever they are, or a remote drive) nor from a device.
bool bImageLocale(const CValeur& valeur) {
  CChaine sChemin;
  nTexteValeur(sChemin, &valeur);
  const wchar_t* psz = sChemin.pszOuVide();
  const bool bSeparateur0 = psz[0] == L'\\' || psz[0] == L'/';
  const bool bSeparateur1 = psz[0] != L'\0' && (psz[1] == L'\\' || psz[1] == L'/');
  return !(bSeparateur0 && bSeparateur1) && !bCheminDistant(psz);
}

CChampImage* pclSiChargeEnFond(CChamp* pclChamp) {
  auto* pclImage = dynamic_cast<CChampImage*>(pclChamp);
  return pclImage && pclImage->bChargementAsynchroneDemande() ? pclImage : nullptr;
}

// The image control that shows a column's cells when it loads its pictures in the background, else null: an image
// column's control, a container column's value child, or the child whose value an attribute column keeps.
CChampImage* pclImageChargeantEnFond(CColonne* pclColonne) {
  if (!pclColonne) return nullptr;
  if (pclColonne->nGetTypeCellule() == kTypeCelluleImage) return pclSiChargeEnFond(pclColonne->pclGetChampCellule());
  if (auto* pclConteneur = dynamic_cast<CColonneConteneur*>(pclColonne))
    return pclSiChargeEnFond(pclConteneur->pclGetEnfantValeur());
  // An image's picture is its value.
  if (CElementBase907* pclAttribut = pclColonne->pclEstAttribut();
      pclAttribut && (pclAttribut->m_nProprieteLiee == ox::kAttributeValue ||
                      pclAttribut->m_nProprieteLiee == int32_t(Property::Image)))
    return pclSiChargeEnFond(pclAttribut->pclGetChampLie());
  return nullptr;
}
}  // namespace

// The conversion of one cell: the table is also the task's owner, so that its completion comes back while the table
// has its window; the worker's queue keeps it alive meanwhile, and the table's list of conversions holds the task
// until its completion has run (or the table goes).
class CTacheValeurCellule : public CTacheValeur {
 public:
  CTacheValeurCellule(CChampTable& table, int64_t nLigne, int32_t nColonne, const CValeur& source)
      : CTacheValeur(table, source), m_pclTable(&table), m_nLigne(nLigne), m_nColonne(nColonne) {}

  CChampTable* pclGetTable() const { return m_pclTable; }
  int64_t nGetLigne() const { return m_nLigne; }
  int32_t nGetColonne() const { return m_nColonne; }

  // The table has its window, is still a table that takes values, and the row exists.
  bool bCibleValide() {
    CChampTable* pclTable = m_pclTable;
    return pclTable && pclTable->hGetHwnd() && !pclTable->bEnDestruction() && pclTable->pclGetChampTable() &&
           m_nLigne >= 0 && m_nLigne < pclTable->nGetNbLignes();
  }
  // The cell holds the value that was converted.
  bool bSourceInchangee() {
    const CValeur* pclValeur = m_pclTable->pclGetValeurCellule(m_nColonne, m_nLigne, 1);
    int32_t nEgales = 0;
    return pclValeur && nEgaliteValeurs(*pclValeur, Source(), &nEgales) == ox::kResultOk && nEgales != 0;
  }

  void Applique() override {
    CChampTable& table = *m_pclTable;
    if (bAnnulee() || !bCibleValide() || !bSourceInchangee()) {
      table.TermineChargementCellule(*this, false);
      return;
    }
    PrepareResultat();
    CInfoCellule* pclInfo = table.pclGetInfoCellule(m_nLigne, m_nColonne, nullptr);
    auto* pclImage = pclInfo ? dynamic_cast<CChampImage*>(pclInfo->pclGetChampPropre()) : nullptr;
    if (pclImage) {
      // The cell's own image control shows the decoded picture as it is.
      pclImage->AdopteImage(pclPrendImage(), nullptr);
      pclImage->SetChargementEnCours(false);
    } else {
      CCelluleTable* pclCellule = table.pclGetCelluleStockee(m_nColonne, m_nLigne);
      if (!pclCellule) {
        table.TermineChargementCellule(*this, false);
        return;
      }
      // The picture's bytes stand in the cell: it is drawn without reading its file again.
      pclCellule->valeur = Resultat();
    }
    table.TermineChargementCellule(*this, true);
  }

  void Abandonne() override {
    CChampTable& table = *m_pclTable;
    if (!bAnnulee() && bCibleValide()) {
      CInfoCellule* pclInfo = table.pclGetInfoCellule(m_nLigne, m_nColonne, nullptr);
      if (auto* pclImage = pclInfo ? dynamic_cast<CChampImage*>(pclInfo->pclGetChampPropre()) : nullptr)
        pclImage->SetChargementEnCours(false);
    }
    table.TermineChargementCellule(*this, false);
  }

 private:
  ~CTacheValeurCellule() override = default;

  CChampTable* m_pclTable;
  int64_t m_nLigne;
  int32_t m_nColonne;
};

bool CChampTable::bCelluleEnChargement(int64_t nLigne, int32_t nColonne) {
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne, nullptr);
  return pclInfo && pclInfo->nChargement != 0;
}

void CChampTable::SurValeurCelluleModifiee(int32_t nColonne, int64_t nLigne) {
  if (!bIndiceColonneValide(nColonne) || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  // A conversion of the cell's previous value is stale: it is cancelled, and the new value gets its own.
  if (bCelluleEnChargement(nLigne, nColonne)) {
    for (CTacheValeurCellule* pclTache : m_tachesCellules)
      if (!pclTache->bAnnulee() && pclTache->nGetLigne() == nLigne && pclTache->nGetColonne() == nColonne)
        AnnuleConversionCellule(*pclTache);
  }
  PlanifieChargementImage(nLigne, nColonne, pclImageChargeantEnFond(m_tabColonnes[nColonne]));
}

bool CChampTable::bImageCelluleChargee(int64_t nLigne, int32_t nColonne) {
  return !bCelluleEnChargement(nLigne, nColonne);
}

bool CChampTable::bDonneImageLigne(CChamp* pclChamp, int64_t nLigne, int32_t nColonne, const CValeur& valeur) {
  CChampImage* pclImage = pclSiChargeEnFond(pclChamp);
  if (!pclImage) return false;
  // A text that names a picture is converted by the table first; the rows' pictures are never read by the control
  // itself in the background, where each row's value would replace the one before it.
  const bool bTexte =
      valeur.bEstChaine() && valeur.nCode() != uint8_t(ox::TypeCode::kVmBytes) && !bValeurTexteVide(valeur);
  if (bTexte && bImageCelluleChargee(nLigne, nColonne)) PlanifieChargementImage(nLigne, nColonne, pclImage);
  if (!bImageCelluleChargee(nLigne, nColonne)) {
    pclImage->SetChargementEnCours(true);
    return true;
  }
  pclImage->AbandonneChargementAsynchrone();
  pclImage->SetChargementEnCours(false);
  CValeur copie(valeur);
  pclImage->AffecteValeur(copie);
  return true;
}

void CChampTable::PlanifieChargementImage(int64_t nLigne, int32_t nColonne, CChampImage* pclImage) {
  // A window in its window mode converts no cell in the background.
  if (!pclSiChargeEnFond(pclImage) || bModeFenetre() || !hGetHwnd() || !gpclContexteApplication) return;
  if (!bIndiceColonneValide(nColonne) || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  if (bCelluleEnChargement(nLigne, nColonne) || m_nConversionsFond >= kConversionsFondLimite) return;
  const CValeur* pclValeur = pclGetValeurCellule(nColonne, nLigne, 1);
  if (!pclValeur || (pclValeur->nCode() != uint8_t(ox::TypeCode::kVmBytes) && !pclValeur->bEstChaine())) return;
  if (pclValeur->bEstChaine() && (bValeurTexteVide(*pclValeur) || !bImageLocale(*pclValeur))) return;
  // A text that names no file has nothing to read.
  if (pclValeur->bEstChaine()) {
    CChaine sChemin;
    nTexteValeur(sChemin, pclValeur);
    if (!bFichierExiste(sChemin.pszOuVide())) return;
  }
  CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne);
  if (!pclInfo) return;
  auto* pclTache = new CTacheValeurCellule(*this, nLigne, nColonne, *pclValeur);
  pclInfo->nChargement = 1;
  ++m_nCellulesEnChargement;
  ++m_nConversionsFond;
  m_tachesCellules.push_back(pclTache);  // the table's reference: the one the task was made with
  gpclContexteApplication->PosteTache(pclTache);
  RedessineLigne(nLigne, 0);
}

// The cell's loading mark cleared, and the count of loading cells with it.
void CChampTable::EffaceMarqueChargement(int64_t nLigne, int32_t nColonne) {
  if (CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne, nullptr)) {
    if (std::exchange(pclInfo->nChargement, 0) != 0 && m_nCellulesEnChargement > 0) --m_nCellulesEnChargement;
  }
  if (hGetHwnd() && nLigne >= 0 && nLigne < nGetNbLignes()) RedessineLigne(nLigne, 0);
}

// A cancelled task stays listed until its completion comes back: the worker may still be running it.
void CChampTable::AnnuleConversionCellule(CTacheValeurCellule& tache) {
  if (tache.bAnnulee()) return;
  tache.Annule();
  EffaceMarqueChargement(tache.nGetLigne(), tache.nGetColonne());
}

void CChampTable::TermineChargementCellule(CTacheValeurCellule& tache, bool bConvertie) {
  auto it = std::find(m_tachesCellules.begin(), m_tachesCellules.end(), &tache);
  if (it == m_tachesCellules.end()) return;
  m_tachesCellules.erase(it);
  if (!tache.bAnnulee()) EffaceMarqueChargement(tache.nGetLigne(), tache.nGetColonne());
  if (bConvertie) ++m_nConversionsTerminees;
  tache.LibereValeurs();
  tache.Libere();
}

void CChampTable::AnnuleConversionsCellules() {
  for (CTacheValeurCellule* pclTache : m_tachesCellules) AnnuleConversionCellule(*pclTache);
  m_nCellulesEnChargement = 0;
  m_nConversionsFond = 0;
  m_nConversionsImages = 0;
  // The rows' pictures go with the content they were decoded from.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) m_tabColonnes[c]->OublieImagesLignes();
}

void CChampTable::LibereConversionsCellules() {
  for (CTacheValeurCellule* pclTache : std::exchange(m_tachesCellules, {})) {
    pclTache->Annule();
    pclTache->LibereValeurs();
    pclTache->Libere();
  }
}

void CChampTable::FermetureFenetre() {
  AnnuleConversionsCellules();
  CChampListe::FermetureFenetre();
}

// ---- A cell's text turned into its picture on the window's thread

void CChampTable::MemoriseImageCellule(int64_t nLigne, int32_t nColonne, CChamp* pclChamp, const CValeur& valeur) {
  auto* pclImage = dynamic_cast<CChampImage*>(pclChamp);
  if (!pclImage || m_nConversionsImages > kConversionsImagesMax || bLignesEnControles()) return;
  const auto code = static_cast<ox::TypeCode>(valeur.nCode());
  if (code != ox::TypeCode::kVmString && code != ox::TypeCode::kHeapText8 && code != ox::TypeCode::kVmString8 &&
      code != ox::TypeCode::kHeapTextW)
    return;
  if (bValeurTexteVide(valeur) || !bImageLocale(valeur)) return;
  CCelluleTable* pclCellule = pclGetCelluleStockee(nColonne, nLigne);
  if (!pclCellule) return;
  CChaine sNom;
  nTexteValeur(sNom, &valeur);
  // The image control reads the picture that the text names (never a web address here: that would wait on the
  // network while the table draws); a text that names none stays as it is and is not counted.
  CValeur resultat;
  if (!pclImage->bNomVersObjetImage(sNom.pszOuVide(), nullptr, resultat, 0)) return;
  pclCellule->valeur = resultat;
  ++m_nConversionsImages;
}
