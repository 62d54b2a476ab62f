// CMasqueTexte: the mask of text values, driven by up to four regular expressions and a kind number. The typing
// pattern also accepts values not yet complete (bEstValide); the complete pattern is checked when the entry is
// validated (bAccepteTexte); the edit and display patterns, with their replacement texts, rewrite a stored value
// for editing and for display. The kind (the number of a predefined mask) adds behaviours of its own: telephone
// layouts, digit pairs, separators and check digits written while the user types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/regex/regular_expression.h"
#include "masks/mask.h"

class CXError;

namespace ox {
// Kind of the picture and "regexp:" masks.
inline constexpr int32_t kTypeExpression = -1;
inline constexpr int32_t kTypeHexa = 73;
inline constexpr int32_t kTypeDureeRelative = 74;
// The predefined text masks whose typing, filtering or code page the mask itself handles; the other kinds are
// only their patterns.
enum TextMaskKind : int32_t {
  kMaskDigits = 5,             // digits and blanks, typed through the digit-row mapping; pasted text keeps its digits
  kMaskAlphanumeric = 6,       // letters, digits and blanks
  kMaskAlphanumericUpper = 8,  // the same in upper case
  kMaskPath = 10,              // a path: UTF-8 narrow text, enclosing quotes dropped
  kMaskFileName = 16,          // a file name: UTF-8 narrow text, enclosing quotes dropped
  kMaskEmailTyped = 17,        // an e-mail address as typed; pasted text loses its blanks
  kMaskPlainLetters = 18,      // typed characters of code 127 and above lose their accents
  kMaskDigitPairs = 21,        // digit pairs separated by dots
  kMaskIpAddress = 22,
  kMaskLuhn9 = 24,              // nine digits, the ninth a Luhn check digit
  kMaskLuhn14 = 25,             // fourteen digits, Luhn check digits after the eighth and the thirteenth
  kMaskEmail = 27,              // a complete e-mail address, its domain among the known ones
  kMaskGroupsOfFour = 30,       // groups of four characters, letters in upper case
  kMaskLuhn9Dashed = 35,        // nine digits in dashed groups of three, the ninth a Luhn check digit
  kMaskBookNumber10 = 44,       // a ten-character book number and its check character
  kMaskBookNumber13 = 60,       // a thirteen-digit book number and its check digit
  kMaskBankAccount = 61,        // groups of 5, 5, 11 and 2 characters
  kMaskEmailListTyped = 62,     // e-mail addresses as typed, separated by ";"
  kMaskEmailList = 63,          // complete e-mail addresses separated by ";"
  kMaskPathKeepingQuotes = 65,  // a path: UTF-8 narrow text
  kMaskBlanklessA = 66,         // two kinds without patterns whose pasted text loses its blanks
  kMaskBlanklessB = 67,
  kMaskTelephone = 75,          // telephone numbers laid out as 0CC CCC CC CC
  kMaskTelephoneByPrefix = 76,  // telephone numbers laid out by their leading digits
  kMaskTelephoneDashed = 77,    // telephone numbers laid out as CCC CCC-CCCC
};
// The error of a "regexp:" pattern that does not compile.
inline constexpr uint32_t kErreurExpressionInvalide = 10138;
// Luhn check digit of a digit text, and the check characters of ten- and thirteen-digit book numbers.
int nChiffreLuhn(std::wstring_view chiffres);
wchar_t CleLivre10(std::wstring_view chiffres);
wchar_t CleLivre13(std::wstring_view chiffres);
}  // namespace ox

class CMasqueTexte : public CMasque {
 public:
  CMasqueTexte();
  CMasqueTexte(const wchar_t* saisie, const wchar_t* edition, const wchar_t* remplacementEdition,
               const wchar_t* complet, const wchar_t* affichage, const wchar_t* remplacementAffichage,
               int32_t tailleMax, int32_t idMessage);
  ~CMasqueTexte() override;

  bool bEstVide() override;
  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  bool bEstValide(const wchar_t* texte) override;
  bool bAccepteTexte(const wchar_t* texte) override;
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  void FormateSortie(const wchar_t* texte, CChaine& resultat) override { FormateEdition(texte, resultat); }
  bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) override;
  bool bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t, intptr_t) override;
  int32_t nGetType() override { return m_nType; }
  bool bReformateTexte() override;
  void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) override;
  bool bEstTypeTexteParticulier() override;

  void SetType(int32_t type) { m_nType = type; }
  // The telephone typing check: 0 empty, 1 too long, 2 does not fit, 3 fits, 99 fits and a separator follows.
  int nVerifieTelephone(std::wstring_view texte, wchar_t* separateur);

 protected:
  void SetMotifSaisie(std::wstring_view motif);
  std::wstring AffichageTelephone(std::wstring_view texte);
  bool bTraiteLivre10(wchar_t c, std::wstring& texte, bool& prend);
  bool bTraiteLivre13(wchar_t c, std::wstring& texte, bool& prend);

  int32_t m_nType = 0;
  CExpressionReguliere m_motifSaisie;
  CExpressionReguliere m_motifEdition;
  CChaine m_sRemplacementEdition;
  CExpressionReguliere m_motifComplet;
  CExpressionReguliere m_motifAffichage;
  CChaine m_sRemplacementAffichage;
};

// The predefined text mask of a kind (0 and kinds without patterns give a mask without constraint).
CMasqueTexte* pclCreeMasqueTexte(int32_t type);
// A mask whose typing pattern is the given regular expression; null (and error 10138 in `erreur`) when the pattern
// is empty or does not compile.
CMasqueTexte* pclCreeMasqueExpressionReguliere(const wchar_t* motif, CXError* erreur);

// CMasqueHexa: shows an integer in hexadecimal digits and lets the user type them; the stored value stays a decimal
// integer text. The picture is "0x" followed by 2, 4, 8 or 16 "F", with optional text around it.
class CMasqueHexa : public CMasqueTexte {
 public:
  CMasqueHexa(const wchar_t* masque, const wchar_t* affichage);
  ~CMasqueHexa() override;
  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  // The typed text is already hexadecimal: it keeps its digits, where the edit form would read them as decimal
  // and write them again in hexadecimal ("10" would become "A" on every validation).
  void FormateSortie(const wchar_t* texte, CChaine& resultat) override {
    CMasqueTexte::FormateEdition(texte, resultat);
  }
  int32_t nGetType() override { return ox::kTypeHexa; }
  // The decimal text of typed hexadecimal digits, sized by the picture's digit count.
  void sHexaVersValeur(const wchar_t* hexa, CChaine& resultat);

 private:
  int32_t m_nChiffres = 0;
  CChaine m_sPrefixe;
  CChaine m_sSuffixe;
};
// The hexadecimal digits of a decimal integer text (the text itself for 0 or for a text that is no number).
std::wstring sValeurVersHexa(std::wstring_view texte);
// Whether a mask text holds a hexadecimal picture.
bool bEstMasqueHexa(const wchar_t* texte);

// CMasqueExpression: a picture mask, each character of the picture standing for one position of the field: a
// class of characters that the user types ("9", "?", "A", "C", "L", "a", "l") or a literal the mask writes itself.
class CMasqueExpression : public CMasqueTexte {
 public:
  explicit CMasqueExpression(const wchar_t* image);
  ~CMasqueExpression() override;
  bool bEstVide() override { return !m_motifSaisie.bEstCompile(); }
  bool bEstValide(const wchar_t*) override { return true; }
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) override;
  bool bGereSuppression() override { return true; }
  bool bSupprime(bool retourArriere, int32_t& debut, int32_t& fin, CChaine& texte) override;
  bool bEstExpression() override { return true; }
  bool bFiltreTexte(const wchar_t* texte, CChaine& resultat, intptr_t, intptr_t) override {
    resultat.Affecte(texte);
    return true;
  }
  int32_t nGetType() override { return ox::kTypeExpression; }
  // The pattern that the picture stands for.
  static std::wstring MotifImage(std::wstring_view image);

 private:
  void PoseLitteraux(std::wstring& texte) const;
  CChaine m_sImage;
};
