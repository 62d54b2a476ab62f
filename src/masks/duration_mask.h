// CMasqueDuree: shows a stored duration (a signed count of milliseconds) as days, hours, minutes, seconds and
// fractions through a duration mask such as "+2J j HH h MM m SS s CC", and turns a typed duration back into the
// stored duration text. The display shows only the leading non-zero units up to the mask's field limit (the
// number that starts the mask), drops the text around the fields it leaves out, and appends a unit abbreviation
// when the mask gives none. The edit form shows every field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "masks/mask.h"

namespace ox {
inline constexpr const wchar_t* kMasqueDureeDefaut = L"+2J j HH h MM m SS s CC";
}

class CMasqueDuree : public CMasque {
 public:
  CMasqueDuree(const wchar_t* masque, const wchar_t* format = nullptr);
  ~CMasqueDuree() override;

  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) override;
  void SetMasques(const wchar_t* edition, const wchar_t* affichage) override;
  void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) override;

  // Writes a duration through the display mask, or the edit mask in the edit form.
  void FormateDuree(int64_t duree, CChaine& resultat, bool edition);
  // Turns a typed duration into the stored duration text; the result is left as it was when nothing is read.
  void sLitSaisie(const wchar_t* saisie, CChaine& resultat);
  const wchar_t* pszGetFormatStockage() const { return m_sFormat.pszOuVide(); }

  std::wstring Formate(int64_t duree, bool edition);
  // False when the text is no duration; `duree` is then unchanged.
  bool bLitTexte(std::wstring_view saisie, int64_t& duree);

 private:
  struct Analyse;
  std::wstring_view MasqueUtilise(bool edition) const;
  // The tokens of the mask in use, cut once for each mask text: a column formats many cells with one mask.
  const Analyse& Analyser(bool edition);
  bool bLitFormeEdition(std::wstring_view saisie, int64_t& duree);

  CChaine m_sMasque;
  CChaine m_sFormat;
  CChaine m_sMasqueFourni;
  CChaine m_sMasqueEdition;
  CChaine m_sMasqueEditionFourni;
  std::unique_ptr<Analyse> m_analyses[2];  // display mask, edit mask
};

// Reads a stored duration (the stored duration text, or a text laid out by a storage format); false when it is
// no duration.
bool LitDureeStockee(const wchar_t* stocke, int64_t& duree, const wchar_t* format);
