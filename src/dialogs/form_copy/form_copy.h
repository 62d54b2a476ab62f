// CCopieFormulaire: the copy of a window's form through the clipboard. The values of the window's input controls go
// on the clipboard at once in a private text that names each control by its identifier and checksum text, so that
// the paste finds the same controls again in this window or in any window built from the same description, and
// as the bare values, one a line, in ANSI and Unicode text for other programs.
#ifndef DIALOGS_FORM_COPY_FORM_COPY_H_
#define DIALOGS_FORM_COPY_FORM_COPY_H_

#include <string>

#include "core/containers/linked_list.h"

class CChamp;

namespace ox {
// The private text's header: this text followed by the format's version.
inline constexpr wchar_t kEnteteCopieFormulaire[] = L"_COPIEFORMULAIREOX_";
inline constexpr int32_t kVersionCopieFormulaire = 1;
// The separators of the private text: before each control's record, and between a record's three fields.
inline constexpr wchar_t kSeparateurChamp[] = L"[Champ]";
inline constexpr wchar_t kSeparateurValeur[] = L"[Valeur]";

// The header formatted with the version.
std::wstring sEnteteCopieFormulaire();
// A control's identifier as the private text writes it: upper-case hexadecimal, no prefix, no leading zeros.
std::wstring sIdentifiantCopie(uint64_t nIdentifiant);
}  // namespace ox

// One copy or paste, over the window's list of controls (in the window's order); a null list does nothing. The
// caller has opened the clipboard; both operations close it.
class CCopieFormulaire {
 public:
  explicit CCopieFormulaire(CListeChainee<CChamp*>* plstChamps) : m_plstChamps(plstChamps) {}
  virtual ~CCopieFormulaire() = default;

  // Puts the private text, the ANSI text and the Unicode text on the clipboard, leaving its other formats.
  void Copie();
  // Applies the form copy that the clipboard holds, if any.
  void Colle();
  // The three texts: the private one, and the values one a line in ANSI and in Unicode.
  void EcritTextes(std::wstring& sPrive, std::string& sAnsi, std::wstring& sUnicode);
  // Applies a private text; a text without the header changes nothing.
  void LitTexte(const std::wstring& sTexte);

 private:
  // One control's record and its value in both forms; false when the control's value takes no part in a copy.
  bool bEcritChamp(CChamp& champ, std::wstring& sEnregistrement, std::string& sAnsi, std::wstring& sUnicode);
  // Gives the record's value to the first control that it names and that takes it; true when one did.
  bool bLitChamp(const std::wstring& sEnregistrement);

  CListeChainee<CChamp*>* m_plstChamps;
};

#endif  // DIALOGS_FORM_COPY_FORM_COPY_H_
