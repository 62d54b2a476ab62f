// CMasqueNumerique: the mask of numbers and currency amounts. It turns the plain text of a number ("-1234.5")
// into the text shown in a control, in a display form and in an editing form, filters the characters typed into
// a numeric edit, checks a typed text against the mask and turns a typed text back into a plain number text.
//
// A mask text is a system mask name ("NumSystemMask", "MoneySystemMask", "MoneySystemMask$", "DiskSize") or a
// picture of mask characters, optionally cut into sections by ";": positive, negative, zero, and the text shown
// in place of a value. A section may name its colour between square brackets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/colours/colour.h"
#include "masks/mask.h"

namespace ox {
// Colour codes of the colour names; kCouleurNonDefinie when a section names none.
inline constexpr uint32_t kCouleurNonDefinie = ox::kCouleurNonFixee;
inline constexpr uint32_t kCouleurTransparente = 0xFFFFFFFF;
// Flags of a mask text: rebuilt from the settings, and showing the currency symbol.
inline constexpr uint32_t kMasqueSysteme = 0x1;
inline constexpr uint32_t kMasqueSymbole = 0x2;
// Options of SetContexte: keep the mask's currency symbol (and show it); treat the mask as a currency mask.
inline constexpr uint32_t kOptionSymboleConserve = 0x1;
inline constexpr uint32_t kOptionMonnaie = 0x2;
// The warning given to a control whose number does not fit its mask.
inline constexpr int32_t kAvertissementDepassement = 10637;
// The error of a bad separator given by the language.
inline constexpr int32_t kErreurSeparateur = 10042;
// Special texts of the application: the text shown when a number does not fit, and that of a missing text section.
inline constexpr int32_t kTexteDepassement = 0;
inline constexpr int32_t kTexteSectionAbsente = 3;
using SpecialTextProvider = const wchar_t* (*)(int32_t index);
// By default the application context's texts ("+++++" and an empty text until the application changes them); a
// caller may install its own provider.
void SetFournisseurTextesSpeciaux(SpecialTextProvider provider);
const wchar_t* pszTexteSpecial(int32_t index);
}  // namespace ox

// A digit place of a numeric mask's text: '0' or '9'.
inline constexpr bool IsDigitPosition(wchar_t c) { return c == L'0' || c == L'9'; }

// Sets a separator or the currency symbol for the whole library, over the regional settings: index 0 the decimal
// separator, 1 the thousands separator, 2 the currency symbol. False (error 10042) for a bad index or a separator
// longer than one character; an empty text changes nothing.
bool SetSeparateurLangage(int32_t index, const wchar_t* texte);
// The library-wide separators of the numeric masks, read from the regional settings on first use (the language's
// own when it set them), and whether the language set separator or symbol `index` (as above) itself.
wchar_t cSeparateurDecimalMasques();
wchar_t cSeparateurMilliersMasques();
bool bSeparateurLangageImpose(int32_t index);

class CMasqueNumerique : public CMasque {
 public:
  explicit CMasqueNumerique(const wchar_t* masque);
  ~CMasqueNumerique() override;

  bool bEstVide() override { return m_sMasque.bVide(); }
  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  bool bEstValide(const wchar_t* texte) override;
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) override;
  bool bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t texteCourant, intptr_t position) override;
  void SetMasques(const wchar_t* edition, const wchar_t* affichage) override;
  void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) override;
  bool bMasqueEditionDerive() override;
  void GetMasqueEditionDerive(CChaine& resultat) override;
  CMasqueNumerique* pclGetMasqueNumerique() override { return this; }

  void FormateTexte(const wchar_t* texte, CChaine& resultat, bool edition, CControleMasque* controle);
  std::wstring Formate(std::wstring_view texte, bool edition, CControleMasque* controle = nullptr);
  void Formate(std::wstring_view texte, bool edition, CControleMasque* controle, std::wstring& resultat);
  void sGetSection(CChaine& resultat, int32_t n, bool edition, uint32_t* couleur = nullptr);
  bool bASections(bool edition);
  uint32_t nGetCouleurValeur(const wchar_t* texte, bool edition);
  static uint32_t nCouleurDepuisNom(const wchar_t* nom);
  // The text of a mask of `entiers` integer digits in groups of three parted by `groupe`, then, when `decimales` is
  // positive, `decimal` and that many decimal digits.
  static CChaine sConstruitMasque(int32_t entiers, int32_t decimales, wchar_t groupe, wchar_t decimal);
  void sTexteVersValeur(const wchar_t* texte, CChaine& resultat, bool edition);
  std::wstring TexteVersValeur(std::wstring_view texte);
  bool bSaisieComplete(const wchar_t* texte);
  // Whether the typed text (with its selection) may take a minus sign.
  bool bMoinsAccepte(std::wstring_view texte, int32_t debut, int32_t fin);

  // Separators, currency symbol and system masks.
  static void InitSeparateursRegionaux();
  wchar_t cGetSeparateurDecimal() const;
  // The language-set thousands separator when it is set, otherwise the mask's.
  wchar_t cGetSeparateurMilliers() const;
  std::wstring sGetSymboleMonetaire() const;
  void SetSymboleMonetaire(const wchar_t* symbole);
  void SetNombreChiffres(int32_t nombre);
  // Whether the display mask is one of the system's number masks, whose integer digits a count sets.
  bool bMasqueSysteme() const { return (m_nFlags & ox::kMasqueSysteme) != 0; }
  int32_t bAPartieDecimale(bool edition);
  // Whether the form's first section shows its value multiplied by 100 (a single "%", not "%%").
  bool bAffichePourcentage(bool edition);
  // The decimals that a number needs to show through the form: its decimal positions, and two more where the form
  // shows the value multiplied by 100 (0.1234 through "99.99 %" is 12.34 %).
  int32_t nGetDecimalesValeur(bool edition);
  void sGetPrefixe(CChaine& resultat);
  void sGetSuffixe(CChaine& resultat);
  void sGetMasqueElargi(CChaine& resultat);
  int32_t nGetTypeValeur();
  int32_t nGetLongueurSaisie();
  bool bEstTailleDisque(bool edition) const;
  void FormateTailleDisque(const wchar_t* nombre, CChaine& resultat);
  void FormateTailleDisqueUnite(double valeur, CChaine& resultat, int32_t unite);
  const wchar_t* pszGetMasque() const { return m_sMasque.pszOuVide(); }

 private:
  struct Sections;
  std::wstring_view MasqueSelectionne(bool edition) const;
  const Sections& Analyse(bool edition);
  // The masks changed: their sections are cut again on next use.
  void OublieSections();
  std::wstring_view sGetSectionValeur(std::wstring_view texte, bool edition, uint32_t* couleur);
  bool bNegatifsAutorises();
  // Whether section 0 of the display mask shows its value multiplied by 100 (a single "%", not "%%").
  bool bPourcentage();
  void AnalyseMasque(const wchar_t* texte, CChaine& masque, uint32_t& flags);
  std::wstring ConstruitMasqueSysteme(int32_t n, bool symbole, bool monnaie);
  std::wstring TailleDisque(double valeur, int32_t unite);

  CChaine m_sMasque;
  wchar_t m_cSeparateurMilliers;
  wchar_t m_cSeparateurDecimal;
  wchar_t m_cCaractereGroupe = L' ';
  wchar_t m_cCaractereDecimal = L',';
  CChaine m_sSymbole;
  uint32_t m_nFlags = 0;
  int32_t m_nChiffres = -1;
  CChaine m_sMasqueEdition;
  uint32_t m_nFlagsEdition = 0;
  ox::SpecialTextProvider m_pfnTexteSpecial;
  Sections* m_pSections[2] = {};
  // Where a formatting call writes: the stack for the usual short texts.
  struct Tampon {
    explicit Tampon(std::wstring& r) : reste(r) {}
    wchar_t pile[96];  // not cleared: only what is written is read
    std::wstring& reste;
  };
  std::wstring m_reste;  // the text of a call that does not fit the stack
  std::wstring_view SymboleVue() const;
  std::wstring_view FormateVue(std::wstring_view texte, bool edition, CControleMasque* controle, Tampon& tampon);
};

// The text of a real number with `decimales` decimals, trailing zeros after the point removed ("12." stays with its
// point); the overflow text when it is not a number.
void sReelEnTexte(double valeur, CChaine& resultat, int32_t decimales);
// The text of a typed numeric value (reals, number objects and decimals) with `decimales` decimals, trailing zeros
// after the point removed; an empty text for other types and for a null decimal.
void sValeurNumeriqueEnTexte(const CValeur& valeur, CChaine& resultat, int32_t decimales);
