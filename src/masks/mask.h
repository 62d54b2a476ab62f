// CMasque: the base of every input and display mask. A mask stands between the value that the application stores
// and the text that the user sees and types: it formats a stored value for display and for editing, filters each
// typed character, handles deletions, cleans whole texts given to the control, checks what was typed and gives
// its final form. The edit control owns at most one and drives it through the virtual operations below; tables
// and other controls build date, duration and numeric masks directly to format one value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/strings/wide_string.h"

class CParametresRegionaux;
class CValeur;
class CMasqueDate;
class CMasqueNumerique;

// The object that receives a control's warnings (a number too large for its mask).
class CCibleAvertissement {
 public:
  virtual void ErreurAvertissement(int32_t mode, int32_t erreur, const wchar_t* texte1, const wchar_t* texte2,
                                   const wchar_t* texte3) = 0;

 protected:
  ~CCibleAvertissement() = default;
};

// What a mask needs of the control whose value it shows: where the control's warnings go.
class CControleMasque {
 public:
  virtual CCibleAvertissement* pclGetCibleAvertissement() = 0;

 protected:
  ~CControleMasque() = default;
};

namespace ox {
// Identifiers of the texts that an edit shows when a mask refuses its text.
inline constexpr int32_t kMessageSaisieInvalide = 5851;
// No limit on the length of the text.
inline constexpr int32_t kLongueurIllimitee = 0x7FFFFFFF;
// The numeric keypad's minus key.
inline constexpr int32_t kToucheMoinsPaveNumerique = 0x6D;
inline constexpr uint32_t kPageCodeUtf8 = 65001;

// Indexes of the locale reader.
enum class Intl : int32_t {
  CurrencyDigits = 0,  // "iCurrDigits"
  CurrencyOrder = 1,   // "iCurrency"
  Digits = 2,          // "iDigits"
  CurrencySymbol = 3,  // "sCurrency"
  Decimal = 4,         // "sDecimal"
  ShortDate = 5,       // "sShortDate"
  Thousand = 6,        // "sThousand"
  TimeFormat = 7,      // "sTimeFormat"
};

// Holds one reference on the regional-settings object.
class RegionalRef {
 public:
  RegionalRef() = default;
  ~RegionalRef() { Reset(nullptr); }
  RegionalRef(const RegionalRef&) = delete;
  RegionalRef& operator=(const RegionalRef&) = delete;
  void Reset(CParametresRegionaux* object);
  CParametresRegionaux* get() const { return object_; }

 private:
  CParametresRegionaux* object_ = nullptr;
};

// Text of a CChaine as a view (empty for the null string).
inline std::wstring_view Vue(const CChaine& s) { return s.pszOuVide(); }
inline std::wstring_view Vue(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }
// From a std::wstring: the string keeps its block when the length does not change, so that formatting the same
// cell again allocates nothing.
inline void AssigneVue(CChaine& s, std::wstring_view text) {
  if (text.empty()) {
    s.Vide();
    return;
  }
  const int32_t n = static_cast<int32_t>(text.size());
  // Whether the block holds exactly n units, looking no further than n + 1 of them.
  const wchar_t* current = s.psz();
  int32_t length = 0;
  if (current)
    while (length <= n && current[length]) ++length;
  if (!current || length != n) s.Redimensionne(n);
  wchar_t* block = s.pszTampon();
  text.copy(block, text.size());
  block[n] = 0;
}
inline void Assigne(CChaine& s, const std::wstring& text) { AssigneVue(s, text); }
inline void Assigne(CChaine& s, std::wstring_view text) {
  if (text.empty())
    s.Vide();
  else
    s.AffecteN(text.data(), static_cast<int32_t>(text.size()));
}
// Comparison without regard to case, for the symbolic names of masks.
bool EgalSansCasse(std::wstring_view a, std::wstring_view b);
// One character in upper or lower case, by the system's case tables (which know letters beyond the Western ones).
wchar_t CaractereMajuscule(wchar_t c);
wchar_t CaractereMinuscule(wchar_t c);
// Replaces every occurrence of `from` in `text` by `to`, left to right.
void RemplaceTout(std::wstring& text, std::wstring_view from, std::wstring_view to);
// The user's regional value at `index`, cached for the process once read (see LitParametreIntl).
std::wstring_view ParametreIntl(Intl index, std::wstring_view defaut);
// Forgets the cached regional values (for tests that change the user's settings).
void OublieParametresIntl();
// The language of the current thread's keyboard layout; a test may answer in its place (null restores the system).
using KeyboardLanguage = uint16_t (*)();
uint16_t LangueClavier();
void SetLangueClavier(KeyboardLanguage query);
}  // namespace ox

// Reads a value of the user's regional settings ("intl" profile section); see ox::Intl for the indexes.
void LitParametreIntl(int32_t index, const wchar_t* defaut, CChaine& resultat);
// True unless the current keyboard layout's language is one whose unshifted digit row gives digits.
bool bClavierRangeeChiffresSansMaj();

class CMasque {
 public:
  CMasque() = default;
  virtual ~CMasque();
  CMasque(const CMasque&) = delete;
  CMasque& operator=(const CMasque&) = delete;

  virtual bool bEstVide() { return false; }
  virtual bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) = 0;
  // Only the date masks use the bounds: the years of the two dates.
  virtual void SetBornes(const CValeur& minimum, const CValeur& maximum);
  virtual bool bEstValide(const wchar_t*) { return true; }
  virtual bool bAccepteTexte(const wchar_t*) { return true; }
  virtual void FormateEdition(const wchar_t* valeur, CChaine& resultat) = 0;
  virtual void FormateSortie(const wchar_t* texte, CChaine& resultat) { resultat.Affecte(texte); }
  // Decides whether a typed character is accepted; may change the character, the text and the selection.
  virtual bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) = 0;
  virtual bool bGereSuppression() { return false; }
  virtual bool bSupprime(bool /*retourArriere*/, int32_t& /*debut*/, int32_t& /*fin*/, CChaine& /*texte*/) {
    return true;
  }
  int32_t nGetTailleMax() const { return m_nTailleMax; }
  virtual bool bEstExpression() { return false; }
  virtual bool bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t, intptr_t) {
    resultat.Affecte(texte);
    return true;
  }
  virtual void SetMasques(const wchar_t* /*edition*/, const wchar_t* /*affichage*/) {}
  virtual int32_t nGetType() { return 0; }
  virtual bool bReformateTexte() { return false; }
  virtual void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode);
  virtual bool bMasqueEditionDerive() { return false; }
  virtual void GetMasqueEditionDerive(CChaine& /*resultat*/) {}
  virtual bool bEstTypeTexteParticulier() { return false; }
  int32_t nGetIdMessage() const { return m_nIdMessage; }
  virtual bool bGetMasque(CChaine& /*resultat*/) { return false; }
  virtual CMasqueDate* pclGetMasqueDate() { return nullptr; }
  virtual CMasqueNumerique* pclGetMasqueNumerique() { return nullptr; }

  // Turns a character of the unshifted digit row of French-style keyboards into the digit at the same place.
  bool bConvertitRangeeChiffres(wchar_t& caractere) const;

  CParametresRegionaux* pclGetContexte() const { return m_contexte.get(); }
  uint32_t nGetPageCode() const { return m_nPageCode; }
  void SetPageCode(uint32_t pageCode) { m_nPageCode = pageCode; }
  // The edit control rewrites it on every key-down: set while the key is the keypad's minus key.
  void SetMoinsPaveNumerique(bool set) { m_bMoinsPaveNumerique = set; }

 protected:
  int32_t m_nTailleMax = ox::kLongueurIllimitee;
  bool m_bMoinsPaveNumerique = false;
  int32_t m_nIdMessage = ox::kMessageSaisieInvalide;
  ox::RegionalRef m_contexte;
  uint32_t m_nPageCode = 0;
};
