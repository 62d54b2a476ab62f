// The two forms of an edit's content: the stored typed value and the text of its window. While the edit has the
// focus its window shows the mask's editing form, otherwise the display form; the window's text is read back
// into the stored value through the mask's storage form.
#include <string.h>
#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "controls/base/control_warnings.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_view.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/empty_values.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "masks/text_mask.h"

namespace {
// The standard texts of the application: the one compared with the value, and an empty value.
constexpr int32_t kTexteCompare = 1;
constexpr int32_t kTexteVide = 3;
// The standard text of an amount that cannot be converted, and of a number that does not fit.
constexpr int32_t kTexteEchec = 0;
// The numeric mask's rendering of an empty value.
constexpr int32_t kRenduVide = 3;
// The text mask whose window text has no blanks.
constexpr int32_t kMasqueSansBlancs = ox::kMaskLuhn14;

// What the mask knows of the edit while it formats its display text: where it reports a number that does not fit.
class CControleSaisieMasque final : public CControleMasque, public CCibleAvertissement {
 public:
  explicit CControleSaisieMasque(CChampSaisie& saisie) : m_saisie(saisie) {}
  CCibleAvertissement* pclGetCibleAvertissement() override { return this; }
  void ErreurAvertissement(int32_t nMode, int32_t nErreur, const wchar_t* pszTexte1, const wchar_t* pszTexte2,
                           const wchar_t* pszTexte3) override {
    ::ErreurAvertissement(&m_saisie, nMode != 0, static_cast<uint32_t>(nErreur), pszTexte1, pszTexte2, pszTexte3);
  }

 private:
  CChampSaisie& m_saisie;
};

bool bEstRTF(const wchar_t* pszTexte) {
  return wcsncmp(pszTexte, L"{\\rtf1", 6) == 0 || wcsncmp(pszTexte, L"{\\rtf{", 6) == 0;
}
}  // namespace

// ---- Emptiness

bool CChampSaisie::bValeurVide(const CValeur& valeur) {
  // A date mask that stores a date and a time counts a value of zeros as empty.
  bool bHorodatage = false;
  if (CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr)
    bHorodatage = ox::bEstMasqueHorodatage(pclDate->pszGetFormatStockage());
  return bEstValeurVide(valeur, m_eTypeSaisie, bHorodatage);
}

bool CChampSaisie::bEstVide() {
  if (m_eTypeSaisie == ox::kEditText) {
    CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
    return !pclVue || pclVue->nGetLongueurTexte() == 0;
  }
  if (m_bZeroEstVide && bValeurVide(m_clValeur)) return true;
  if (bEstTypeDateHeure(m_eTypeSaisie)) {
    CValeur porteur;
    return *pszValeurEnChaine(m_clValeur, porteur) == 0;
  }
  return false;
}

// ---- Value into text

void CChampSaisie::FormateValeur(const CValeur& valeur, CChaine& sTexte, bool bEdition) {
  CChaine sValeur;
  ValeurVersTexte(valeur, sValeur, bEdition);
  if (!bEdition && sValeur.bEgal(ox::pszTexteSpecial(kTexteCompare))) {
    sTexte = sValeur;
    return;
  }
  const bool bRTFRiche = bEstRTF() && ::bEstRTF(sValeur.pszOuVide());
  if (m_eTypeSaisie == ox::kEditText && !bRTFRiche) {
    if (m_pclMasque && m_pclMasque->nGetType() == kMasqueSansBlancs) {
      CChaine sSansBlancs(sValeur.pszOuVide());
      sSansBlancs.Remplace(L" ", L"");
      sValeur = sSansBlancs;
    }
    if (!m_bMultiligne) TronqueSansBalise(sValeur, nGetTailleSaisieMax() > 0 ? nGetTailleSaisieMax() : -1);
  }
  if (m_pclMasque && !m_pclMasque->bEstVide() && !bRTFRiche) {
    const bool bVide = bValeurVide(valeur);
    if (bEdition) {
      if (m_bZeroEstVide && bVide && !bEstDateOuHeure())
        sTexte.Vide();
      else
        m_pclMasque->FormateEdition(sValeur.pszOuVide(), sTexte);
    } else {
      if ((m_bZeroEstVide || bEstDateOuHeure()) && bVide) {
        sTexte.Vide();
      } else {
        CControleSaisieMasque controle(*this);
        m_pclMasque->bFormateAffichage(sValeur.pszOuVide(), sTexte, &controle);
      }
    }
    return;
  }
  sTexte = sValeur;
}

void CChampSaisie::FormateValeurConvertie(const CValeur& valeur, CChaine& sTexte, bool bEdition) {
  if (m_nConversion == 0 || !m_pclConversion || !m_pclConversion->bATable()) {
    FormateValeur(valeur, sTexte, bEdition);
    return;
  }
  // The value is held in the value currency and shown in the entry currency.
  CValeur montant(valeur);
  if (montant.nCode() != ox::kVmTypeCurrency && ox::bEchec(montant.nConvertitType(ox::kVmTypeCurrency))) {
    sTexte.Affecte(ox::pszTexteSpecial(kTexteEchec));
    return;
  }
  CValeur converti;
  m_pclConversion->Convertit(montant, m_pclConversion->m_nDeviseValeur, converti, m_pclConversion->m_nDeviseSaisie, 0);
  FormateValeur(converti, sTexte, bEdition);
}

void CChampSaisie::AfficheValeur(bool bEdition, bool bGardeCurseur) {
  if (m_clValeur.nType() & VAL_BLANC) {
    if (!bEdition) {
      AfficheValeurVide();
      return;
    }
    CChaine sTexte;
    if (bEstDateOuHeure()) {
      CValeur vide;
      vide.SetChaine(L"");
      FormateValeur(vide, sTexte, true);
    }
    SetTexteFenetre(sTexte.pszOuVide(), bGardeCurseur);
    return;
  }
  if (bEstTexteLibre()) return;
  CChaine sTexte;
  if (m_nConversion == 0) {
    FormateValeur(m_clValeur, sTexte, bEdition);
  } else {
    FormateValeurConvertie(m_clValeur, sTexte, bEdition);
    if (!bEdition && m_pclConversion && m_pclConversion->bATable()) {
      // The amount entered, as the window holds it, tells whether the value shown is only its approximation.
      CValeur saisi;
      LitValeurFenetre(saisi);
      if (saisi.nCode() == ox::kVmTypeCurrency || !ox::bEchec(saisi.nConvertitType(ox::kVmTypeCurrency)))
        m_pclConversion->MarqueApproximation(*this, saisi, sTexte);
    }
  }
  // A number wider than the control shows the text of a number that does not fit.
  if (m_eTypeSaisie == ox::kEditNumeric && bDepasseLargeur(sTexte.pszOuVide()))
    sTexte.Affecte(ox::pszTexteSpecial(kTexteEchec));
  SetTexteFenetre(sTexte.pszOuVide(), bGardeCurseur);
}

void CChampSaisie::AfficheValeurVide() {
  CMasque* pclMasque = nullptr;
  if (bGetMasqueNumerique(&pclMasque) && pclMasque->pclGetMasqueNumerique()) {
    CChaine sTexte;
    pclMasque->pclGetMasqueNumerique()->sGetSection(sTexte, kRenduVide, bAFocus());
    SetTexteFenetre(sTexte.pszOuVide());
    return;
  }
  SetTexteFenetre(ox::pszTexteSpecial(kTexteVide));
}

bool CChampSaisie::bMasqueAfficheVide() {
  CMasque* pclMasque = nullptr;
  if (!bGetMasqueNumerique(&pclMasque) || !pclMasque->pclGetMasqueNumerique()) return false;
  CChaine sTexte;
  pclMasque->pclGetMasqueNumerique()->sGetSection(sTexte, kRenduVide, bAFocus());
  return !sTexte.bVide();
}

// ---- Text into value

void CChampSaisie::LitValeurFenetre(CValeur& valeur) {
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  ConvertitTexteStockage(sTexte);
  valeur.SetChaine(sTexte.pszOuVide());
  const uint16_t nType = nGetTypeVMEffectif();
  if (valeur.nCode() == static_cast<uint8_t>(nType)) return;
  uint32_t anOptions[4] = {nGetPageCode(), 0, 0, 0};
  valeur.nConvertitType(nType, anOptions, 1);
}

void CChampSaisie::MajValeurDepuisFenetre() {
  if (bEstTexteLibre()) return;
  if (m_nConversion == 0 || !m_pclConversion || !m_pclConversion->bATable()) {
    LitValeurFenetre(m_clValeur);
    return;
  }
  // The amount typed in the entry currency is held in the value currency.
  CValeur saisi;
  LitValeurFenetre(saisi);
  m_pclConversion->ConvertitSaisie(saisi, m_clValeur);
}

void CChampSaisie::TransmetValeurFenetre(uint8_t (&montant)[10]) {
  CValeur valeur;
  LitValeurFenetre(valeur);
  if (valeur.bNull() || valeur.nCode() != ox::kVmTypeCurrency) return;
  static_assert(sizeof(montant) <= ox::kValueAreaSize);
  memcpy(montant, valeur.pZone(), sizeof(montant));
}

void CChampSaisie::GetValeurInitiale(CValeur& valeur) {
  if (ValeurInitiale().nCode() != 0) {
    valeur = ValeurInitiale();
    return;
  }
  if (m_eTypeSaisie != ox::kEditNumeric) {
    valeur.SetChaine(L"");
    return;
  }
  if (m_bVideSiNull) {
    valeur.SetChaine(L"");
    return;
  }
  valeur.SetEntier(0);
  if (m_wTypeVM == ox::kVmTypeCurrency) valeur.nConvertitType(ox::kVmTypeCurrency);
}

void CChampSaisie::SetSousTypeNumerique(uint16_t nTypeVM) {
  if (m_eTypeSaisie == ox::kEditNumeric) m_wTypeVM = nTypeVM;
}
