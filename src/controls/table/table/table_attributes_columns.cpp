// The attribute columns: their bound control and property, their value type, the casts by which callers tell them
// apart, and the record that stands for them in their owner's description.
#include <windows.h>

#include <ox220obj/control_reference.h>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/table/table/table_attribute_columns.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
const ox::FactoryRegistration gColonneType41(ox::ControlType::ColumnType41, &CColonneType41::hrCree);

// The cell control of every attribute column: a label, which shows nothing.
constexpr int32_t kTypeCelluleLibelle = 3;
// The property numbers that the property table covers.
constexpr int32_t kDernierePropriete = 346;
}  // namespace

CElementBase907::CElementBase907(CChamp* pclProprietaire, const wchar_t* pszNom)
    : CColonne(pclProprietaire, pszNom, kTypeCelluleLibelle) {
  // An attribute column is never shown, never edited and never saved with the columns' layout.
  m_bVisible = 0;
  m_bVisibleOuverture = 0;
  m_bSaisissable = 0;
}

CElementBase907::~CElementBase907() { SetChampLie(nullptr); }

void CElementBase907::SetChampLie(CChamp* pclChamp) {
  if (pclChamp) pclChamp->AjouteReference();
  if (CChamp* pclAncien = std::exchange(m_pclChampLie, pclChamp)) pclAncien->nLibereReference();
}

int32_t CElementBase907::nGetTypeValeur() const {
  if (!m_pclChampLie) return ox::kDefaultValueType;
  IReferenceChamp* pclReference = m_pclChampLie->pclGetReference();
  return pclReference ? pclReference->nGetTypeValeur() : ox::kDefaultValueType;
}

int32_t CElementBase907::nGetTypeValeurCellules() const {
  if (!m_pclChampLie || m_nProprieteLiee == ox::kAttributeInternalWindow ||
      m_nProprieteLiee == ox::kAttributeUnchanged54)
    return ox::kAttributeValueTypeAny;
  if (m_nProprieteLiee == ox::kAttributeValue) {
    // TODO(table): an edit gives its own value type, a combo box its own, and a check box 110 or 1 as its own
    // test says, once those controls answer them; a label, an image and every other control keep any value.
    return ox::kAttributeValueTypeAny;
  }
  if (m_nProprieteLiee < 0 || m_nProprieteLiee > kDernierePropriete) return 0;
  // TODO(table): the VM type of the property in the component's property descriptions, once the library keeps
  // them; any value meanwhile.
  return ox::kAttributeValueTypeAny;
}

int32_t CElementBase907::nGetGenreImage() const {
  // TODO(table): the first word of the bound control's image display parameters, once controls keep them.
  return ox::kAttributeImageModeDefault;
}

CChamp* CElementBase907::pclChercheChampLie() {
  CChamp* pclProprietaire = pclGetProprietaire();
  CObjet* pclObjet =
      pclProprietaire ? pclProprietaire->pclChercheObjet(m_sNomChampLie.psz(), ox::kFindChildren) : nullptr;
  return pclObjet ? pclObjet->pclGetChamp() : nullptr;
}

void CElementBase907::ResoutIndiceModele() {
  if (m_sNomChampLie.bVide()) {
    m_nIndiceModele = -1;
    return;
  }
  // TODO(containers): the owner's template lookup answers the bound control's index and may change the flag that
  // keeps it up to date, once the looper has its template controls.
}

void CElementBase907::MetAJourCellule() {
  if (m_sNomChampLie.bVide()) {
    m_nIndiceModele = -1;
    return;
  }
  if (!pclGetProprietaire()) return;
  if (!m_pclChampLie) SetChampLie(pclChercheChampLie());
  ResoutIndiceModele();
}

CChamp* CColonneTable907::pclChercheChampLie() {
  CChamp* pclCellule = m_pclConteneur ? m_pclConteneur->pclGetChampCellule() : nullptr;
  CObjet* pclObjet = pclCellule ? pclCellule->pclChercheObjet(m_sNomChampLie.psz(), ox::kFindChildren) : nullptr;
  return pclObjet ? pclObjet->pclGetChamp() : nullptr;
}

void CColonneTable907::MetAJourCellule() {
  if (!m_sNomChampLie.bVide() && !pclGetChampLie()) SetChampLie(pclChercheChampLie());
}

void CElementBase907::EcritDescription(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kAttributeRecordVersion);
  flux.EcritChaineUTF8(pszGetNom(), true);
  flux.EcritEntier64(nGetIdentifiant());
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_bLiee));
  flux.EcritChaineUTF8(m_sLiaison.psz(), true);
  flux.EcritChaineUTF8(m_sNomChampLie.psz(), true);
  ox::EcritSigne(flux, m_nProprieteLiee);
}

void CElementBase907::LitDescription(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kAttributeRecordVersion, ox::kAttributeRecordVersionHighest);
  LitNomEtIdentifiant(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  ox::nLitMot(flux);  // the linked flag: the link text sets it again
  CChaine sLiaison;
  ox::LitTexte(flux, sLiaison);
  SetLiaison(sLiaison.psz());
  ox::LitTexte(flux, m_sNomChampLie);
  m_nProprieteLiee = ox::nLitMotSigne(flux);
  // Fields that later versions add are skipped.
  if (bloc.nTaille() != 0) bloc.Ferme();
}

HRESULT CColonneType41::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CColonneType41>(ppObjet, nullptr, static_cast<CChamp*>(nullptr),
                                         static_cast<const wchar_t*>(nullptr));
}
