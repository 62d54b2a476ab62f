// The automatic validation of a window: a count-down shown on one of its buttons, which presses the button when it
// ends. The user sets it up from the button's automatic menu and the program through the window's interface; the
// setting is remembered under the window's save name, so that the next opening counts down again. The built-in
// message, question and dialog boxes change their text from one call to the next: their setting is kept per message,
// under a key that carries a checksum of the message and beside a hash of it.
#include <windows.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/system/clock.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_validation.h"

namespace {

// The names of the remembered values.
constexpr wchar_t kParametreBouton[] = L"NomBoutonValidationAuto";
constexpr wchar_t kParametreDelai[] = L"DelaisValidationAuto";
constexpr wchar_t kParametreEmpreinte[] = L"CRC";
// The built-in boxes whose setting is kept per message, and the controls that hold their message.
constexpr const wchar_t* kBoitesIntegrees[] = {L"OmbrixQuestionDefaut", L"OmbrixDialogBox", L"OmbrixMessageBox"};
constexpr const wchar_t* kChampsMessage[] = {L"LIB_INFO", L"STC_INFO"};
// A delay that removes the automatic validation.
constexpr int32_t kSupprime = -1;
constexpr int32_t kMillisecondes = 1000;
// The text hash: its seed and its multiplier.
constexpr uint32_t kGraineHachage = 5381;
constexpr uint32_t kFacteurHachage = 33;
constexpr uint32_t kOctetBas = 0xFF;

bool bEstBoiteIntegree(const wchar_t* pszNom) {
  if (!pszNom) return false;
  for (const wchar_t* pszBoite : kBoitesIntegrees)
    if (CompareStringOrdinal(pszNom, -1, pszBoite, -1, TRUE) == CSTR_EQUAL) return true;
  return false;
}

// The text of a value, or the empty text when it has none.
void TexteValeur(CValeur& valeur, CChaine& sTexte) {
  const wchar_t* pszTexte = nullptr;
  if (valeur.pGetTampon(&pszTexte, nullptr) == 0 && pszTexte) sTexte.Affecte(pszTexte);
}

// The key of a built-in box's message: "<save name>\<checksum>".
void CleMessage(const CChaine& sNomSauvegarde, int32_t nSomme, CChaine& sCle) {
  sCle = CChaine(L"%s\\%d", sNomSauvegarde.pszOuVide(), nSomme);
}

}  // namespace

int32_t CFenetre::nCalculeSignatureContenu(CChaine& sEmpreinte) {
  CChamp* pclMessage = nullptr;
  for (const wchar_t* pszNom : kChampsMessage) {
    for (CChamp* pclChamp : m_focus.lstChamps) {
      if (pclChamp->bEstNomme(pszNom)) {
        pclMessage = pclChamp;
        break;
      }
    }
    if (pclMessage) break;
  }
  if (!pclMessage) return 0;
  CChaine sTexte;
  CValeur libelle;
  if (pclMessage->bGetProprieteParId(Property::Caption, libelle, nullptr)) TexteValeur(libelle, sTexte);
  if (sTexte.bVide()) {
    CValeur valeur;
    pclMessage->GetValeurChamp(valeur);
    TexteValeur(valeur, sTexte);
  }
  uint32_t nHachage = kGraineHachage;
  uint32_t nSomme = 0;
  for (const wchar_t* p = sTexte.pszOuVide(); *p; ++p) {
    nHachage = nHachage * kFacteurHachage + static_cast<uint16_t>(*p);
    nSomme += static_cast<uint32_t>(*p) & kOctetBas;
  }
  sEmpreinte.AjouteEntier(static_cast<int32_t>(nHachage));
  return static_cast<int32_t>(nSomme);
}

void CFenetre::DefinitValidationAuto(CChamp* pclBouton, int32_t nDelai) {
  CChaine sCle;
  GetNomSauvegarde(sCle);
  if (bEstBoiteIntegree(pszGetNom())) {
    CChaine sEmpreinte;
    const int32_t nSomme = nCalculeSignatureContenu(sEmpreinte);
    // Without its message the box cannot tell one setting from another: nothing is kept.
    if (nSomme == 0) return;
    CChaine sNom;
    sNom.AffecteChaine(sCle);
    CleMessage(sNom, nSomme, sCle);
    SauveParametreTexte(sCle.pszOuVide(), kParametreEmpreinte, sEmpreinte.pszOuVide());
  }
  CChaine sBouton;
  if (pclBouton && nDelai != kSupprime) sBouton.Affecte(pclBouton->pszGetNom());
  SauveParametreTexte(sCle.pszOuVide(), kParametreBouton, sBouton.pszOuVide());
  CChaine sDelai;
  sDelai.AffecteEntier(nDelai);
  SauveParametreTexte(sCle.pszOuVide(), kParametreDelai, sDelai.pszOuVide());
  if (nDelai == kSupprime) {
    m_validation.bValidationAutoActive = 0;
    return;
  }
  m_validation.bValidationAutoActive = 1;
  SetValidationAuto(sBouton.pszOuVide(), nDelai);
  DemarreDecompte();
}

void CFenetre::RestaureValidationAuto() {
  if (!hGetHwnd() || !pszGetNom() || !*pszGetNom()) return;
  CChaine sCle;
  GetNomSauvegarde(sCle);
  if (bEstBoiteIntegree(pszGetNom())) {
    CChaine sEmpreinte;
    const int32_t nSomme = nCalculeSignatureContenu(sEmpreinte);
    CChaine sNom;
    sNom.AffecteChaine(sCle);
    CleMessage(sNom, nSomme, sCle);
    // A setting kept beside another message's hash belongs to that message.
    CChaine sEmpreinteMemorisee;
    if (nChargeParametreTexte(sCle.pszOuVide(), kParametreEmpreinte, sEmpreinteMemorisee) &&
        !sEmpreinteMemorisee.bVide() && !sEmpreinteMemorisee.bEgalChaine(sEmpreinte))
      return;
  }
  CChaine sBouton, sDelai;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kParametreBouton, sBouton)) return;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kParametreDelai, sDelai)) return;
  const int32_t nDelai = static_cast<int32_t>(wcstol(sDelai.pszOuVide(), nullptr, 10));
  if (nDelai <= 0) return;
  CChamp* pclBouton = sBouton.bVide() ? nullptr : Conteneur().pclChercheParNom(sBouton.pszOuVide());
  if (!pclBouton || pclBouton->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Button) ||
      !pclBouton->bAccepteValidationAuto())
    return;
  m_validation.bValidationAutoActive = 1;
  SetValidationAuto(sBouton.pszOuVide(), nDelai);
  DemarreDecompte();
}

void CFenetre::SetValidationAuto(const wchar_t* pszBouton, int32_t nDelai) {
  m_validation.sBoutonValidationAuto.Affecte(pszBouton ? pszBouton : L"");
  m_validation.nDelaiValidationAuto = nDelai;
}

void CFenetre::DemarreDecompte() {
  const HWND hWnd = hGetHwnd();
  if (m_validation.nIdMinuterieValidation) {
    if (hWnd) KillTimer(hWnd, m_validation.nIdMinuterieValidation);
    m_validation.nIdMinuterieValidation = 0;
    // A count-down stopped here for good leaves its button with its caption alone.
    if (m_validation.nDelaiValidationAuto == 0) AfficheDecompteValidation(0);
  }
  if (m_validation.nDelaiValidationAuto == 0 || !hWnd) return;
  if (m_validation.pclCompagnon) m_validation.pclCompagnon->Arrete();
  m_validation.nDebutValidation = ox::Horloge().TickCount();
  m_validation.nIdMinuterieValidation = SetTimer(hWnd, ox::kValidationTimer, ox::kValidationPeriod, nullptr);
  AfficheDecompteValidation(m_validation.nDelaiValidationAuto / kMillisecondes);
}

void CFenetre::ArreteDecompte() {
  if (m_validation.pclCompagnon) m_validation.pclCompagnon->Arrete();
  if (!m_validation.nIdMinuterieValidation) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, m_validation.nIdMinuterieValidation);
  m_validation.nIdMinuterieValidation = 0;
  AfficheDecompteValidation(0);
}

CChamp* CFenetre::pclGetBoutonValidationAuto() {
  if (m_validation.sBoutonValidationAuto.bVide()) return nullptr;
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->bEstNomme(m_validation.sBoutonValidationAuto.pszOuVide()) && pclChamp->bEstActif() &&
        pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Button))
      return pclChamp;
  }
  return nullptr;
}

bool CFenetre::bTopValidationAuto(UINT_PTR nMinuterie) {
  if (nMinuterie != ox::kValidationTimer || !m_validation.nIdMinuterieValidation) return false;
  const uint64_t nEcoule = ox::Horloge().TickCount() - m_validation.nDebutValidation;
  const int64_t nReste = int64_t(m_validation.nDelaiValidationAuto) - int64_t(nEcoule);
  // Ticks come about every second: the count shown is the nearest whole second, so that a tick a little early
  // neither shows a second twice nor presses the button a second late.
  const int64_t nSecondes = (nReste + kMillisecondes / 2) / kMillisecondes;
  if (nSecondes >= 1) {
    AfficheDecompteValidation(static_cast<int32_t>(nSecondes));
    return true;
  }
  CChamp* pclBouton = pclGetBoutonValidationAuto();
  const bool bSansBouton = m_validation.sBoutonValidationAuto.bVide();
  ArreteDecompte();
  // A count-down that names no button is the window's delay before closing; a named button that went away or was
  // disabled meanwhile is not pressed.
  if (bSansBouton) {
    Ferme(0);
    return true;
  }
  if (!pclBouton) return true;
  // The button's click code may close the window or delete the button.
  const ox::KeepAlive garde(*pclBouton);
  pclBouton->Clic();
  return true;
}
