// The edit's mask: the mask object that the value kind and the mask value choose, its set-up for the edit, and
// the value kind with its default mask.
#include <wchar.h>

#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data_link.h"
#include "controls/base/property.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_control.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/mask.h"
#include "masks/mask_choice.h"
#include "masks/numeric_mask.h"
#include "masks/relative_duration_mask.h"
#include "masks/text_mask.h"

namespace {
// The prefix of a mask text that holds a regular expression, compared exactly.
constexpr wchar_t kPrefixeExpression[] = L"regexp:";
constexpr size_t kLongueurPrefixe = 7;
// Bits of the mode of `AppliqueMasque`.
constexpr int32_t kModeGardeLongueur = 0x1;
constexpr int32_t kModeDecimalModifiable = 0x2;
// The option word of the mask's set-up: always 4; 1 more with a currency conversion, 2 more for a currency edit.
constexpr uint32_t kOptionsMasque = 4, kOptionConversion = 1, kOptionMonnaie = 2;
// The currency text of a numeric mask without currency conversion.
constexpr wchar_t kSymboleSansConversion[] = L"$";
// The predefined text masks that take file names and lift the maximum length.
constexpr int32_t kMasqueChemin = ox::kMaskPath, kMasqueFichier = ox::kMaskFileName, kMasqueMel = ox::kMaskEmailTyped;
// The integer codes of a mask value that names a predefined text mask.
constexpr uint8_t kTypeEntierMin = 2, kTypeEntierMax = 15;

// The integer digits of a VM integer type of 8, 16 or 32 bits; 0 for any other type.
int32_t nChiffresTypeEntier(int32_t nType) {
  using ox::TypeCode;
  switch (static_cast<TypeCode>(nType)) {
    case TypeCode::kUInt8:
    case TypeCode::kInt8:
      return 3;
    case TypeCode::kUInt16:
    case TypeCode::kInt16:
      return 5;
    case TypeCode::kUInt32:
    case TypeCode::kInt32:
      return 10;
    default:
      return 0;
  }
}

bool bValeurEntiere(const CValeur& valeur) {
  return valeur.nCode() >= kTypeEntierMin && valeur.nCode() <= kTypeEntierMax;
}

// The VM type, stored value and default mask of each value kind.
struct DefautType {
  uint16_t nTypeVM;
  bool bValeurEntiere;
  bool bSelectionneTout;
};
constexpr DefautType kDefauts[] = {
    {ox::kVmTypeText, false, false},    // text
    {ox::kVmTypeInteger, true, true},   // numeric
    {ox::kVmTypeText, false, true},     // date
    {ox::kVmTypeText, false, true},     // time
    {ox::kVmTypeCurrency, true, true},  // currency numeric
    {ox::kVmTypeText, false, true},     // duration
};
}  // namespace

// ---- Building the mask

int32_t CChampSaisie::AppliqueMasque(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage,
                                     int32_t nMode) {
  int32_t nReponse = 1;
  CValeur porteur;
  if (m_pszOptionMasque && wcscmp(m_pszOptionMasque, ox::kMasqueDureeRelative) == 0 && m_eTypeSaisie == ox::kEditDate) {
    // Relative dates: the date mask's text shown as durations from now, stored as the old mask stored them.
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    CChaine sFormat(pszFormatStockage ? pszFormatStockage : L"");
    if (m_pclMasque) {
      if (CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate()) sFormat.Affecte(pclDate->pszGetFormatStockage());
      LibereMasque();
    }
    auto* pclMasque = new CMasqueDureeRelative(pszTexte, sFormat.bVide() ? nullptr : sFormat.psz());
    SetMasqueObjet(pclMasque);
    pclMasque->SetContexte(pclMasque->pclGetContexte(), 0, nGetPageCodeMasque());
    m_clMasqueSaisie = valeur;
    return 1;
  }
  nReponse = bInitMasque(valeur, pclErreur, pszFormatStockage, nMode, nGetPageCode()) ? 1 : 0;
  if (m_pszOptionMasque && *m_pszOptionMasque && m_eTypeSaisie != ox::kEditText && m_pclMasque)
    m_pclMasque->SetMasques(pszValeurEnChaine(valeur, porteur), m_pszOptionMasque);
  return nReponse;
}

bool CChampSaisie::bInitMasque(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage,
                               int32_t nMode, uint32_t nPageCode) {
  CValeur porteur;
  switch (m_eTypeSaisie) {
    case ox::kEditDate:
    case ox::kEditTime:
    case ox::kEditDuration: {
      const CChaine sTexte(pszValeurEnChaine(valeur, porteur));
      // A mask already there keeps the storage format of the values stored so far.
      CChaine sFormat(pszFormatStockage ? pszFormatStockage : L"");
      if (m_pclMasque) {
        if (auto* pclDuree = dynamic_cast<CMasqueDuree*>(m_pclMasque))
          sFormat.Affecte(pclDuree->pszGetFormatStockage());
        else if (CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate())
          sFormat.Affecte(pclDate->pszGetFormatStockage());
      }
      LibereMasque();
      const wchar_t* pszFormat = sFormat.bVide() ? nullptr : sFormat.psz();
      CMasque* pclMasque = nullptr;
      if (m_eTypeSaisie == ox::kEditDuration) {
        pclMasque = new CMasqueDuree(sTexte.pszOuVide(), pszFormat);
      } else {
        auto* pclDate = new CMasqueDate(sTexte.pszOuVide(), m_eTypeSaisie == ox::kEditDate, pszFormat);
        if (m_eTypeSaisie == ox::kEditDate && bDateDroiteAGauche()) pclDate->SetDroiteAGauche(true);
        pclMasque = pclDate;
      }
      SetMasqueObjet(pclMasque);
      m_sFormatStockage = sFormat;
      AppliqueMasqueSaisie();
      m_clMasqueSaisie.SetChaine(sTexte.pszOuVide());
      return true;
    }
    case ox::kEditNumeric: {
      const CChaine sTexte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nPageCode)));
      if (bEstMasqueHexa(sTexte.pszOuVide())) {
        SetMasqueObjet(new CMasqueHexa(sTexte.pszOuVide(), pszFormatStockage));
        m_clMasqueSaisie.SetChaine(sTexte.pszOuVide());
      } else {
        auto* pclNumerique = new CMasqueNumerique(sTexte.pszOuVide());
        SetMasqueObjet(pclNumerique);
        AppliqueMasqueSaisie();
        m_clMasqueSaisie.SetChaine(sTexte.pszOuVide());
        const bool bGardeDecimal = m_wTypeVM == ox::kVmTypeDecimal && !(nMode & kModeDecimalModifiable);
        if (m_wTypeVM != ox::kVmTypeCurrency && !bGardeDecimal)
          m_wTypeVM = static_cast<uint16_t>(pclNumerique->nGetTypeValeur());
      }
      RafraichitTexteMasque();
      return true;
    }
    default:
      break;
  }
  if (bValeurEntiere(valeur)) {
    const int32_t nCode = nValeurEntier(valeur);
    if (nCode != 0 && bEstTexteLibre()) LitValeurFenetre(m_clValeur);
    SetMasqueObjet(pclCreeMasqueTexte(nCode));
    if (!(nMode & kModeGardeLongueur) && (nCode == kMasqueChemin || nCode == kMasqueFichier || nCode == kMasqueMel))
      m_nLongueurMax = 0;
    m_clMasqueSaisie.SetEntier(nCode);
    RafraichitTexteMasque();
    return true;
  }
  const CChaine sTexte(pszValeurEnChaine(valeur, porteur));
  LibereMasque();
  if (sTexte.bVide()) {
    SetMasqueObjet(pclCreeMasqueTexte(0));
    m_clMasqueSaisie.SetChaine(L"");
    return true;
  }
  if (wcsncmp(sTexte.psz(), kPrefixeExpression, kLongueurPrefixe) == 0) {
    CMasqueTexte* pclExpression = pclCreeMasqueExpressionReguliere(sTexte.psz() + kLongueurPrefixe, pclErreur);
    if (!pclExpression) {
      // No constraint rather than a mask that cannot check anything; the caller reports the error.
      SetMasqueObjet(pclCreeMasqueTexte(0));
      m_clMasqueSaisie.SetChaine(L"");
      return false;
    }
    SetMasqueObjet(pclExpression);
  } else {
    SetMasqueObjet(new CMasqueExpression(sTexte.psz()));
  }
  m_clMasqueSaisie.SetChaine(sTexte.psz());
  RafraichitTexteMasque();
  return true;
}

void CChampSaisie::FormateSousMasquePrete(const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte) {
  // What making a mask changes in the edit, put back once the lent mask has formatted the value. The window is
  // left alone meanwhile: the edit counts as being loaded.
  class Restauration {
   public:
    explicit Restauration(CChampSaisie& saisie)
        : m_saisie(saisie),
          m_pclMasque(std::exchange(saisie.m_pclMasque, nullptr)),
          m_masque(saisie.m_clMasqueSaisie),
          m_valeur(saisie.m_clValeur),
          m_sFormat(saisie.m_sFormatStockage),
          m_wTypeVM(saisie.m_wTypeVM),
          m_nLongueurMax(saisie.m_nLongueurMax),
          m_bChargement(std::exchange(saisie.m_bChargement, true)) {}
    ~Restauration() {
      m_saisie.SetMasqueObjet(m_pclMasque);
      m_saisie.m_clMasqueSaisie = m_masque;
      m_saisie.m_clValeur = m_valeur;
      m_saisie.m_sFormatStockage = m_sFormat;
      m_saisie.m_wTypeVM = m_wTypeVM;
      m_saisie.m_nLongueurMax = m_nLongueurMax;
      m_saisie.m_bChargement = m_bChargement;
    }
    Restauration(const Restauration&) = delete;
    Restauration& operator=(const Restauration&) = delete;

   private:
    CChampSaisie& m_saisie;
    CMasque* m_pclMasque;
    const CValeur m_masque;
    const CValeur m_valeur;
    const CChaine m_sFormat;
    const uint16_t m_wTypeVM;
    const int32_t m_nLongueurMax;
    const bool m_bChargement;
  };
  sTexte.Vide();
  // The lent mask stores dates, times and durations as the edit's own mask does.
  const CChaine sFormatPropre(pszGetFormatStockage());
  const Restauration restauration(*this);
  const CValeur masque(pszMasque ? pszMasque : L"");
  AppliqueMasque(masque, nullptr, sFormatPropre.bVide() ? nullptr : sFormatPropre.psz(), kModeGardeLongueur);
  FormateValeurConvertie(valeur, sTexte, false);
}

void CChampSaisie::RafraichitTexteMasque() {
  if (hGetHwnd() && !m_bChargement) AfficheValeur(bAFocus(), false);
}

uint32_t CChampSaisie::nGetPageCodeMasque() {
  if (bMasqueAccepteFichiers() && !bFenetreActive(this)) return ox::kPageCodeUtf8;
  return nGetPageCode();
}

// ---- The mask's set-up for the edit

void AppliqueReglagesMasque(CMasque& masque, CChamp& hote, const ReglagesMasque& reglages) {
  if (masque.nGetType() == ox::kTypeHexa) return;
  CMasqueNumerique* pclNumerique = reglages.bNumerique ? masque.pclGetMasqueNumerique() : nullptr;
  if (pclNumerique && !reglages.bConversion) {
    pclNumerique->SetSymboleMonetaire(kSymboleSansConversion);
    // A system number mask shows as many integer digits as the bound item's integer type holds.
    if (pclNumerique->bMasqueSysteme() && hote.bAUneLiaison())
      if (CContexteQF* pclSource = hote.pclGetSourceLiaison())
        if (const int32_t nChiffres =
                nChiffresTypeEntier(hote.pclGetSupport()->FormuleLiee().nGetTypeLangage(pclSource)))
          pclNumerique->SetNombreChiffres(nChiffres);
  }
  uint32_t nOptions = kOptionsMasque;
  if (reglages.bConversion) nOptions += kOptionConversion;
  if (reglages.bNumerique && reglages.bMonnaie) nOptions += kOptionMonnaie;
  // TODO(windows): the format object of the control's window replaces the mask's own regional settings, once a
  // window keeps one: no description or operation of a window gives it a format object yet.
  masque.SetContexte(masque.pclGetContexte(), nOptions, reglages.nPageCode);
  if (reglages.bDate)
    if (CMasqueDate* pclDate = masque.pclGetMasqueDate()) {
      const wchar_t* pszMasque = pclDate->pszGetMasque(false);
      const bool bJourDabord = pszMasque && (*pszMasque == L'J' || *pszMasque == L'D');
      pclDate->SetDroiteAGauche(!bJourDabord && hote.bLectureDroiteAGauche());
    }
}

void CChampSaisie::AppliqueMasqueSaisie() {
  if (m_pclMasque)
    AppliqueReglagesMasque(*m_pclMasque, *this,
                           {.bNumerique = m_eTypeSaisie == ox::kEditNumeric,
                            .bConversion = m_nConversion != 0,
                            .bMonnaie = m_wTypeVM == ox::kVmTypeCurrency,
                            .bDate = m_eTypeSaisie == ox::kEditDate,
                            .nPageCode = nGetPageCodeMasque()});
  // A currency conversion gives the mask the entry currency's symbol.
  if (m_nConversion != 0 && m_pclConversion != nullptr && m_pclMasque != nullptr)
    m_pclConversion->AppliqueSymbole(*m_pclMasque);
}

void CChampSaisie::SetFormatMasque(CParametresRegionaux* pclFormat) {
  if (!m_pclMasque) return;
  uint32_t nOptions = kOptionsMasque;
  if (m_nConversion != 0) nOptions += kOptionConversion;
  if (m_eTypeSaisie == ox::kEditNumeric && m_wTypeVM == ox::kVmTypeCurrency) nOptions += kOptionMonnaie;
  const uint32_t nPageCode = bFenetreActive(this) ? nGetPageCode() : ox::kPageCodeUtf8;
  // The format object given replaces the mask's regional settings; the mask keeps its own reference to it.
  m_pclMasque->SetContexte(pclFormat, nOptions, nPageCode);
  if (hGetHwnd()) AfficheValeur(bAFocus(), false);
}

bool CChampSaisie::bDateDroiteAGauche() {
  if (bEstDateOuHeure()) {
    // The mask being built, when there is one: its mask value is set after it.
    CValeur porteur;
    CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
    const wchar_t* pszMasque = pclDate                         ? pclDate->pszGetMasque(false)
                               : m_clMasqueSaisie.bEstChaine() ? pszValeurEnChaine(m_clMasqueSaisie, porteur)
                                                               : L"";
    if (*pszMasque == L'J' || *pszMasque == L'D') return false;
  }
  return bLectureDroiteAGauche();
}

// ---- Value kind

void CChampSaisie::SetTypeSaisie(int32_t eType) {
  if (eType < ox::kEditText || eType > ox::kEditKindLast || eType == eGetTypeSaisie()) return;
  if (eType != ox::kEditText && bEstRTF()) {
    // Only a text is rich: the window becomes a plain one again.
    CValeur sansRTF;
    sansRTF.SetType1(false);
    TableProprietes().Ecrit(*this, Property::RichText, sansRTF);
  }
  const DefautType& defaut = kDefauts[eType];
  m_eTypeSaisie = eType == ox::kEditCurrency ? ox::kEditNumeric : eType;
  m_wTypeVM = defaut.nTypeVM;
  if (defaut.bValeurEntiere) {
    m_clValeur.SetEntier(0);
    if (m_wTypeVM == ox::kVmTypeCurrency) m_clValeur.nConvertitType(ox::kVmTypeCurrency);
  } else {
    m_clValeur.SetChaine(L"");
  }
  m_bSelectionneTout = defaut.bSelectionneTout;
  if (eType != ox::kEditCurrency) SetConversionMonetaire(false);
  LibereMasque();
  // The default mask goes in as a program's mask would: the value is shown again through it.
  CValeur masque;
  masque.SetChaine(ox::MasqueParDefaut(static_cast<ox::InputKind>(eType)));
  TableProprietes().Ecrit(*this, Property::InputMask, masque);
}
