// A column's interface object: its width at 96 dpi, title, cell type, flags, frozen flag, description record, cell
// control, option bits, cells and special-row handlers, as the VM and the other modules reach them; and a container
// column's, which adds its value child.
#include "controls/table/table/table_element_interfaces.h"

#include <ox220obj/byte_buffer.h>

#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/images/image_parameters.h"

namespace {
constexpr int32_t kOptionsColonne = 10;  // option bits 0 to 9
constexpr int32_t kNaturePlanning = 3;   // the nature of a progress-planning column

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

// ---- The interface objects

CInterfaceColonneCommune::CInterfaceColonneCommune(CColonne& colonne) : CReferenceObjet(colonne) {}

CColonne& CInterfaceColonneCommune::Colonne() const { return static_cast<CColonne&>(Objet()); }

int32_t OXSTDCALL CInterfaceColonneCommune::nGetNature() {
  return Colonne().bEstColonnePlanning() ? kNaturePlanning : ox::kDefaultNature;
}

OXBOOL OXSTDCALL CInterfaceColonneCommune::bAffichable() {
  CChamp* pclTable = Colonne().pclGetProprietaire();
  return Oui(pclTable && pclTable->bAFenetreSysteme());
}

intptr_t OXSTDCALL CInterfaceColonneCommune::NonDisponible32() {
  if (Colonne().bEstColonnePlanning())
    if (CChamp* pclCellule = Colonne().pclGetChampCellule()) pclCellule->ErreurNonDisponible();
  return 0;
}

void OXSTDCALL CInterfaceColonne::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

CInterfaceColonneConteneur::CInterfaceColonneConteneur(CColonneConteneur& colonne)
    : CInterfaceColonneCommune(colonne) {}

CColonneConteneur& CInterfaceColonneConteneur::ColonneConteneur() const {
  return static_cast<CColonneConteneur&>(Colonne());
}

void OXSTDCALL CInterfaceColonneConteneur::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- The column's operations

int32_t OXSTDCALL CInterfaceColonneCommune::nGetLargeur96() { return Colonne().nGetLargeur96(); }
void OXSTDCALL CInterfaceColonneCommune::SetLargeur96(int32_t nLargeur) { Colonne().SetLargeur96(nLargeur); }
OXBOOL OXSTDCALL CInterfaceColonneCommune::bAffichee() { return Oui(Colonne().bEstAffichee()); }

const wchar_t* OXSTDCALL CInterfaceColonneCommune::pszGetTitre() { return Colonne().sGetTitre().pszOuVide(); }
void OXSTDCALL CInterfaceColonneCommune::SetTitre(const wchar_t* pszTitre) { Colonne().SetTitre(pszTitre); }
int32_t OXSTDCALL CInterfaceColonneCommune::nGetTypeCellule() {
  const CChamp* pclChamp = Colonne().pclGetChampCellule();
  return pclChamp ? pclChamp->nGetType() : Colonne().nGetTypeCellule();
}

// A progress-planning column never answers the flag of property 83, whatever it keeps.
OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetOption83() {
  if (Colonne().nGetTypeCellule() == ox::kColumnKindPlanning) return OXFALSE;
  return Oui(Colonne().m_bDrapeau16 != 0);
}
void OXSTDCALL CInterfaceColonneCommune::SetOption83(OXBOOL b) { Colonne().m_bDrapeau16 = b ? 1 : 0; }

OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetDrapeauCellule() { return Oui(Colonne().m_bSaisissable != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetDrapeauCellule(OXBOOL b) { Colonne().m_bSaisissable = b ? 1 : 0; }

OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetFigee() { return Oui(Colonne().m_bFigee != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetFigee(OXBOOL b) {
  Colonne().SetFigee(b != OXFALSE);
  RedisposeColonnes(Colonne());
}

uint32_t OXSTDCALL CInterfaceColonneCommune::nSauveDescription(ITampon* pTampon) {
  if (!pTampon) return 0;
  CFluxMemoire flux;
  Colonne().EcritDescription(flux);
  const uint32_t nTaille = flux.nRembobine();
  pTampon->Alloue(nTaille);
  if (nTaille && pTampon->pDonnees) flux.nLit(pTampon->pDonnees, nTaille);
  return nTaille;
}
void OXSTDCALL CInterfaceColonneCommune::ChargeDescription(const void* pOctets, uint32_t nLongueur) {
  if (!pOctets || nLongueur == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, nLongueur);
  flux.Positionne(0, ox::kSeekFromStart);
  Colonne().LitDescription(flux);
}

void* OXSTDCALL CInterfaceColonneCommune::pclGetInterfaceCellule() { return Colonne().pclGetInterfaceCellule(); }

// Bit 0x40000 of property 65 and the flag of property 84, stored as they come.
OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetOption65() { return Oui(Colonne().m_bDrapeau18 != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetOption65(OXBOOL b) { Colonne().m_bDrapeau18 = b ? 1 : 0; }
OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetOption84() { return Oui(Colonne().m_bDrapeau17 != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetOption84(OXBOOL b) { Colonne().m_bDrapeau17 = b ? 1 : 0; }
// The column's word of default 1: when its combo cells draw their drop-down button (0 never, 1 when asked, 2
// always), stored as it comes.
int32_t OXSTDCALL CInterfaceColonneCommune::nGetMotColonne() { return Colonne().m_nModeBoutonCombo; }
void OXSTDCALL CInterfaceColonneCommune::SetMotColonne(int32_t n) { Colonne().m_nModeBoutonCombo = n; }

OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetOption39() { return Oui(Colonne().m_bMultiligne != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetOption39(OXBOOL b) { Colonne().SetMultiligne(b != OXFALSE); }

OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetDrapeauCase() { return Oui(Colonne().m_bCelluleTexte != 0); }
void OXSTDCALL CInterfaceColonneCommune::SetDrapeauCase(OXBOOL b) { Colonne().m_bCelluleTexte = b ? 1 : 0; }

void* OXSTDCALL CInterfaceColonneCommune::pclGetRendu() {
  // The display parameters of an image column's cells, or of a progress-bar column's first picture, with a
  // reference for the caller.
  CParamImage* pclParametres = Colonne().pclGetParametresImage();
  return pclParametres ? static_cast<IParamImage*>(pclParametres) : nullptr;
}
// The second text-kind word of the cells (property 41): kept, and given to the cell control as its own.
int32_t OXSTDCALL CInterfaceColonneCommune::nGetOption41() { return Colonne().m_nGenreTexteSecondaire; }
void OXSTDCALL CInterfaceColonneCommune::SetOption41(int32_t n) {
  CColonne& colonne = Colonne();
  colonne.m_nGenreTexteSecondaire = n;
  if (CChamp* pclCellule = colonne.pclGetChampCellule()) {
    CValeur valeur(n);
    pclCellule->bSetProprieteParId(Property::VerticalAlignment, valeur, nullptr);
  }
}

// The owning control's attached word: the column keeps none of its own.
intptr_t OXSTDCALL CInterfaceColonneCommune::nGetMotAuxiliaire() {
  CChamp* pclProprietaire = Colonne().pclGetProprietaire();
  return pclProprietaire ? pclProprietaire->nGetMotAttache() : 0;
}
void OXSTDCALL CInterfaceColonneCommune::SetMotAuxiliaire(intptr_t n) {
  if (CChamp* pclProprietaire = Colonne().pclGetProprietaire()) pclProprietaire->SetMotAttache(static_cast<int32_t>(n));
}

void OXSTDCALL CInterfaceColonneCommune::SetIdentifiant(uint32_t nBas, uint32_t nHaut) {
  Colonne().SetIdentifiant((uint64_t(nHaut) << 32) | nBas);
}

void OXSTDCALL CInterfaceColonneCommune::SetOption(int32_t nOption, OXBOOL bActive) {
  CColonne& colonne = Colonne();
  if (nOption >= 0 && nOption < kOptionsColonne) {
    const uint32_t nBit = 1u << nOption;
    colonne.m_nMasqueOptions = bActive ? colonne.m_nMasqueOptions | nBit : colonne.m_nMasqueOptions & ~nBit;
    colonne.m_nMasqueOptionsForcees &= ~nBit;
  }
  RedisposeColonnes(colonne);
}
OXBOOL OXSTDCALL CInterfaceColonneCommune::bGetOption(int32_t nOption) {
  if (nOption < 0 || nOption >= kOptionsColonne) return OXFALSE;
  return Oui((Colonne().m_nMasqueOptions & (1u << nOption)) != 0);
}

// The column's word of default 0, which only the VM reads.
void OXSTDCALL CInterfaceColonneCommune::SetMotLibre(int32_t n) { Colonne().m_nMotLibre = n; }
int32_t OXSTDCALL CInterfaceColonneCommune::nGetMotLibre() { return Colonne().m_nMotLibre; }

// The cell element of a 1-based row: its interface object holds the only reference, so that the caller's release
// deletes it. A row that does not exist answers null: the slot has no error to raise.
void* OXSTDCALL CInterfaceColonneCommune::pclGetInterfaceCelluleLigne(int32_t nLigne) {
  CObjet* pclCellule = nullptr;
  try {
    pclCellule = Colonne().pclGetCellule(nLigne);
  } catch (const CXError&) {
    return nullptr;
  }
  if (!pclCellule) return nullptr;
  void* pclInterface = pclCellule->pclGetInterface();
  pclCellule->nLibereReference();
  return pclInterface;
}
void* OXSTDCALL CInterfaceColonneCommune::pclGetRenduSecond() {
  // A progress-bar column's second picture's display parameters, with a reference for the caller.
  CParamImage* pclParametres = Colonne().pclGetParametresImageFond();
  return pclParametres ? static_cast<IParamImage*>(pclParametres) : nullptr;
}
// The column operations that follow the cell of a row: the container column's interface (none for another), the
// width, the cell control's formatting rules and the tree's indentation of the cells (none but in a tree table).
intptr_t OXSTDCALL CInterfaceColonneCommune::nColonne139() {
  return reinterpret_cast<intptr_t>(Colonne().pclGetInterfaceColonne());
}
void OXSTDCALL CInterfaceColonneCommune::SetLargeur(int32_t nLargeur) { Colonne().ChangeLargeur(nLargeur, false); }
intptr_t OXSTDCALL CInterfaceColonneCommune::nColonne141(intptr_t) {
  return reinterpret_cast<intptr_t>(Colonne().pclGetReglesMef());
}
intptr_t OXSTDCALL CInterfaceColonneCommune::nColonne142() { return Colonne().nGetDecalageContenu(-1); }
int32_t OXSTDCALL CInterfaceColonneCommune::nGetMotSaisie() {
  // The word of an edit column's cell control: the column's construction clears it and nothing sets it again, so
  // every column answers 0.
  return 0;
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

void OXSTDCALL CInterfaceColonneCommune::EnumereGestionnaires(IRappelGestionnaireLigne* pRappel) {
  if (!pRappel) return;
  RappelGestionnaires rappel(pRappel);
  Colonne().EnumereGestionnairesLignes(rappel);
}
void OXSTDCALL CInterfaceColonneCommune::AjouteGestionnaire(const wchar_t* pszA, const wchar_t* pszB,
                                                            const wchar_t* pszC) {
  Colonne().AjouteGestionnaireLigne(pszA, pszB, pszC);
}
void OXSTDCALL CInterfaceColonneCommune::SupprimeGestionnaires() { Colonne().EffaceGestionnairesLignes(); }

// ---- The container column's value child

void* OXSTDCALL CInterfaceColonneConteneur::pclGetInterfaceEnfantValeur() {
  CChamp* pclEnfant = ColonneConteneur().pclGetEnfantValeur();
  return pclEnfant ? pclEnfant->pclGetInterface() : nullptr;
}
void OXSTDCALL CInterfaceColonneConteneur::SetNomEnfantValeur(const wchar_t* pszNom) {
  ColonneConteneur().SetNomEnfantValeur(pszNom);
}
const wchar_t* OXSTDCALL CInterfaceColonneConteneur::pszGetNomEnfantValeur() {
  return ColonneConteneur().sGetNomEnfantValeur().pszOuVide();
}
