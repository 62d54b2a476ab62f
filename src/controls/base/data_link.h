// CFormuleLiee: the link of a control to an item of a data file, or to an expression.
#ifndef CONTROLS_BASE_DATA_LINK_H_
#define CONTROLS_BASE_DATA_LINK_H_

#include <stdint.h>

#include <memory>

#include "core/strings/wide_string.h"

class CChamp;
class CFluxMemoire;
class CXError;

namespace ox {
// The text that introduces an expression link in a description.
inline constexpr wchar_t kExpressionLinkMarker[] = L"#FORMULE#=";
// Versions of the expression record.
inline constexpr uint32_t kExpressionRecordVersion = 1000;
inline constexpr uint32_t kExpressionRecordOldest = 900;
// The property of the control that the link moves: the value.
inline constexpr int32_t kLinkedPropertyValue = 1;
}  // namespace ox

// The data link of an ordinary control or a table column: a file, an item and an optional array index, reached
// through up to two linked files (the value of the first item is a key into the first linked file, whose value
// item gives the value, and again for a second one); or instead an expression of the application. Its link text
// is "FILE.ITEM[index]", then for each linked file a tab and "FILE.KEY.VALUE" (or "FILE.KEY:VALUE").
//
// This is the link's own state and its piece of the control's description; reading and writing records of a
// data file go through the window's database context.
class CFormuleLiee {
 public:
  // The expression of an expression link: its number, and the control whose runtime object runs it.
  struct Expression {
    int32_t nNumero = 0;
    CChamp* pclChamp = nullptr;
  };

  CFormuleLiee() = default;
  CFormuleLiee(const CFormuleLiee&) = delete;
  CFormuleLiee& operator=(const CFormuleLiee&) = delete;

  // Stores and analyses a link text; false (with 10075 in the record when there is one) when it is invalid, and
  // then the link has no file.
  bool SetTexteLien(const wchar_t* pszTexte, CXError* pclErreur);
  // An item link to file.item[index] ("file.item" for index -1), without linked files.
  void SetLien(const wchar_t* pszFichier, const wchar_t* pszRubrique, int32_t nIndice);
  void RenommeFichier(const wchar_t* pszNouveau);
  bool bALienIntermediaire() const { return !m_sFichier1.bVide(); }
  bool bEstExpression() const { return m_pExpression != nullptr; }

  // The link's piece of the description: the link text, or the marker, the expression text and its record.
  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux, CChamp* pclChamp);

  const CChaine& sTexteLien() const { return m_sTexte; }
  const CChaine& sFichier() const { return m_sFichier; }
  const CChaine& sRubrique() const { return m_sRubrique; }
  int32_t nIndice() const { return m_nIndice; }
  const CChaine& sFichierLie(int32_t n) const { return n == 0 ? m_sFichier1 : m_sFichier2; }
  const CChaine& sCleLiee(int32_t n) const { return n == 0 ? m_sCle1 : m_sCle2; }
  const CChaine& sRubriqueLiee(int32_t n) const { return n == 0 ? m_sRubrique1 : m_sRubrique2; }
  int32_t nIndiceLie(int32_t n) const { return n == 0 ? m_nIndice1 : m_nIndice2; }
  const Expression* pclExpression() const { return m_pExpression.get(); }
  int32_t nPropriete() const { return m_nPropriete; }
  void SetPropriete(int32_t nPropriete) { m_nPropriete = nPropriete; }

 private:
  bool bAnalyseLien(CXError* pclErreur);
  void VideFichiersLies();

  CChaine m_sTexte;
  CChaine m_sFichier;
  CChaine m_sRubrique;
  int32_t m_nIndice = -1;
  CChaine m_sFichier1;
  CChaine m_sCle1;
  CChaine m_sRubrique1;
  int32_t m_nIndice1 = -1;
  CChaine m_sFichier2;
  CChaine m_sCle2;
  CChaine m_sRubrique2;
  int32_t m_nIndice2 = -1;
  std::unique_ptr<Expression> m_pExpression;
  int32_t m_nPropriete = ox::kLinkedPropertyValue;
};

#endif  // CONTROLS_BASE_DATA_LINK_H_
