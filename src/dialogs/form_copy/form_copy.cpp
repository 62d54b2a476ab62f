// The form copy's three clipboard texts, their writing and the reading of the private one back into the controls;
// and the window's copy and paste of its form.
#include "dialogs/form_copy/form_copy.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

#include "bridge/context/registered_formats.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "draw/text/text_style.h"
#include "windows/protection/export_protection.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace {
// The edit field: its own code page gives its ANSI value.
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
constexpr wchar_t kFinLigne[] = L"\r\n";
// The runtime's code page when it names none.
constexpr uint32_t kPageCodeAucun = 127;

// The parts of a text cut at every occurrence of the separator: part 0 before the first, part i between
// occurrence i and i + 1 (or the end).
std::vector<std::wstring> Decoupe(const std::wstring& sTexte, const wchar_t* pszSeparateur) {
  std::vector<std::wstring> parties;
  const size_t nSeparateur = wcslen(pszSeparateur);
  size_t nDebut = 0;
  for (;;) {
    const size_t nTrouve = sTexte.find(pszSeparateur, nDebut);
    if (nTrouve == std::wstring::npos) {
      parties.push_back(sTexte.substr(nDebut));
      return parties;
    }
    parties.push_back(sTexte.substr(nDebut, nTrouve - nDebut));
    nDebut = nTrouve + nSeparateur;
  }
}

std::string sVersAnsi(const std::wstring& sTexte, UINT nPageCode) {
  if (sTexte.empty()) return {};
  const int n = WideCharToMultiByte(nPageCode, 0, sTexte.data(), int(sTexte.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string sAnsi(size_t(n), '\0');
  WideCharToMultiByte(nPageCode, 0, sTexte.data(), int(sTexte.size()), sAnsi.data(), n, nullptr, nullptr);
  return sAnsi;
}

// A movable global block holding the bytes and a terminator of the given size, or null.
HGLOBAL hBloc(const void* pOctets, size_t nOctets, size_t nTerminateur) {
  ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, nOctets + nTerminateur));
  if (!bloc) return nullptr;
  {
    const ox::LockedGlobal<uint8_t> p(bloc.get());
    if (!p) return nullptr;
    if (nOctets) memcpy(p.get(), pOctets, nOctets);
    memset(p.get() + nOctets, 0, nTerminateur);
  }
  return bloc.release();  // the caller's
}

// Hands a block to the open clipboard, which then owns it; frees it when the clipboard refuses it.
void PoseBloc(UINT nFormat, HGLOBAL hDonnees) {
  ox::GlobalMemory bloc(hDonnees);
  if (bloc && SetClipboardData(nFormat, bloc.get())) bloc.release();  // the clipboard's now
}

void PoseTextesPressePapier(const std::string& sAnsi, const std::wstring& sUnicode) {
  PoseBloc(CF_TEXT, hBloc(sAnsi.data(), sAnsi.size(), 1));
  PoseBloc(CF_UNICODETEXT, hBloc(sUnicode.data(), sUnicode.size() * sizeof(wchar_t), sizeof(wchar_t)));
}

// The value of a control as text; an error of its getter gives the empty text.
std::wstring sValeurChamp(CChamp& champ) {
  CValeur valeur;
  CXError erreur;
  if (!champ.bGetProprieteParId(Property::Value, valeur, &erreur)) return {};
  CValeur porteur;
  return pszValeurEnChaine(valeur, porteur);
}
}  // namespace

std::wstring ox::sEnteteCopieFormulaire() {
  return std::wstring(kEnteteCopieFormulaire) + std::to_wstring(kVersionCopieFormulaire);
}

std::wstring ox::sIdentifiantCopie(uint64_t nIdentifiant) {
  constexpr wchar_t kChiffres[] = L"0123456789ABCDEF";
  std::wstring sTexte;
  do {
    sTexte.insert(sTexte.begin(), kChiffres[nIdentifiant & 0xF]);
    nIdentifiant >>= 4;
  } while (nIdentifiant != 0);
  return sTexte;
}

bool CCopieFormulaire::bEcritChamp(CChamp& champ, std::wstring& sEnregistrement, std::string& sAnsi,
                                   std::wstring& sUnicode) {
  if (!champ.bValeurCopiable()) return false;
  CChaine sChecksum;
  champ.sGetChecksum(sChecksum);
  sUnicode = sValeurChamp(champ);
  sEnregistrement = ox::sIdentifiantCopie(champ.nGetIdentifiant()) + ox::kSeparateurValeur + sChecksum.pszOuVide() +
                    ox::kSeparateurValeur + sUnicode;
  // An edit field's text is in its own code page; every other value in the runtime's, where 127 stands for the
  // system's ANSI code page.
  const uint32_t nPageCodeRuntime = ox::nPageCodeExecution();
  const UINT nPageCode = champ.nGetTypeChamp() == kTypeSaisie ? champ.nGetPageCode()
                         : nPageCodeRuntime == kPageCodeAucun ? CP_ACP
                                                              : nPageCodeRuntime;
  sAnsi = sVersAnsi(sUnicode, nPageCode);
  return true;
}

void CCopieFormulaire::EcritTextes(std::wstring& sPrive, std::string& sAnsi, std::wstring& sUnicode) {
  sPrive = ox::sEnteteCopieFormulaire();
  sAnsi.clear();
  sUnicode.clear();
  if (!m_plstChamps) return;
  const ox::ReferenceSnapshot<CChamp> champs(*m_plstChamps);
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->bEstVisible()) continue;
    std::wstring sEnregistrement, sValeur;
    std::string sValeurAnsi;
    if (!bEcritChamp(*pclChamp, sEnregistrement, sValeurAnsi, sValeur)) continue;
    sPrive += ox::kSeparateurChamp;
    sPrive += sEnregistrement;
    sAnsi += sValeurAnsi;
    sAnsi += "\r\n";
    sUnicode += sValeur;
    sUnicode += kFinLigne;
  }
}

void CCopieFormulaire::Copie() {
  if (m_plstChamps) {
    std::wstring sPrive, sUnicode;
    std::string sAnsi;
    EcritTextes(sPrive, sAnsi, sUnicode);
    PoseBloc(gnFormatCopieFormulaire, hBloc(sPrive.data(), sPrive.size() * sizeof(wchar_t), sizeof(wchar_t)));
    PoseTextesPressePapier(sAnsi, sUnicode);
  }
  CloseClipboard();
}

void CCopieFormulaire::Colle() {
  std::wstring sTexte;
  bool bTrouve = false;
  if (HANDLE hDonnees = GetClipboardData(gnFormatCopieFormulaire)) {
    if (const ox::LockedGlobal<const wchar_t> psz(hDonnees); psz) {
      // The block may hold no terminator: read no further than its size.
      const size_t nMax = GlobalSize(hDonnees) / sizeof(wchar_t);
      sTexte.assign(psz.get(), wcsnlen(psz.get(), nMax));
      bTrouve = true;
    }
  }
  CloseClipboard();
  // The controls' setters run after the clipboard is closed again: their code may want it.
  if (bTrouve) LitTexte(sTexte);
}

void CCopieFormulaire::LitTexte(const std::wstring& sTexte) {
  if (!m_plstChamps) return;
  const std::vector<std::wstring> elements = Decoupe(sTexte, ox::kSeparateurChamp);
  const std::wstring sEntete = ox::sEnteteCopieFormulaire();
  if (elements[0].compare(0, sEntete.size(), sEntete) != 0) return;
  for (size_t i = 1; i < elements.size(); ++i) bLitChamp(elements[i]);
}

bool CCopieFormulaire::bLitChamp(const std::wstring& sEnregistrement) {
  const std::vector<std::wstring> parties = Decoupe(sEnregistrement, ox::kSeparateurValeur);
  if (parties.size() < 3) return false;
  const ox::ReferenceSnapshot<CChamp> champs(*m_plstChamps);
  for (CChamp* pclChamp : champs) {
    if (ox::sIdentifiantCopie(pclChamp->nGetIdentifiant()) != parties[0]) continue;
    // The first control of that identifier decides whether the record is taken at all.
    if (!pclChamp->bEstVisible() || !pclChamp->bValeurCopiable()) return false;
    if (pclChamp->bEstInactif()) continue;
    CChaine sChecksum;
    pclChamp->sGetChecksum(sChecksum);
    if (parties[1] != sChecksum.pszOuVide()) continue;
    CValeur valeur(parties[2].c_str());
    CXError erreur;
    pclChamp->bSetProprieteParId(Property::Value, valeur, &erreur);
    return true;
  }
  return false;
}

// ---- The window's form

void CFenetre::CopieFormulaire() {
  auto* pclProtection = static_cast<CProtectionExport*>(pclGetProtectionApplicable());
  if (pclProtection && !pclProtection->bExportAutorise(this)) return;
  if (!OpenClipboard(nullptr)) return;
  CCopieFormulaire(&FocusFenetre().lstChamps).Copie();
}

void CFenetre::CollerFormulaire() {
  if (!OpenClipboard(nullptr)) return;
  CCopieFormulaire(&FocusFenetre().lstChamps).Colle();
}

bool CFenetre::bAChampActifSpecial() {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp->bEstActif() && pclChamp->bValeurCopiable()) return true;
  return false;
}
