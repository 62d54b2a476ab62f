// The language functions that the code of a drag-and-drop event uses: the effect it chooses for the drop, the
// formats of the drop's data read and tested, and formats put on the data of a drag that the code starts. A format
// is a clipboard format number, or a name registered with the system. Outside a drop the reading answers an
// empty text and the test false; outside a drag's start the filling does nothing. None of them raises an error.
#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/standard_control.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "functions/frame/adapters.h"
#include "functions/frame/families.h"

namespace {

using namespace ox;
using namespace ox::fn;

// The value types whose bytes a format can carry: UTF-16 string, 8-bit string, buffer.
constexpr uint16_t kTypeChaine = 0x10, kTypeChaineA = 0x13, kTypeTampon = 0x1C;

IDataObject* pclDonneesDepot() {
  return gpclContexteApplication ? gpclContexteApplication->pclGetDonneesDepot() : nullptr;
}
CSourceDonnees* pclDonneesGlisser() {
  return gpclContexteApplication ? gpclContexteApplication->pclGetDonneesGlisser() : nullptr;
}

// Language strings are 8-bit in the VM's string modes 1 and 2.
bool bChainesHuitBits(CObjetComposante& appelant) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  return pclVM != nullptr && ox::bModeChaineOctets(pclVM->nGetModeChaine());
}

// The number the system gives a format name; the same name always answers the same number.
UINT nFormatNomme(const wchar_t* pszNom) { return RegisterClipboardFormatW(pszNom != nullptr ? pszNom : L""); }

// ---- 187 to 189: the drop's effect

// The effect of the drag whose event runs; nothing outside one.
void ChoisitEffetDepot(CObjetComposante&, int32_t nEffet) {
  if (gpclContexteApplication == nullptr) return;
  if (ox::DragRecord* pclGlisser = gpclContexteApplication->pclGetGlisserCourant())
    pclGlisser->nEffet = static_cast<DWORD>(nEffet);
}

// ---- 190: a format of the drop read

// The first bytes of the block (all of them for a size of 0 or one beyond the block): an 8-bit string in 8-bit
// mode or for plain text, a UTF-16 string for Unicode text, else a buffer. An empty text without such data.
void LitFormatDonnees(CObjetComposante& appelant, CValeur& resultat, UINT nFormat, int32_t nTaille) {
  resultat.SetChaine(L"");
  const HGLOBAL hBloc = hGetDonneesFormat(pclDonneesDepot(), static_cast<CLIPFORMAT>(nFormat));
  if (hBloc == nullptr) return;
  {
    const ox::LockedGlobal<const char> pOctets(hBloc);
    if (pOctets) {
      size_t n = GlobalSize(hBloc);
      if (nTaille > 0 && static_cast<size_t>(nTaille) < n) n = static_cast<size_t>(nTaille);
      if (bChainesHuitBits(appelant) || nFormat == CF_TEXT) {
        CChaineVMA chaine;
        chaine.nAffecte(pOctets.get(), static_cast<int64_t>(n));
        resultat.SetType19(&chaine);
      } else if (nFormat == CF_UNICODETEXT) {
        CChaineVM chaine;
        chaine.nAffecte(reinterpret_cast<const wchar_t*>(pOctets.get()), static_cast<int64_t>(n / 2));
        resultat.SetType16(&chaine);
      } else {
        CChaineVMA chaine;
        chaine.nAffecte(pOctets.get(), static_cast<int64_t>(n));
        resultat.SetType28(chaine);
      }
    }
  }
  GlobalFree(hBloc);
}
void LitFormat(CObjetComposante& a, CValeur& r, int32_t nFormat) {
  LitFormatDonnees(a, r, static_cast<UINT>(nFormat), 0);
}
void LitFormatTaille(CObjetComposante& a, CValeur& r, int32_t nFormat, int32_t nTaille) {
  LitFormatDonnees(a, r, static_cast<UINT>(nFormat), nTaille);
}
// A name keeps the low 16 bits of its registered number.
void LitFormatDonneesNomme(CObjetComposante& a, CValeur& r, const wchar_t* pszNom, int32_t nTaille) {
  LitFormatDonnees(a, r, nFormatNomme(pszNom) & 0xFFFFu, nTaille);
}
void LitFormatNomme(CObjetComposante& a, CValeur& r, const wchar_t* pszNom) { LitFormatDonneesNomme(a, r, pszNom, 0); }

// ---- 191: whether the drop offers a format

bool bFormatOffert(CObjetComposante&, int32_t nFormat) {
  IDataObject* pclDonnees = pclDonneesDepot();
  return pclDonnees != nullptr && bFormatDisponible(pclDonnees, static_cast<CLIPFORMAT>(nFormat));
}
// The name is registered on every call, with a drop or without.
bool bFormatNommeOffert(CObjetComposante& a, const wchar_t* pszNom) {
  return bFormatOffert(a, static_cast<int32_t>(nFormatNomme(pszNom)));
}

// ---- 192: a format put on the data of a drag that starts

// Copies the bytes into a new block offered under the format; a block that cannot be made adds nothing.
void AjouteOctets(CSourceDonnees* pclDonnees, UINT nFormat, const void* pOctets, size_t n) {
  HGLOBAL hBloc = nullptr;
  if (bCreeHGlobal(&hBloc, pOctets, n)) pclAjouteFormatHGlobal(pclDonnees, static_cast<CLIPFORMAT>(nFormat), hBloc);
}

// The value given by address: its data pointer, then its type code in the next word. A string or a buffer holds its
// byte count in the 32-bit word before its data. A positive size replaces that count, but never reads beyond the
// value's own bytes: the rest of the block stays zero.
struct ValeurParAdresse {
  const uint8_t* pDonnees;
  OXMOT nType;
};
void AjouteFormatValeur(UINT nFormat, const void* pValeur, int32_t nTaille) {
  CSourceDonnees* pclDonnees = pclDonneesGlisser();
  // A negative size is no size: nothing is added (it would otherwise ask for a block of some four gigabytes).
  if (pclDonnees == nullptr || nTaille < 0) return;
  const uint8_t* pOctets = nullptr;
  size_t nOctets = 0;
  if (pValeur != nullptr) {
    const auto* pLue = static_cast<const ValeurParAdresse*>(pValeur);
    const uint16_t nType = static_cast<uint16_t>(pLue->nType & 0xFFFFu);
    if ((nType == kTypeChaine || nType == kTypeChaineA || nType == kTypeTampon) && pLue->pDonnees != nullptr) {
      uint32_t nLongueur = 0;
      memcpy(&nLongueur, pLue->pDonnees - sizeof nLongueur, sizeof nLongueur);
      pOctets = pLue->pDonnees;
      nOctets = nLongueur;
    }
  }
  const size_t n = nTaille != 0 ? static_cast<uint32_t>(nTaille) : nOctets;
  HGLOBAL hBloc = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, n);
  if (hBloc == nullptr) return;
  if (const ox::LockedGlobal<uint8_t> pBloc(hBloc); pBloc && pOctets != nullptr)
    memcpy(pBloc.get(), pOctets, n < nOctets ? n : nOctets);
  pclAjouteFormatHGlobal(pclDonnees, static_cast<CLIPFORMAT>(nFormat), hBloc);
}
void AjouteValeur(CObjetComposante&, int32_t nFormat, void* pValeur) {
  AjouteFormatValeur(static_cast<UINT>(nFormat), pValeur, 0);
}
void AjouteValeurTaille(CObjetComposante&, int32_t nFormat, void* pValeur, int32_t nTaille) {
  AjouteFormatValeur(static_cast<UINT>(nFormat), pValeur, nTaille);
}
void AjouteValeurNommeeTaille(CObjetComposante&, const wchar_t* pszNom, void* pValeur, int32_t nTaille) {
  AjouteFormatValeur(nFormatNomme(pszNom), pValeur, nTaille);
}
void AjouteValeurNommee(CObjetComposante&, const wchar_t* pszNom, void* pValeur) {
  AjouteFormatValeur(nFormatNomme(pszNom), pValeur, 0);
}

// The bytes at an address: address 0 takes the format off; unreadable memory or a size of 0 adds nothing.
void AjouteFormatMemoire(UINT nFormat, OXMOT nAdresse, int32_t nTaille) {
  CSourceDonnees* pclDonnees = pclDonneesGlisser();
  if (pclDonnees == nullptr) return;
  if (nAdresse == 0) {
    pclDonnees->RetireFormat(static_cast<CLIPFORMAT>(nFormat));
    return;
  }
  const void* pOctets = reinterpret_cast<const void*>(nAdresse);
  if (nTaille <= 0 || IsBadReadPtr(pOctets, static_cast<UINT_PTR>(nTaille))) return;
  AjouteOctets(pclDonnees, nFormat, pOctets, static_cast<size_t>(nTaille));
}
void AjouteMemoire(CObjetComposante&, int32_t nFormat, OXMOT nAdresse, int32_t nTaille) {
  AjouteFormatMemoire(static_cast<UINT>(nFormat), nAdresse, nTaille);
}
void AjouteMemoireNommee(CObjetComposante&, const wchar_t* pszNom, OXMOT nAdresse, int32_t nTaille) {
  AjouteFormatMemoire(nFormatNomme(pszNom), nAdresse, nTaille);
}

// The integer written in decimal, 8-bit or UTF-16 as the language's strings are, without a terminator.
void AjouteFormatEntier(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nValeur) {
  CSourceDonnees* pclDonnees = pclDonneesGlisser();
  if (pclDonnees == nullptr) return;
  const UINT nFormat = nFormatNomme(pszNom) & 0xFFFFu;
  if (bChainesHuitBits(appelant)) {
    char sz[16] = {};
    const int n = snprintf(sz, sizeof sz, "%d", nValeur);
    AjouteOctets(pclDonnees, nFormat, sz, static_cast<size_t>(n));
  } else {
    const std::wstring texte = std::to_wstring(nValeur);
    AjouteOctets(pclDonnees, nFormat, texte.data(), texte.size() * sizeof(wchar_t));
  }
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kBooleen = arg::kBoolean, kEntier = arg::kInteger, kMot = arg::kText,
                   kValeur = arg::kTypedValue, kParAdresse = code::kByAddressOptional, kAdresse = arg::kSystemInteger;

// One adapter for the three effect functions.
constexpr DescSyntaxe k187[] = {Syntaxe<Fonction::kDropEffect, ChoisitEffetDepot, kAucun, kEntier>()};
constexpr DescSyntaxe k190[] = {Syntaxe<Fonction::kDropReadFormat, LitFormat, kValeur, kEntier>(),
                                Syntaxe<Fonction::kDropReadFormat, LitFormatTaille, kValeur, kEntier, kEntier>(),
                                Syntaxe<Fonction::kDropReadFormat, LitFormatNomme, kValeur, kMot>(),
                                Syntaxe<Fonction::kDropReadFormat, LitFormatDonneesNomme, kValeur, kMot, kEntier>()};
constexpr DescSyntaxe k191[] = {Syntaxe<Fonction::kDropHasFormat, bFormatOffert, kBooleen, kEntier>(),
                                Syntaxe<Fonction::kDropHasFormat, bFormatNommeOffert, kBooleen, kMot>()};
constexpr DescSyntaxe k192[] = {
    Syntaxe<Fonction::kDragAddFormat, AjouteValeur, kAucun, kEntier, kParAdresse>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteValeurTaille, kAucun, kEntier, kParAdresse, kEntier>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteValeurNommeeTaille, kAucun, kMot, kParAdresse, kEntier>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteMemoire, kAucun, kEntier, kAdresse, kEntier>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteMemoireNommee, kAucun, kMot, kAdresse, kEntier>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteFormatEntier, kAucun, kMot, kEntier>(),
    Syntaxe<Fonction::kDragAddFormat, AjouteValeurNommee, kAucun, kMot, kParAdresse>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kDropEffect, k187),    ox::fn::Ligne(Fonction::kDropEffect2, k187),
    ox::fn::Ligne(Fonction::kDropEffect3, k187),   ox::fn::Ligne(Fonction::kDropReadFormat, k190),
    ox::fn::Ligne(Fonction::kDropHasFormat, k191), ox::fn::Ligne(Fonction::kDragAddFormat, k192),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleDonneesGlisser = {"drag-and-drop data", kLignes};
}  // namespace ox::fn
