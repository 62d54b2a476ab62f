#include "functions/frame/call_frame.h"

#include <algorithm>
#include <vector>

#include <ox220obj/vm_name_service.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_description.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/control.h"
#include "core/text/host_texts.h"
#include "functions/frame/adapters.h"
#include "functions/frame/function_table.h"

namespace {

// The further arguments that a text is built from stop at this number.
constexpr int32_t kDernierParametreTexte = 255;
constexpr uint8_t kCodeTexteUnicode = static_cast<uint8_t>(ox::TypeCode::kHeapTextW);
constexpr uint8_t kCodeTampon = static_cast<uint8_t>(ox::TypeCode::kVmBytes);
constexpr uint32_t kErreurParametreTexte = 10009;  // %1 the argument's number
constexpr uint32_t kErreurTypeChampMessage = 10416;

// The text of a value: converted in place to a UTF-16 text first when it holds another code. Null when it
// cannot be made text.
const wchar_t* pszTexteValeur(CValeur& valeur, bool bModeOctets) {
  if (valeur.nCode() == kCodeTampon && bModeOctets) {
    // An 8-bit buffer of a program that works in 8-bit strings is text of the current code page.
    CChaineVMA octets;
    valeur.nGetTamponVM(octets);
    const char* psz = octets.pszTexte();
    const int32_t n = static_cast<int32_t>(octets.nLongueur());
    CChaine texte;
    if (n > 0) {
      const int32_t nUnites = MultiByteToWideChar(CP_ACP, 0, psz, n, nullptr, 0);
      std::wstring tampon(static_cast<size_t>(nUnites), L'\0');
      MultiByteToWideChar(CP_ACP, 0, psz, n, tampon.data(), nUnites);
      texte.Affecte(tampon.c_str());
    }
    valeur.SetChaine(texte.pszOuVide());
  }
  if (valeur.nCode() != kCodeTexteUnicode && valeur.nConvertitType(kCodeTexteUnicode) != 0) return nullptr;
  const wchar_t* psz = nullptr;
  if (valeur.Conv().nGetTexteW(&psz) != 0 || psz == nullptr) return L"";
  return psz;
}

}  // namespace

bool bLitParametreAppel(CObjetComposante& appelant, int32_t nIndice, CValeur& valeur) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return false;
  return pclVM->bGetParametre(nIndice, appelant.nGetAppel(), &valeur, appelant.pclGetErreur()) != 0;
}

bool bAjouteParametresTexte(CObjetComposante& appelant, CChaine& sTexte, int32_t nPremier,
                            const wchar_t* pszSeparateur) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  const bool bModeOctets = pclVM != nullptr && ox::bModeChaineOctets(pclVM->nGetModeChaine());
  for (int32_t n = nPremier; n <= kDernierParametreTexte; ++n) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, n, valeur)) break;
    const wchar_t* psz = pszTexteValeur(valeur, bModeOctets);
    if (psz == nullptr) {
      SignaleErreur(appelant, kErreurParametreTexte, n);
      return false;
    }
    sTexte.Ajoute(pszSeparateur);
    sTexte.Ajoute(psz);
  }
  return true;
}

void ChargeNomFonction(CChaine& sNom, int32_t nIndice) {
  sNom.Vide();
  const DescFonctions* pFonction = ox::fn::pclDescriptionFonction(nIndice + 1);
  if (pFonction == nullptr || pclServiceNomsVM == nullptr) return;
  sNom.Affecte(pclServiceNomsVM->pszNomFonction(pFonction, static_cast<int32_t>(ox::NameLanguage::kCurrent)));
}

void ChargeNomFonctionAppel(const CObjetComposante& appelant, CChaine& sNom) {
  sNom.Vide();
  if (appelant.pclContexteAppel() == nullptr) return;
  ChargeNomFonction(sNom, appelant.nGetIndiceFonction());
}

void ChargeTexteComposante(CChaine& sNom, int32_t nPropriete) { sNom.Affecte(pszNomPropriete(nPropriete)); }

void LibereObjetVM(void*& pclObjet) {
  if (pclObjet == nullptr) return;
  static_cast<IObjetVM*>(pclObjet)->nLibereReference();
  pclObjet = nullptr;
}

void SignaleErreurMessage(CObjetComposante& appelant, CChamp* pclChamp, uint32_t nMessageHote) {
  CChaine sFonction;
  ChargeNomFonctionAppel(appelant, sFonction);
  CChaine sGenre;
  CChaine sAttendu;
  bChargeTexteHote(&gstDescripteurModule, nMessageHote, sAttendu);
  const wchar_t* pszNom = L"";
  if (pclChamp != nullptr) {
    pclChamp->sGetTexteHote(sGenre);
    pszNom = pclChamp->pszGetNom();
  }
  SignaleErreur(appelant, kErreurTypeChampMessage, sFonction.pszOuVide(), pszNom, sGenre.pszOuVide(),
                sAttendu.pszOuVide());
}

namespace ox::fn {

void RemetResultat(const CContexteAppel* pContexte, const void* pValeur, uint32_t nCode) {
  if (pContexte == nullptr || pContexte->pclVM == nullptr) return;
  pContexte->pclVM->SetResultat(pContexte->nAppel, pValeur, nCode);
}

void RecueilleErreur(CObjetComposante& appelant, const CXError& erreur) {
  CXError* pclErreur = appelant.pclGetErreur();
  if (pclErreur != nullptr) pclErreur->Affecte(erreur);
}

int32_t OXCDECL nAdaptateurVide(CContexteAppel*, IObjetComposante*, void**) { return kAdapterDone; }

int32_t nRedirigeAppel(CContexteAppel* pContexte, IObjetComposante* pclAppelant, int32_t nFamille, int32_t nNumero) {
  pContexte->nFamille = nFamille;
  pContexte->nFonction = nNumero;
  CXError* pclErreur = pclAppelant != nullptr ? pclAppelant->pclGetErreur() : nullptr;
  if (pclErreur != nullptr && static_cast<uint32_t>(pclErreur->nNiveau) != kRedirectionErrorLevel)
    pclErreur->nNiveau = static_cast<int32_t>(kRedirectionErrorLevel);
  return kAdapterRedirected;
}

namespace {
// The adapters of syntaxes not carried out yet; filled while the library starts, read by the list of functions.
std::vector<OXPFN_Adaptateur>& AdaptateursNonDisponibles() {
  static std::vector<OXPFN_Adaptateur> adaptateurs;
  return adaptateurs;
}
}  // namespace

bool bInscritAdaptateurNonDisponible(OXPFN_Adaptateur pfnAdaptateur) {
  AdaptateursNonDisponibles().push_back(pfnAdaptateur);
  return true;
}

bool bAdaptateurNonDisponible(OXPFN_Adaptateur pfnAdaptateur) {
  if (pfnAdaptateur == &nAdaptateurNonDisponible) return true;
  const std::vector<OXPFN_Adaptateur>& adaptateurs = AdaptateursNonDisponibles();
  return std::find(adaptateurs.begin(), adaptateurs.end(), pfnAdaptateur) != adaptateurs.end();
}

void SignaleNonDisponible(CObjetComposante& appelant) {
  CChaine sNom;
  ChargeNomFonctionAppel(appelant, sNom);
  SignaleErreur(appelant, ox::kErrorNotAvailable, sNom.pszOuVide());
}

int32_t OXCDECL nAdaptateurNonDisponible(CContexteAppel* pContexte, IObjetComposante* pclAppelant, void**) {
  CObjetComposante& appelant = *static_cast<CObjetComposante*>(pclAppelant);
  const ContexteCourant courant(appelant, pContexte);
  SignaleNonDisponible(appelant);
  return kAdapterDone;
}

}  // namespace ox::fn
