// A table filled from a data source that it was designed without columns for: the data context describes the
// source, the table builds a column for each of its items, then browses the source on its key item and fits the
// columns' widths to what they show.
#include <windows.h>

#include <new>

#include <ox220obj/source_description.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/data/binding_request.h"
#include "controls/base/data/source_binding.h"
#include "controls/base/data_link.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_data_source.h"
#include "controls/table/table/table_source_description.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"

namespace {

// The item of a context's description, as the columns read it.
class CRubriqueContexte final : public IRubriqueDescription {
 public:
  explicit CRubriqueContexte(IRubriqueDescriptionQF* pclRubrique) : m_pclRubrique(pclRubrique) {}
  CRubriqueContexte(const CRubriqueContexte&) = delete;
  CRubriqueContexte& operator=(const CRubriqueContexte&) = delete;

  const wchar_t* pszGetNom() override { return m_pclRubrique->pszGetNom(); }
  int32_t nGetNbElements() override { return m_pclRubrique->nGetNbElements(); }
  int32_t nGetTaille() override { return m_pclRubrique->nGetTaille(); }
  int32_t nGetType() override { return m_pclRubrique->nGetType(); }
  int32_t nGetRang() override { return m_pclRubrique->nGetRang(); }
  const wchar_t* pszGetLibelle() override { return m_pclRubrique->pszGetLibelle(); }
  int32_t nGetChiffresEntiers() override { return m_pclRubrique->nGetChiffresEntiers(); }
  int32_t nGetChiffresDecimaux() override { return m_pclRubrique->nGetChiffresDecimaux(); }
  int32_t nGetSousType() override { return m_pclRubrique->nGetSousType(); }
  // The column keeps whether the engine logs the item's changes.
  bool bDrapeauCopie() override { return m_pclRubrique->bJournalisee() != 0; }
  // An item that cannot be written through the source is shown, not typed into.
  bool bSansSaisie() override { return m_pclRubrique->bLectureSeule() != 0; }
  void Libere() override {
    m_pclRubrique->nLibere();
    delete this;
  }

 private:
  ~CRubriqueContexte() = default;
  IRubriqueDescriptionQF* m_pclRubrique;
};

IRubriqueDescription* pclEnveloppe(IRubriqueDescriptionQF* pclRubrique) {
  if (!pclRubrique) return nullptr;
  auto* pclEnveloppe = new (std::nothrow) CRubriqueContexte(pclRubrique);
  if (!pclEnveloppe) pclRubrique->nLibere();
  return pclEnveloppe;
}

// A context's description of a source, held until it goes out of scope.
class CDescriptionContexte final : public IDescriptionSource {
 public:
  explicit CDescriptionContexte(IDescriptionQF* pclDescription) : m_pclDescription(pclDescription) {}
  CDescriptionContexte(const CDescriptionContexte&) = delete;
  CDescriptionContexte& operator=(const CDescriptionContexte&) = delete;
  ~CDescriptionContexte() { Libere(); }

  int32_t nGetNbRubriques() override { return m_pclDescription->nGetNbRubriques(); }
  IRubriqueDescription* pclGetRubrique(int32_t nIndice) override {
    return pclEnveloppe(m_pclDescription->pclGetRubrique(nIndice));
  }
  IRubriqueDescription* pclGetRubriqueCle(int32_t nIndice) override {
    return pclEnveloppe(m_pclDescription->pclGetRubriqueCle(nIndice));
  }
  int32_t nGetGenre() override { return m_pclDescription->nGetGenre(); }
  void Libere() {
    if (m_pclDescription) m_pclDescription->nLibere();
    m_pclDescription = nullptr;
  }

 private:
  IDescriptionQF* m_pclDescription;
};

// The context's last error as the caller's failure.
[[noreturn]] void LeveErreurContexte(CContexteQF* pclContexte) {
  if (CXError* pclErreur = pclContexte->pclGetErreur())
    if (!pclErreur->bVide()) throw CXError(*pclErreur);
  throw _CXErrorModule1(ox::kErrorNoSource);
}

// The source declared for the control, browsed on an item (none: the order of addition).
bool bDeclareSource(CContexteQF* pclContexte, CChampTable& table, const wchar_t* pszSource,
                    const wchar_t* pszRubrique) {
  CDescLiaison declaration(pszSource, pszRubrique, ox::kBindingRequestConstant, 0, 0);
  return pclContexte->bDeclareSource(static_cast<CObjet*>(&table), &declaration) != 0;
}

// The item that the browse of a fill starts on: no source item ever has this name.
constexpr wchar_t kRubriqueParcoursProvisoire[] = L"???????";
// The browse of a fill: its item becomes the initial one, the rows are read again and the selection stays.
constexpr uint32_t kParcoursRemplissage = ox::kBrowseInitial | ox::kBrowseForce | ox::kBrowseKeepSelection;

}  // namespace

void CChampTable::RemplitDepuisSource(const wchar_t* pszNom, uint32_t nOptions) {
  CContexteQF* pclContexte = pclContexteSource();
  if (!pclContexte) throw _CXErrorModule1(ox::kErrorNoSource);
  // The name may be the table's own, which the fill replaces.
  const CChaine sNom(L"%s", pszNom ? pszNom : L"");

  // A source that the context does not know yet may become known once declared for the control.
  bool bDeclaree = false;
  IDescriptionQF* pclDescription = pclContexte->pclDecritSource(sNom.psz());
  if (!pclDescription) {
    if (!bDeclareSource(pclContexte, *this, sNom.psz(), L"")) LeveErreurContexte(pclContexte);
    bDeclaree = true;
    pclDescription = pclContexte->pclDecritSource(sNom.psz());
    if (!pclDescription) LeveErreurContexte(pclContexte);
  }
  CDescriptionContexte description(pclDescription);

  // The source is browsed on its first key, else on its first item.
  CChaine sCle;
  IRubriqueDescription* pclCle = description.pclGetRubriqueCle(0);
  if (!pclCle) pclCle = description.pclGetRubrique(0);
  if (pclCle) {
    sCle.Affecte(pclCle->pszGetNom() ? pclCle->pszGetNom() : L"");
    pclCle->Libere();
  }

  // The widths are measured on the records of a data file. A query keeps its own order: it is browsed on no item,
  // and its records are not read to measure.
  CValeur genre;
  const int32_t nGenre =
      pclContexte->bInformationSource(sNom.psz(), 0, ox::kQfSourceInfoKind, &genre) ? nValeurEntier(genre) : 0;
  bool bMesureSurSource = nGenre == ox::kQfKindDataFile;
  if (nGenre == ox::kQfKindQuery) {
    bMesureSurSource = false;
    sCle.Vide();
  }
  if (!bDeclaree && !bDeclareSource(pclContexte, *this, sNom.psz(), sCle.pszOuVide())) LeveErreurContexte(pclContexte);

  // From here the table is the source's.
  SupprimeTout();
  SetNomSource(sNom.psz());
  if (description.nGetGenre() == ox::kSourceKindUnranked) nOptions &= ~ox::kSourceColumnsByRank;
  CreeColonnesDescription(description, nOptions);
  description.Libere();

  CXError erreur;
  if (nOptions & ox::kSourceFillReload) {
    RechargeDepuisLiaison(ox::kReloadRows, &erreur, 0);
  } else {
    // The browse item that no item has makes the browse read the source again, even when the table was browsed on
    // the same key before.
    m_sRubriqueParcours.Affecte(kRubriqueParcoursProvisoire);
    ParcourtSource(sCle.pszOuVide(), true, kParcoursRemplissage, &erreur);
  }
  if (!erreur.bVide()) throw erreur;

  if ((nOptions & ox::kSourceFillCopyRecords) && m_nModeContenu == ox::kListRowsInMemory) {
    bLitEnregistrementsNommes(pclContexte, sNom.psz(), 0, true);
    ActualiseNbLignes(0);
  }

  if (nOptions & ox::kSourceFillNoWidthFit) {
    RecalculeTailleClient();
    if (hGetHwnd()) Invalide(nullptr, 0);
    return;
  }
  AjusteLargeursColonnes(bMesureSurSource, false);
  // Anchoring adds the difference of the control's reference width and its client width to the table's width.
  m_tabEtatLargeurs[ox::kTableWidthSlotCorrection] = Geometrie().nLargeurReference - Geometrie().nLargeurClient;
}
