#include "controls/edit/edit/edit_interface.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"

namespace {
// VM type codes that an edit answers in 8-bit string mode: its Unicode texts as 8-bit ones.
constexpr uint16_t kVmTypeTexteAnsi = 18;
constexpr uint16_t kVmTypeChaineVM = 16;
constexpr uint16_t kVmTypeChaineVMAnsi = 19;
// The options of a mask's configuration: always 4; 1 with a currency conversion, 2 for a currency value.
constexpr uint32_t kOptionsMasque = 4;
constexpr uint32_t kOptionMasqueConversion = 1;
constexpr uint32_t kOptionMasqueMonetaire = 2;
constexpr uint32_t kPageCodeUTF8 = 65001;

OXBOOL Sortie(OXBOOL* pb, bool b) { return pb ? (*pb = Booleen(b)) : OXFALSE; }

// The four scroll settings applied at once, then the field drawn again when they changed.
void AppliqueDefilement(CChampSaisie& saisie, bool bAutoV, bool bAutoH, int32_t eModeV, int32_t eModeH) {
  if (!saisie.bSetOptionsDefilement(bAutoV, bAutoH, eModeV, eModeH)) return;
  if (const HWND hWnd = saisie.hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}
}  // namespace

CInterfaceChampSaisie::CInterfaceChampSaisie(CChampSaisie& saisie) : CInterfaceChamp(saisie) {}

CChampSaisie& CInterfaceChampSaisie::Saisie() const { return static_cast<CChampSaisie&>(Champ()); }

// ---- Value kind and type

void CInterfaceChampSaisie::SetTypeSaisie(int32_t nGenre) {
  if (nGenre < ox::kEditText || nGenre > ox::kEditKindLast || nGenre == nGetTypeSaisie()) return;
  Saisie().SetTypeSaisie(nGenre);
}

int32_t CInterfaceChampSaisie::nGetTypeSaisie() { return Saisie().eGetTypeSaisie(); }

void CInterfaceChampSaisie::SetTypeVMValeur(int32_t nTypeVM) {
  Saisie().SetSousTypeNumerique(static_cast<uint16_t>(nTypeVM));
}

int32_t CInterfaceChampSaisie::nGetTypeVMValeur() {
  CChampSaisie& saisie = Saisie();
  const uint16_t nType = saisie.m_wTypeVM;
  if (CChamp::bFenetreActive(&saisie) && !saisie.m_bTextesUTF8) {
    if (nType == ox::kVmTypeText) return kVmTypeTexteAnsi;
    if (nType == kVmTypeChaineVM) return kVmTypeChaineVMAnsi;
  }
  return nType;
}

// ---- Scrolling

void CInterfaceChampSaisie::GetEtatDefilement(OXBOOL* pbAutoV, OXBOOL* pbAutoH, OXBOOL* pbBarreV, OXBOOL* pbBarreH) {
  CChampSaisie& saisie = Saisie();
  Sortie(pbAutoV, saisie.m_bDefilementAutoV);
  Sortie(pbAutoH, saisie.m_bDefilementAutoH);
  Sortie(pbBarreV, saisie.bAscenseurVAffiche());
  Sortie(pbBarreH, saisie.bAscenseurHAffiche());
}

void CInterfaceChampSaisie::SetModeAscenseur(int32_t nMode, OXBOOL bVertical) {
  CChampSaisie& saisie = Saisie();
  if (nMode < ox::kScrollBarAlways || nMode > ox::kScrollBarNone) return;
  if (!saisie.hGetHwnd()) {
    (bVertical ? saisie.m_eAscenseurV : saisie.m_eAscenseurH) = nMode;
    return;
  }
  AppliqueDefilement(saisie, saisie.m_bDefilementAutoV, saisie.m_bDefilementAutoH,
                     bVertical ? nMode : saisie.m_eAscenseurV, bVertical ? saisie.m_eAscenseurH : nMode);
}

int32_t CInterfaceChampSaisie::nGetModeAscenseur(OXBOOL bVertical) {
  CChampSaisie& saisie = Saisie();
  if (saisie.bEstHTML()) return ox::kScrollBarAutomatic;
  return bVertical ? saisie.m_eAscenseurV : saisie.m_eAscenseurH;
}

OXBOOL CInterfaceChampSaisie::bGetDefilementAutoV() { return Booleen(Saisie().m_bDefilementAutoV); }
OXBOOL CInterfaceChampSaisie::bGetDefilementAutoH() { return Booleen(Saisie().m_bDefilementAutoH); }

void CInterfaceChampSaisie::SetDefilementAutoV(OXBOOL bAuto) {
  CChampSaisie& saisie = Saisie();
  AppliqueDefilement(saisie, bAuto != OXFALSE, saisie.m_bDefilementAutoH, saisie.m_eAscenseurV, saisie.m_eAscenseurH);
}

void CInterfaceChampSaisie::SetDefilementAutoH(OXBOOL bAuto) {
  CChampSaisie& saisie = Saisie();
  AppliqueDefilement(saisie, saisie.m_bDefilementAutoV, bAuto != OXFALSE, saisie.m_eAscenseurV, saisie.m_eAscenseurH);
}

// ---- Input options

OXBOOL CInterfaceChampSaisie::bGetSelectionneTout() { return Booleen(Saisie().m_bSelectionneTout); }
void CInterfaceChampSaisie::SetSelectionneTout(OXBOOL b) { Saisie().m_bSelectionneTout = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetChampSuivantAuto() { return Booleen(Saisie().m_bChampSuivantAuto); }
void CInterfaceChampSaisie::SetChampSuivantAuto(OXBOOL b) { Saisie().m_bChampSuivantAuto = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetObligatoire() { return Booleen(Saisie().m_bObligatoire); }
void CInterfaceChampSaisie::SetObligatoire(OXBOOL b) { Saisie().m_bObligatoire = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetZeroEstVide() { return Booleen(Saisie().m_bZeroEstVide); }
void CInterfaceChampSaisie::SetZeroEstVide(OXBOOL b) { Saisie().m_bZeroEstVide = b != OXFALSE; }
void CInterfaceChampSaisie::SetVideSiNull(OXBOOL b) { Saisie().m_bVideSiNull = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetVideSiNull() { return Booleen(Saisie().m_bVideSiNull); }
void CInterfaceChampSaisie::SetFondInactif(OXBOOL b) { Saisie().m_bFondInactifStyle = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetFondInactif() { return Booleen(Saisie().m_bFondInactifStyle); }
void CInterfaceChampSaisie::SetMemoriserHistorique(OXBOOL b) { Saisie().m_bMemoriserHistorique = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetMemoriserHistorique() { return Booleen(Saisie().m_bMemoriserHistorique); }
void CInterfaceChampSaisie::SetBulleBornes(OXBOOL b) { Saisie().m_bBulleBornes = b != OXFALSE; }
void CInterfaceChampSaisie::SetCompletionChemin(OXBOOL b) { Saisie().m_bCompletionChemin = b != OXFALSE; }
OXBOOL CInterfaceChampSaisie::bGetCompletionChemin() { return Booleen(Saisie().m_bCompletionChemin); }

void CInterfaceChampSaisie::SetCompletionFichier(OXBOOL bCompletion) {
  CChampSaisie& saisie = Saisie();
  const bool b = bCompletion != OXFALSE;
  if (b == saisie.m_bCompletionFichier) return;
  saisie.m_bCompletionFichier = b;
  saisie.m_bCompletionFichierActive = b;
  // The bound file is found again at the next completion.
  saisie.m_pclFichierCompletion = nullptr;
}

OXBOOL CInterfaceChampSaisie::bGetCompletionFichier() { return Booleen(Saisie().m_bCompletionFichier); }

// ---- Currency conversion

void CInterfaceChampSaisie::SetConversion(int32_t nConversion) {
  CChampSaisie& saisie = Saisie();
  saisie.SetConversionMonetaire(nConversion != 0);
  // The flag keeps the number it was given.
  saisie.m_nConversion = nConversion;
}

int32_t CInterfaceChampSaisie::nGetConversion() { return Saisie().m_nConversion; }

void* CInterfaceChampSaisie::pclGetInterfaceConversion() {
  CChampSaisie& saisie = Saisie();
  if (saisie.m_nConversion == 0 || saisie.m_pclConversion == nullptr) return nullptr;
  return saisie.m_pclConversion->pclGetInterface();
}

// ---- Identity, formatting and masks

void CInterfaceChampSaisie::SetIdentifiant(uint32_t nBas, uint32_t nHaut) {
  Saisie().SetIdentifiant(static_cast<uint64_t>(nHaut) << 32 | nBas);
}

void CInterfaceChampSaisie::FormateValeur(const CValeur* pValeur, CValeur* pResultat) {
  if (!pResultat) return;
  CChampSaisie& saisie = Saisie();
  CValeur copie;
  if (pValeur) copie = *pValeur;
  CChaine sTexte;
  saisie.FormateValeur(copie, sTexte, saisie.bAFocus());
  pResultat->SetChaine(sTexte.pszOuVide());
}

void CInterfaceChampSaisie::SetTexteMasqueNumerique(const wchar_t* pszTexte) {
  CChampSaisie& saisie = Saisie();
  CMasque* pclMasque = nullptr;
  const int32_t eType = saisie.eGetTypeSaisie();
  if ((eType != ox::kEditNumeric && eType != ox::kEditCurrency) || !saisie.bGetMasqueNumerique(&pclMasque)) return;
  CMasqueNumerique* pclNumerique = pclMasque ? pclMasque->pclGetMasqueNumerique() : nullptr;
  if (!pclNumerique) return;
  // The display text is given again with it: a copy, as the mask rebuilds it from what it is given.
  const CChaine sAffichage(pclNumerique->pszGetMasque());
  pclNumerique->SetMasques(pszTexte ? pszTexte : L"", sAffichage.pszOuVide());
}

void CInterfaceChampSaisie::ReconfigureMasque(intptr_t nArgument) {
  CChampSaisie& saisie = Saisie();
  if (!saisie.m_pclMasque) return;
  uint32_t nOptions = kOptionsMasque;
  if (saisie.m_nConversion) nOptions |= kOptionMasqueConversion;
  if (saisie.m_eTypeSaisie == ox::kEditNumeric && saisie.m_wTypeVM == ox::kVmTypeCurrency)
    nOptions |= kOptionMasqueMonetaire;
  const uint32_t nPageCode = CChamp::bFenetreActive(&saisie) ? saisie.nGetPageCode() : kPageCodeUTF8;
  saisie.m_pclMasque->SetContexte(reinterpret_cast<CParametresRegionaux*>(nArgument), nOptions, nPageCode);
  if (saisie.hGetHwnd()) saisie.RafraichitTexteMasque();
}

const wchar_t* CInterfaceChampSaisie::pszGetTexteMasque() {
  CChampSaisie& saisie = Saisie();
  if (saisie.m_pclMasque && saisie.m_pclMasque->bGetMasque(m_sTexteMasque)) return m_sTexteMasque.pszOuVide();
  CValeur porteur;
  m_sTexteMasque.Affecte(pszValeurEnChaine(saisie.m_clMasqueSaisie, porteur));
  return m_sTexteMasque.pszOuVide();
}

OXBOOL CInterfaceChampSaisie::bEstDateHeure() {
  CChampSaisie& saisie = Saisie();
  return Booleen(saisie.m_eTypeSaisie == ox::kEditDate && saisie.bEstDateHeure());
}

// ---- Toolbar, calendar, button and picture

void CInterfaceChampSaisie::SetBarreOutils(OXBOOL bBarre) {
  Saisie().m_bBarreOutils = bBarre != OXFALSE;
  AppliqueBarreOutils();
}

OXBOOL CInterfaceChampSaisie::bGetBarreOutils() { return Booleen(Saisie().m_bBarreOutils); }

void CInterfaceChampSaisie::SetGardeBarreOutils(OXBOOL bGarde) {
  Saisie().m_bGardeBarreOutils = bGarde != OXFALSE;
  AppliqueBarreOutils();
}

OXBOOL CInterfaceChampSaisie::bGetGardeBarreOutils() { return Booleen(Saisie().m_bGardeBarreOutils); }

void* CInterfaceChampSaisie::pclGetCalendrier() {
  // TODO(schedule): a date edit's drop-down calendar, made on first use, answers its interface object.
  return nullptr;
}

int32_t CInterfaceChampSaisie::nGetLargeurBouton() { return Saisie().nLargeurBouton(); }

void* CInterfaceChampSaisie::pclGetReglageImage() {
  CChampSaisie& saisie = Saisie();
  if (!saisie.m_pclImage) saisie.m_pclImage = new (std::nothrow) CReglageImage;
  return saisie.m_pclImage;
}

// ---- Options that the description keeps

void CInterfaceChampSaisie::SetOptionA(int32_t nOption) { Saisie().m_nOptionDescriptionA = nOption; }
int32_t CInterfaceChampSaisie::nGetOptionA() { return Saisie().m_nOptionDescriptionA; }
int32_t CInterfaceChampSaisie::nGetOptionB() { return Saisie().m_nOptionDescriptionB; }
void CInterfaceChampSaisie::SetOptionB(int32_t nOption) { Saisie().m_nOptionDescriptionB = nOption; }
int32_t CInterfaceChampSaisie::nGetOptionC() { return Saisie().m_nOptionDescriptionC; }
void CInterfaceChampSaisie::SetOptionC(int32_t nOption) { Saisie().m_nOptionDescriptionC = nOption; }

const wchar_t* CInterfaceChampSaisie::pszGetOptionTexte() {
  const wchar_t* pszTexte = Saisie().m_pszOptionDescription;
  return pszTexte ? pszTexte : L"";
}

void CInterfaceChampSaisie::SetOptionTexte(const wchar_t* pszTexte) {
  CChampSaisie& saisie = Saisie();
  wchar_t* pszCopie = nullptr;
  if (pszTexte) {
    const size_t nLongueur = wcslen(pszTexte);
    pszCopie = new (std::nothrow) wchar_t[nLongueur + 1];
    if (!pszCopie) return;
    wmemcpy(pszCopie, pszTexte, nLongueur + 1);
  }
  delete[] std::exchange(saisie.m_pszOptionDescription, pszCopie);
}

// ---- Shared places and destruction

int32_t CInterfaceChampSaisie::nPartageSaisie1() { return 0; }
int32_t CInterfaceChampSaisie::nPartageSaisie2() { return 0; }
int32_t CInterfaceChampSaisie::nPartageSaisie3() { return 0; }
int32_t CInterfaceChampSaisie::nPartageSaisie4() { return 0; }
int32_t CInterfaceChampSaisie::nPartageSaisie5() { return 0; }
int32_t CInterfaceChampSaisie::nPartageSaisie6() { return 0; }

void CInterfaceChampSaisie::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

void CInterfaceChampSaisie::AppliqueBarreOutils() {
  CChampSaisie& saisie = Saisie();
  if (!saisie.m_bBarreOutils) return;
  if (saisie.m_bGardeBarreOutils)
    saisie.AfficheBarreMiseEnForme();
  else
    saisie.MasqueBarreMiseEnForme(0);
}
