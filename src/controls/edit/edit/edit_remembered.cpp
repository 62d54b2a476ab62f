// What the edit remembers between two runs: its value (a password only scrambled and encoded, never in clear), the
// checksum that tells whether the remembered value still fits the edit, and its input history.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "core/crypto/base64.h"
#include "core/crypto/scrambler.h"
#include "core/system/clock.h"
#include "masks/numeric_mask.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace {

// The checksum's weight of each setting that changes how a value reads: a change of one of them leaves the
// remembered value unused.
constexpr int32_t kPoidsMotDePasse = 87;
constexpr int32_t kPoidsRTF = 3457;
constexpr int32_t kPoidsType = 46461;
constexpr int32_t kPoidsMultiligne = 7858;
constexpr uint32_t kPageCodeCle = 1252;
// The null and the "set by the program" flags of a typed value.
constexpr uint16_t kDrapeauxValeurTexte = 0x100 | 0x400;

// The key text that the process set: the default until it sets another.
std::wstring& CleMotsDePasseProcessus() {
  static std::wstring sCle = ox::kCleMotsDePasseParDefaut;
  return sCle;
}

// A character of the standard base64 alphabet, the only ones that a remembered password holds.
bool bCaractereBase64(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'+' || c == L'/';
}

void ChargeCle(CBrouilleur& brouilleur) {
  uint8_t cle[CBrouilleur::kTailleCle] = {};
  const std::string texte = ox::sVersMultiOctet(ox::CleMotsDePasseMemorises().c_str(), kPageCodeCle);
  for (size_t i = 0; i < texte.size() && i < CBrouilleur::kTailleCle; ++i) cle[i] = static_cast<uint8_t>(texte[i]);
  brouilleur.SetCle(cle);
}

}  // namespace

namespace ox {
std::wstring CleMotsDePasseMemorises() {
  // The host gives it among the library's settings; without it, the process's.
  if (gpclContexteApplication) {
    CChaine sTexte;
    if (gpclContexteApplication->bLitParametre(nullptr, kCleReglagesBibliotheque, kReglageCleMotsDePasse, sTexte) &&
        !sTexte.bVide())
      return sTexte.pszOuVide();
  }
  return CleMotsDePasseProcessus();
}
void FixeCleMotsDePasseMemorises(const wchar_t* pszCle) { CleMotsDePasseProcessus() = pszCle ? pszCle : L""; }
}  // namespace ox

void CChampSaisie::GetTexteChecksum(CChaine& sTexte) {
  CChaine sBase;
  CChampWin32::sGetChecksum(sBase);
  uint32_t nSomme = static_cast<uint32_t>(_wtoi(sBase.pszOuVide()));
  nSomme += static_cast<uint32_t>(kPoidsMotDePasse * (m_bMotDePasse ? 1 : 0));
  nSomme += static_cast<uint32_t>(kPoidsRTF * (m_bRTF ? 1 : 0));
  nSomme += static_cast<uint32_t>(kPoidsType) * static_cast<uint32_t>(m_eTypeSaisie);
  nSomme += static_cast<uint32_t>(kPoidsMultiligne * (m_bMultiligne ? 1 : 0));
  sTexte.AffecteEntier(static_cast<int32_t>(nSomme));
}

void CChampSaisie::sGetChecksum(CChaine& sTexte) { GetTexteChecksum(sTexte); }

void CChampSaisie::GetValeurMemorisee(CValeur& valeur) {
  if (m_eTypeSaisie != ox::kEditText || !m_bMotDePasse) {
    GetValeur(valeur);
    return;
  }
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  std::vector<uint8_t> octets;
  if (bFenetreActive(this)) {
    const std::string s = ox::sVersMultiOctet(sTexte.pszOuVide(), nGetPageCode());
    octets.assign(s.begin(), s.end());
  } else {
    for (int32_t i = 0; i < sTexte.nLongueur(); ++i) {
      const wchar_t c = sTexte.cCaractere(i);
      octets.push_back(static_cast<uint8_t>(c & 0xFF));
      octets.push_back(static_cast<uint8_t>(c >> 8));
    }
  }
  CBrouilleur brouilleur;
  ChargeCle(brouilleur);
  if (!octets.empty()) brouilleur.Brouille(octets.data(), octets.size(), nullptr);
  CBase64Simple codec;
  const int32_t n = static_cast<int32_t>(octets.size());
  std::string texte(static_cast<size_t>(codec.nEncode(octets.data(), n, 0, nullptr)) + 1, '\0');
  codec.nEncode(octets.data(), n, 0, texte.data());
  texte.resize(strlen(texte.c_str()));
  valeur.SetChaine(std::wstring(texte.begin(), texte.end()).c_str());
}

void CChampSaisie::SetValeurMemorisee(const CValeur& valeur) {
  if (m_eTypeSaisie == ox::kEditText && m_bMotDePasse) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    if (!pszTexte || !*pszTexte) return;
    // Only a text of the alphabet was written here: any other character (one that would read as some letter of the
    // alphabet once narrowed) marks a damaged value, which leaves the password as it is.
    std::string texte;
    for (const wchar_t* p = pszTexte; *p; ++p) {
      if (!bCaractereBase64(*p)) return;
      texte.push_back(static_cast<char>(*p));
    }
    CBase64Simple codec;
    std::vector<uint8_t> octets(static_cast<size_t>(codec.nDecode(texte.c_str(), nullptr)) + 1);
    octets.resize(static_cast<size_t>(codec.nDecode(texte.c_str(), octets.data())));
    CBrouilleur brouilleur;
    ChargeCle(brouilleur);
    if (!octets.empty()) brouilleur.Debrouille(octets.data(), octets.size(), nullptr);
    CValeur clair;
    if (bFenetreActive(this)) {
      CChaine s;
      ox::AffecteMultiOctet(s, std::string(octets.begin(), octets.end()).c_str(), nGetPageCode());
      clair.SetChaine(s.pszOuVide());
    } else {
      std::wstring s;
      for (size_t i = 0; i + 1 < octets.size(); i += 2)
        s.push_back(static_cast<wchar_t>(octets[i] | (octets[i + 1] << 8)));
      clair.SetChaine(s.c_str());
    }
    clair.FixeType(clair.nType() & ~kDrapeauxValeurTexte);
    SetValeur(clair);
    return;
  }
  if (m_eTypeSaisie == ox::kEditDate && nGetModeMemorisation() == ox::kRememberForced) {
    // The day of use replaces the remembered date.
    const SYSTEMTIME jour = ox::Horloge().LocalTime();
    CChaine sDate(L"%04d%02d%02d", int32_t{jour.wYear}, int32_t{jour.wMonth}, int32_t{jour.wDay});
    CValeur date;
    date.SetChaine(sDate.pszOuVide());
    SetValeur(date);
    return;
  }
  // Compared as typed values: the remembered text of a number or a date equals the value it was written from.
  if (bEgaleValeurCourante(valeur)) return;
  SetValeur(valeur);
  const bool bSansPopup = std::exchange(m_bSansPopup, true);
  const ox::KeepAlive alive(*this);
  OnModification(true, 0, nullptr, nullptr, -1);
  if (alive.Continue()) m_bSansPopup = bSansPopup;
}

void CChampSaisie::GetValeurChamp(CValeur& valeur) { GetValeurMemorisee(valeur); }

void CChampSaisie::SetValeurChamp(CValeur& valeur) { SetValeurMemorisee(valeur); }

bool CChampSaisie::bAfficheTexteDepassement() {
  if (m_eTypeSaisie != ox::kEditNumeric) return false;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const wchar_t* pszSpecial = ox::pszTexteSpecial(ox::kTexteDepassement);
  return pszSpecial && sTexte.bEgal(pszSpecial);
}

void CChampSaisie::SauvePersistance() {
  if (m_bMotDePasse) return;
  if (!bAfficheTexteDepassement()) CChampWin32::SauveValeur();
  if (bMemoriseHistorique()) SauveHistoriqueSaisie();
}

bool CChampSaisie::RestaurePersistance() {
  if (m_bMotDePasse) return false;
  if (bMemoriseHistorique()) {
    ChargeHistoriqueSaisie();
    ChargeTaillePopup();
  }
  const ox::KeepAlive alive(*this);
  const bool bRestaure = CChampWin32::bRestaureValeur();
  if (bRestaure && alive.Continue() && hGetHwnd() && bSelectionTotaleEnEntree() && bAFocus())
    SetSelection(0, -1, false);
  return bRestaure;
}

bool CChampSaisie::bRestaureValeur() {
  // A password edit restores no state of its own; the control layer's remembered value, scrambled when written,
  // comes back through it.
  if (m_bMotDePasse) return CChampWin32::bRestaureValeur();
  return RestaurePersistance();
}

void CChampSaisie::SauveConfiguration() { SauveHistoriqueSaisie(); }

void CChampSaisie::RestaureEtatMemorise() {
  // The window's opening reads the history and the value once, with their change event: its first layout, which
  // runs before the window's events do, leaves them to it.
  if (const CFenetre* pclFenetre = pclGetFenetreMere();
      pclFenetre && pclFenetre->Ouverture().bPremiereDispositionEnAttente)
    return;
  RestaurePersistance();
}

void CChampSaisie::FermetureFenetre() { SauvePersistance(); }
