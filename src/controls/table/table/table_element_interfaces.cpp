// A column's interface object: its width at 96 dpi, title, cell type, frozen flag, description record, cell
// control, option bits and special-row handlers, as the VM and the other modules reach them.
#include "controls/table/table/table_element_interfaces.h"

#include <ox220obj/byte_buffer.h>

#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_special_row_handler.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

namespace {
constexpr int32_t kOptionsColonne = 10;  // option bits 0 to 9

OXBOOL Oui(bool b) { return b ? OXTRUE : OXFALSE; }

// The owner lays its columns out again after a change of frozen flag or of option bits.
void RedisposeColonnes(CColonne& colonne) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  if (!pclProprietaire || !pclProprietaire->hGetHwnd()) return;
  if (CChampTable* pclTable = pclProprietaire->pclGetChampTable()) {
    pclTable->CalculeDefilementHorizontal();
    pclTable->InvalideTout(0);
  }
}
}  // namespace

// ---- The column's side

void* CColonne::pclCreeInterface() { return static_cast<IReferenceChamp*>(new CInterfaceColonne(*this)); }

// ---- The interface object

CInterfaceColonne::CInterfaceColonne(CColonne& colonne) : CReferenceObjet(colonne) {}

CColonne& CInterfaceColonne::Colonne() const { return static_cast<CColonne&>(Objet()); }

void OXSTDCALL CInterfaceColonne::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

int32_t OXSTDCALL CInterfaceColonne::nGetLargeur96() { return Colonne().nGetLargeur96(); }
void OXSTDCALL CInterfaceColonne::SetLargeur96(int32_t nLargeur) { Colonne().SetLargeur96(nLargeur); }
OXBOOL OXSTDCALL CInterfaceColonne::bAffichee() { return Oui(Colonne().bEstAffichee()); }

const wchar_t* OXSTDCALL CInterfaceColonne::pszGetTitre() { return Colonne().sGetTitre().pszOuVide(); }
void OXSTDCALL CInterfaceColonne::SetTitre(const wchar_t* pszTitre) { Colonne().SetTitre(pszTitre); }
int32_t OXSTDCALL CInterfaceColonne::nGetTypeCellule() {
  const CChamp* pclChamp = Colonne().pclGetChampCellule();
  return pclChamp ? pclChamp->nGetType() : Colonne().nGetTypeCellule();
}

// A progress-planning column never answers the flag.
OXBOOL OXSTDCALL CInterfaceColonne::bGetOption83() {
  if (Colonne().nGetTypeCellule() == ox::kColumnKindPlanning) return OXFALSE;
  return OXFALSE;  // TODO(table): the column's flag of its property 83, once the column keeps it.
}
void OXSTDCALL CInterfaceColonne::SetOption83(OXBOOL) {
  // TODO(table): stored in the column's flag of its property 83, once the column keeps it.
}

OXBOOL OXSTDCALL CInterfaceColonne::bGetDrapeauCellule() { return Oui(Colonne().m_bSaisissable != 0); }
void OXSTDCALL CInterfaceColonne::SetDrapeauCellule(OXBOOL b) { Colonne().m_bSaisissable = b ? 1 : 0; }

OXBOOL OXSTDCALL CInterfaceColonne::bGetFigee() { return Oui(Colonne().m_bFigee != 0); }
void OXSTDCALL CInterfaceColonne::SetFigee(OXBOOL b) {
  Colonne().SetFigee(b != OXFALSE);
  RedisposeColonnes(Colonne());
}

uint32_t OXSTDCALL CInterfaceColonne::nSauveDescription(ITampon* pTampon) {
  if (!pTampon) return 0;
  CFluxMemoire flux;
  Colonne().EcritDescription(flux);
  const uint32_t nTaille = flux.nRembobine();
  pTampon->Alloue(nTaille);
  if (nTaille && pTampon->pDonnees) flux.nLit(pTampon->pDonnees, nTaille);
  return nTaille;
}
void OXSTDCALL CInterfaceColonne::ChargeDescription(const void* pOctets, uint32_t nLongueur) {
  if (!pOctets || nLongueur == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, nLongueur);
  flux.Positionne(0, ox::kSeekFromStart);
  Colonne().LitDescription(flux);
}

void* OXSTDCALL CInterfaceColonne::pclGetInterfaceCellule() { return Colonne().pclGetInterfaceCellule(); }

// TODO(table): the bit 0x40000 of property 65, the flag of property 84, the word of default 1 and the value of
// property 41, once the column keeps them; until then they read as their defaults and a write is not kept.
OXBOOL OXSTDCALL CInterfaceColonne::bGetOption65() { return OXFALSE; }
void OXSTDCALL CInterfaceColonne::SetOption65(OXBOOL) {}
OXBOOL OXSTDCALL CInterfaceColonne::bGetOption84() { return OXFALSE; }
void OXSTDCALL CInterfaceColonne::SetOption84(OXBOOL) {}
int32_t OXSTDCALL CInterfaceColonne::nGetMotColonne() { return 1; }
void OXSTDCALL CInterfaceColonne::SetMotColonne(int32_t) {}

OXBOOL OXSTDCALL CInterfaceColonne::bGetOption39() { return Oui(Colonne().m_bMultiligne != 0); }
void OXSTDCALL CInterfaceColonne::SetOption39(OXBOOL b) { Colonne().SetMultiligne(b != OXFALSE); }

OXBOOL OXSTDCALL CInterfaceColonne::bGetDrapeauCase() { return Oui(Colonne().m_bCelluleTexte != 0); }
void OXSTDCALL CInterfaceColonne::SetDrapeauCase(OXBOOL b) { Colonne().m_bCelluleTexte = b ? 1 : 0; }

void* OXSTDCALL CInterfaceColonne::pclGetRendu() {
  return nullptr;  // TODO(table): a progress bar's first renderer or an image cell's display parameters.
}
int32_t OXSTDCALL CInterfaceColonne::nGetOption41() { return 0; }
void OXSTDCALL CInterfaceColonne::SetOption41(int32_t) {}

intptr_t OXSTDCALL CInterfaceColonne::nGetMotAuxiliaire() {
  return 0;  // TODO(table): the owning control's auxiliary word, once controls keep one.
}
void OXSTDCALL CInterfaceColonne::SetMotAuxiliaire(intptr_t) {}

void OXSTDCALL CInterfaceColonne::SetIdentifiant(uint32_t nBas, uint32_t nHaut) {
  Colonne().SetIdentifiant((uint64_t(nHaut) << 32) | nBas);
}

void OXSTDCALL CInterfaceColonne::SetOption(int32_t nOption, OXBOOL bActive) {
  CColonne& colonne = Colonne();
  if (nOption >= 0 && nOption < kOptionsColonne) {
    const uint32_t nBit = 1u << nOption;
    colonne.m_nMasqueOptions = bActive ? colonne.m_nMasqueOptions | nBit : colonne.m_nMasqueOptions & ~nBit;
    colonne.m_nMasqueOptionsForcees &= ~nBit;
  }
  RedisposeColonnes(colonne);
}
OXBOOL OXSTDCALL CInterfaceColonne::bGetOption(int32_t nOption) {
  if (nOption < 0 || nOption >= kOptionsColonne) return OXFALSE;
  return Oui((Colonne().m_nMasqueOptions & (1u << nOption)) != 0);
}

// TODO(table): the column word of default 0, once the column keeps it.
void OXSTDCALL CInterfaceColonne::SetMotLibre(int32_t) {}
int32_t OXSTDCALL CInterfaceColonne::nGetMotLibre() { return 0; }

void* OXSTDCALL CInterfaceColonne::pclGetInterfaceCelluleLigne(int32_t) {
  return nullptr;  // TODO(table): the interface of a row's cell element, once the column hands it out.
}
void* OXSTDCALL CInterfaceColonne::pclGetRenduSecond() {
  return nullptr;  // TODO(table): a progress bar's second renderer.
}
intptr_t OXSTDCALL CInterfaceColonne::nColonne139() { return 0; }
void OXSTDCALL CInterfaceColonne::SetLargeur(int32_t nLargeur) { Colonne().SetLargeur(nLargeur, 0); }
intptr_t OXSTDCALL CInterfaceColonne::nColonne141(intptr_t) {
  return 0;  // TODO(table): forwarded to the cell control's operation, once the column's width operations come.
}
intptr_t OXSTDCALL CInterfaceColonne::nColonne142() { return 0; }
int32_t OXSTDCALL CInterfaceColonne::nGetMotSaisie() {
  return 0;  // TODO(table): an edit column's word of its edit cell control.
}

namespace {
// Hands the column's handlers to the caller's callback.
class RappelGestionnaires final : public ox::SpecialRowHandlerVisitor {
 public:
  explicit RappelGestionnaires(IRappelGestionnaireLigne* pRappel) : m_pRappel(pRappel) {}
  void Gestionnaire(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme) override {
    m_pRappel->Gestionnaire(pszPremier, pszDeuxieme, pszTroisieme);
  }

 private:
  IRappelGestionnaireLigne* m_pRappel;
};
}  // namespace

void OXSTDCALL CInterfaceColonne::EnumereGestionnaires(IRappelGestionnaireLigne* pRappel) {
  if (!pRappel) return;
  RappelGestionnaires rappel(pRappel);
  Colonne().EnumereGestionnairesLignes(rappel);
}
void OXSTDCALL CInterfaceColonne::AjouteGestionnaire(const wchar_t* pszA, const wchar_t* pszB, const wchar_t* pszC) {
  Colonne().AjouteGestionnaireLigne(pszA, pszB, pszC);
}
void OXSTDCALL CInterfaceColonne::SupprimeGestionnaires() { Colonne().EffaceGestionnairesLignes(); }
