// The edit's entry and exit: the text formatted for editing or for display, the whole text selected on entry, the
// application's entry and exit events, and the checks of what was typed (mandatory input, a real date or time,
// the bounds, the text mask), each refusal reported once, in a balloon on the edit or else in a message box.
#include <windows.h>

#include <chrono>

#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/base/window_display_services.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "controls/list/combo/combo.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"
#include "draw/markup/markup_drawing.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

namespace {

// The focus-change reason that raises no entry event while another control is the window's current one.
constexpr int32_t kRaisonSansEvenementEntree = 6;

// The errors and host texts of the refusals.
constexpr uint32_t kErreurSaisieObligatoire = 10076;
constexpr uint32_t kErreurHorsBornes = 10083;
constexpr uint32_t kErreurSousMinimum = 10086;
constexpr uint32_t kErreurSurMaximum = 10087;
constexpr uint32_t kTexteDateInvalide = 4877;
constexpr uint32_t kTexteHeureInvalide = 9202;

// The storage forms that the date and time checks read the window text into, and the date-time value whose
// editing form also counts as "nothing typed" under a date-and-time mask.
constexpr const wchar_t* kFormatDateVerifiee = L"AAAAMMJJ";
constexpr const wchar_t* kFormatHeureVerifiee = L"HHMMSS";
constexpr const wchar_t* kDateHeureZero = L"00000000000000000";

// The date and time texts that the checks read back.
bool bChiffres(const wchar_t* psz, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (psz[i] < L'0' || psz[i] > L'9') return false;
  return true;
}

int32_t nNombre(const wchar_t* psz, int32_t n) {
  int32_t nValeur = 0;
  for (int32_t i = 0; i < n; ++i) nValeur = nValeur * 10 + (psz[i] - L'0');
  return nValeur;
}

// An 8-digit "AAAAMMJJ" text naming a day of the calendar.
bool bDateStockageValide(const CChaine& sDate) {
  if (sDate.nLongueur() != 8 || !bChiffres(sDate.psz(), 8)) return false;
  const std::chrono::year_month_day date{std::chrono::year(nNombre(sDate.psz(), 4)),
                                         std::chrono::month(unsigned(nNombre(sDate.psz() + 4, 2))),
                                         std::chrono::day(unsigned(nNombre(sDate.psz() + 6, 2)))};
  return nNombre(sDate.psz(), 4) > 0 && date.ok();
}

// A "HHMMSS" text naming a time of day: 00:00:00 to 23:59:59.
bool bHeureStockageValide(const CChaine& sHeure) {
  if (sHeure.nLongueur() < 4 || !bChiffres(sHeure.psz(), sHeure.nLongueur())) return false;
  const int32_t nSecondes = sHeure.nLongueur() >= 6 ? nNombre(sHeure.psz() + 4, 2) : 0;
  return nNombre(sHeure.psz(), 2) < 24 && nNombre(sHeure.psz() + 2, 2) < 60 && nSecondes < 60;
}

// The formatted text of one of this library's errors.
CChaine sTexteErreur(uint32_t nErreur, const wchar_t* pszPremier = nullptr, const wchar_t* pszSecond = nullptr) {
  CXError erreur;
  if (pszSecond)
    CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur, pszPremier, pszSecond);
  else if (pszPremier)
    CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur, pszPremier);
  else
    CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur);
  return CChaine(erreur.pszMessage.psz ? erreur.pszMessage.psz : L"");
}

CChaine sTexteHote(uint32_t nIdTexte) {
  CChaine sTexte;
  bChargeTexteHote(&gstDescripteurModule, nIdTexte, sTexte);
  return sTexte;
}

}  // namespace

// ---- Entry

bool CChampSaisie::bEntree(int32_t nRaison) {
  if (!hGetHwnd()) return false;
  if (CChampCombo* pclCombo = pclGetComboHote(); pclCombo && !pclCombo->bPeutEntrerSaisie(nRaison)) return false;
  const bool bSaisie = bSaisieAutorisee();
  if (!bSaisie && !bPeutPrendreFocus() && !bEstEditeurDeColonne()) return false;
  const ox::KeepAlive alive(*this);
  // A currency conversion shows the stored amount's conversion again as the edit is entered.
  if (m_nConversion != 0 && m_pclConversion != nullptr) m_pclConversion->MetAJourAffichages(*this, m_clValeur, nullptr);

  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
  const bool bSansEvenement = nRaison == kRaisonSansEvenementEntree && pclCourant && pclCourant != this;
  if (!bSansEvenement && !bEstEditeurDeColonne()) {
    if (!CChampWin32::bEvenementEntree(nRaison) || !alive.Continue()) return false;
  }

  // Back from the formatting bar, the edit is as the bar's buttons left it.
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (pclBarre && pclBarre->pclGetChampCourant() == this && pclBarre->bRetourDeBarre()) {
    pclBarre->Attache(this);
    m_bChronoSaisie = false;
    return true;
  }
  if (bSaisie) {
    // A numeric edit whose text stands for an empty value keeps that text as it is.
    CChaine sTexte;
    if (m_eTypeSaisie == ox::kEditNumeric) GetTexteFenetre(sTexte, 0);
    if (m_eTypeSaisie != ox::kEditNumeric || !bSaisieVideEquivalente(sTexte.pszOuVide())) AfficheValeur(true, false);
    if (bEstTexteMisEnForme() && m_bBarreOutils) AfficheBarreMiseEnForme();
  }
  SelectionneToutEnEntree();
  CommenceFondu(nRaison);
  // No container has an input mode of its own, so no edit refreshes its links or scroll bars here on a container's
  // behalf.
  m_bChronoSaisie = false;
  return true;
}

void CChampSaisie::SelectionneToutEnEntree() {
  if (bSaisieAutorisee() && bSelectionTotaleEnEntree()) SelectionneSansDefilement(0, -1);
}

bool CChampSaisie::bSelectionTotaleEnEntree() { return m_bSelectionneTout && !m_bGardeSelection; }

// ---- Exit

bool CChampSaisie::bSortie() { return bValideSortie(0); }

bool CChampSaisie::bValideSortie(int32_t /*nDrapeau*/) {
  const ox::KeepAlive alive(*this);
  bool bValide = bVerifieSaisie();
  if (bValide && !bSortieEnCours()) {
    if (!CChampWin32::bEvenementSortie() || !alive.Continue()) bValide = false;
  }
  if (!alive.Continue()) return false;
  bValide = bPeutPerdreFocus() && bValide;
  if (!hGetHwnd()) return false;
  if (!bValide) {
    AfficheValeur(bAFocus(), false);
    if (!m_bSansSelectionApresRefus) SelectionneToutEnEntree();
  }
  // An element shown through the edit decides the exit itself.
  if (m_pclElementLie) {
    bValide = m_pclElementLie->bFinSaisieLiee(*this);
    if (!alive.Continue() || !hGetHwnd()) return false;
  }
  // The edit part of a combo box had its combo's own leave check already: the focus check above asks the owner.
  // An edit that memorises its input history closes its pop-up list and adds the text to the history, a refused
  // input too.
  if (bMemoriseHistorique()) {
    bFermePopupSiOuverte(ox::kPopupCloseExit);
    AjouteHistoriqueSaisie();
    if (!alive.Continue() || !hGetHwnd()) return false;
  }
  if (bValide) MasqueBarreApresSortie();
  return bValide;
}

// ---- Checks

bool CChampSaisie::bVerifieSaisie() {
  if (!bVerifieObligatoire() || !bVerifieDateHeure()) return false;
  if ((m_eTypeSaisie == ox::kEditNumeric || m_eTypeSaisie == ox::kEditDuration) && bHorsBornes(m_clValeur, 0)) {
    SignaleHorsBornes();
    return false;
  }
  return bVerifieMasqueTexte();
}

bool CChampSaisie::bSaisieObligatoireManquante() {
  if (!m_bObligatoire || !bSaisieAutorisee() || !bPeutRecevoirSaisie()) return false;
  if (bEstVide()) return true;
  return m_eTypeSaisie == ox::kEditNumeric && hGetHwnd() && GetWindowTextLengthW(hGetHwnd()) == 0;
}

bool CChampSaisie::bVerifieObligatoire() {
  if (!bSaisieObligatoireManquante()) return true;
  SignaleSaisieObligatoire();
  return false;
}

bool CChampSaisie::bVerifieDateHeure() {
  if (!bSaisieAutorisee() || !m_pclMasque) return true;
  CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate();
  if (!pclDate || (m_eTypeSaisie != ox::kEditDate && m_eTypeSaisie != ox::kEditTime)) return true;

  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  if (sTexte.bVide()) return true;
  CChaine sVide;
  FormateValeur(CValeur(L""), sVide, true);
  if (sTexte.bEgalChaine(sVide)) return true;
  const bool bPeutResterVide = (m_clValeur.nType() & VAL_BLANC) != 0;
  const uint32_t nForme = bAFocus() ? ox::kFormeEdition : 0;

  if (m_eTypeSaisie == ox::kEditDate) {
    if (pclDate->bHorodatage()) {
      CChaine sZero;
      FormateValeur(CValeur(kDateHeureZero), sZero, true);
      if (sTexte.bEgalChaine(sZero)) return true;
    }
    CChaine sDate;
    pclDate->sFormate(sTexte.psz(), sDate, nForme, kFormatDateVerifiee);
    if (bDateStockageValide(sDate) || bPeutResterVide) return true;
    // A year-only mask takes any year that was typed.
    const bool bAnnee = pclDate->bContientJeton(ox::kAnnee2, ox::kAnnee4);
    const bool bJour = pclDate->bContientJeton(ox::kJour, ox::kJour2);
    const bool bMois = pclDate->bContientJeton(ox::kMois, ox::kMois2) ||
                       pclDate->bContientJeton(ox::kMoisCourt, ox::kMoisCourtMaj) ||
                       pclDate->bContientJeton(ox::kMoisCourtMin, ox::kNomMois) ||
                       pclDate->bContientJeton(ox::kNomMoisMaj, ox::kNomMoisMin);
    if (bAnnee && !bJour && !bMois) return true;
    MessageBeep(0);
    bAfficheBulleErreur(sTexteHote(kTexteDateInvalide).pszOuVide());
    return false;
  }

  CChaine sHeure;
  pclDate->sFormate(sTexte.psz(), sHeure, nForme, kFormatHeureVerifiee);
  if (bHeureStockageValide(sHeure) || bPeutResterVide) return true;
  MessageBeep(0);
  bAfficheBulleErreur(sTexteHote(kTexteHeureInvalide).pszOuVide());
  return false;
}

bool CChampSaisie::bVerifieMasqueTexte() {
  if (m_eTypeSaisie != ox::kEditText || !m_pclMasque || !hGetHwnd()) return true;
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  if (sTexte.bVide() || m_pclMasque->bAccepteTexte(sTexte.psz())) return true;
  CChaine sMessage;
  if (m_pclMasque->nGetIdMessage() != 0)
    bChargeTexteHote(&gstDescripteurModule, m_pclMasque->nGetIdMessage(), sMessage);
  if (!bAfficheBulleErreur(sMessage.pszOuVide())) MessageBeep(0);
  return false;
}

// ---- Bounds

bool CChampSaisie::bBorneDefinie(const CValeur& borne) {
  if (borne.nCode() == 0) return false;
  if (!bValeurVide(borne)) return true;
  // Zero is an empty value, yet a bound of 0 is a bound.
  if (m_eTypeSaisie != ox::kEditNumeric && m_eTypeSaisie != ox::kEditDuration) return false;
  CValeur porteur;
  return wcscmp(pszValeurEnChaine(borne, porteur), L"0") == 0;
}

bool CChampSaisie::bHorsBornes(const CValeur& valeur, int32_t nMode) {
  CValeur v(valeur);
  // A duration and its bounds may each be a text of the stored form, a number or a duration: all are compared as
  // durations, never as texts of different lengths. What cannot be read as one is compared as it is.
  const bool bDuree = m_eTypeSaisie == ox::kEditDuration;
  if (bDuree) v.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kDuration));
  const uint16_t nTypeValeur = static_cast<uint16_t>(v.nType() & ox::kTypeCodeMask);
  const auto VersTypeValeur = [&](CValeur& borne) {
    if (bDuree) borne.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kDuration));
    if (nTypeValeur) borne.nConvertitType(nTypeValeur);
  };
  int32_t nReponse = 0;
  if (bBorneDefinie(m_clValeurMin)) {
    CValeur minimum(m_clValeurMin);
    VersTypeValeur(minimum);
    if (nSuperieurValeurs(minimum, v, &nReponse) == 0 && nReponse) return true;
  }
  CMasque* pclMasque = nullptr;
  if (nMode == 1 && bGetMasqueNumerique(&pclMasque)) {
    CMasqueNumerique* pclNumerique = pclMasque->pclGetMasqueNumerique();
    // An empty text takes a minus sign exactly when the mask allows negative values.
    if (pclNumerique && !pclNumerique->bMoinsAccepte(L"", 0, 0)) {
      CValeur zero(0);
      if (nTypeValeur) zero.nConvertitType(nTypeValeur);
      if (nSuperieurValeurs(zero, v, &nReponse) == 0 && nReponse) return true;
    }
  }
  if (bBorneDefinie(m_clValeurMax)) {
    CValeur maximum(m_clValeurMax);
    VersTypeValeur(maximum);
    if (nInferieurValeurs(maximum, v, &nReponse) == 0 && nReponse) return true;
  }
  return false;
}

void CChampSaisie::SignaleHorsBornes() {
  // The message follows the bounds that are set, whatever their display text: a bound of 0 shows as "0".
  const bool bMin = bBorneDefinie(m_clValeurMin);
  const bool bMax = bBorneDefinie(m_clValeurMax);
  CChaine sMin, sMax;
  if (bMin) FormateValeur(m_clValeurMin, sMin, false);
  if (bMax) FormateValeur(m_clValeurMax, sMax, false);
  CValeur porteur;
  if (bMin && sMin.bVide()) sMin.Affecte(pszValeurEnChaine(m_clValeurMin, porteur));
  if (bMax && sMax.bVide()) sMax.Affecte(pszValeurEnChaine(m_clValeurMax, porteur));
  CChaine sMessage;
  if (bMin && bMax)
    sMessage = sTexteErreur(kErreurHorsBornes, sMin.pszOuVide(), sMax.pszOuVide());
  else if (bMax)
    sMessage = sTexteErreur(kErreurSurMaximum, sMax.pszOuVide());
  else
    sMessage = sTexteErreur(kErreurSousMinimum, sMin.pszOuVide());
  // Without a balloon the refusal is still told: the box goes over the window, owned by the owner window for
  // messages when the application has one.
  if (bAfficheBulleErreur(sMessage.pszOuVide())) return;
  if (pclGetChampFenetreMere()) nBoiteMessage(sMessage.pszOuVide(), MB_ICONINFORMATION, 0);
}

void CChampSaisie::SignaleSaisieObligatoire() {
  const CChaine sMessage = sTexteErreur(kErreurSaisieObligatoire);
  if (bAfficheBulleErreur(sMessage.pszOuVide())) return;
  if (pclGetChampFenetreMere()) nBoiteMessage(sMessage.pszOuVide(), MB_OK, 0);
}

bool CChampSaisie::bAfficheBulleErreur(const wchar_t* pszTexte) {
  auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclGetVue());
  if (!pclVue) return false;
  CChamp* pclCombo = nullptr;
  CChamp* pclTitre = bEstPartieCombo(&pclCombo) ? pclCombo : this;
  CValeur libelle;
  CChaine sTitre;
  if (pclTitre->bGetProprieteParId(Property::Caption, libelle, nullptr)) {
    CValeur porteur;
    CChaine sLibelle(pszValeurEnChaine(libelle, porteur));
    sLibelle.Remplace(L"&", L"");
    // A marked-up caption gives the balloon its plain text.
    CDessinTexteBalise::ExtraitTexte(sLibelle.pszOuVide(), sTitre, ox::kExtraitSansSeparateurs);
  }
  return pclVue->bAfficheBulleErreur(sTitre.pszOuVide(), pszTexte);
}

// ---- Rich text, the formatting toolbar and the selection

bool CChampSaisie::bEstTexteMisEnForme() { return bEstRTF() || bEstHTML(); }

// The window's formatting bar follows the rich-text or HTML edit that shows it, and hides when that edit asks.
void CChampSaisie::AfficheBarreMiseEnForme() {
  if (CFenBarreRTF* pclBarre = ox::pclBarreRTF(pclGetFenetreMere())) pclBarre->Attache(this);
}

// An edit that keeps its bar hides it only when it goes away or is hidden (reason 1).
void CChampSaisie::MasqueBarreMiseEnForme(int32_t nRaison) {
  if (m_bGardeBarreOutils && nRaison != 1) return;
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  if (pclBarre && pclBarre->pclGetChampCourant() == this) pclBarre->Detache();
}

// Leaving the edit for one of the bar's own controls keeps the bar up.
void CChampSaisie::MasqueBarreApresSortie() {
  if (!bBarreMiseEnFormeVisible()) return;
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (ox::bFenetreDeBarreRTF(pclFenetre->Menus().pclBarreRTF, GetFocus())) return;
  MasqueBarreMiseEnForme(0);
}

void CChampSaisie::ReinitialiseSelection() {
  const HWND hwnd = hGetHwnd();
  if (!hwnd) return;
  int32_t nDebut = 0;
  int32_t nFin = 0;
  GetSelection(nDebut, nFin);
  if (nDebut == nFin) return;
  // Read before the window's redraw goes off, which marks the control suspended.
  const bool bSuspendu = (EtatAffichage().nDrapeauxChamp & ox::kControlFlagSuspended) != 0;
  // The text is shown from its first character again, the selection kept, without a flicker in between.
  SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  SendMessageW(hwnd, EM_SETSEL, 0, 0);
  SendMessageW(hwnd, EM_SCROLLCARET, 0, 0);
  SendMessageW(hwnd, EM_SETSEL, WPARAM(nDebut), LPARAM(nFin));
  // A control whose painting is suspended (the program switched its redraw off) keeps it off; with the focus and
  // the select-on-entry flag, it shows its caret at the start as its alignment places it, the whole text selected.
  if (bSuspendu && m_bSelectionneTout && bAFocus()) {
    PlaceCurseur(0);
    SelectionneSansDefilement(0, -1);
  }
  if (bSuspendu) return;
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
}
