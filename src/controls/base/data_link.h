// CFormuleLiee: the link of a control to an item of a data file, or to an expression (a link zone of a text is
// `CZoneLien`).
#ifndef CONTROLS_BASE_DATA_LINK_H_
#define CONTROLS_BASE_DATA_LINK_H_

#include <stdint.h>

#include <memory>

#include "core/strings/wide_string.h"

class CChamp;
class CContexteQF;
class CObjet;
class CFluxMemoire;
class CValeur;
class CXError;
class IRubriqueQF;

namespace ox {
// The text that introduces an expression link in a description.
inline constexpr wchar_t kExpressionLinkMarker[] = L"#FORMULE#=";
// Versions of the expression record.
inline constexpr uint32_t kExpressionRecordVersion = 1000;
inline constexpr uint32_t kExpressionRecordOldest = 900;
// The property of the control that the link moves: the value.
inline constexpr int32_t kLinkedPropertyValue = 1;
// The texts that a value shows when it could not be read, and when its linked record is missing.
inline constexpr wchar_t kLinkUnread[] = L"#####";
inline constexpr wchar_t kLinkMissing[] = L"###";
// The data context of an object (the window's, else the application's default one), as the engine's context.
CContexteQF* ContexteQF(CChamp& champ);
}  // namespace ox

namespace ox {
// The object that moves the values of a control's named link (its text is the description's named link): the code
// that attaches a named link to a control gives it, and the control's transfers call it after the data link.
// Each move answers false on failure, with its reason in the error record when one is given.
class NamedLinkMover {
 public:
  virtual ~NamedLinkMover() = default;
  virtual bool bFichierVersChamp(CChamp& champ, CXError* pclErreur) = 0;
  virtual bool bChampVersFichier(CChamp& champ, CXError* pclErreur) = 0;
  // The moves of one element of a control that exchanges its elements one at a time (a check box's options): the
  // element's interface object, which the control keeps and releases after the call, and its 0-based index.
  virtual bool bFichierVersElement(CChamp& champ, void* pclElement, int32_t nIndice, CXError* pclErreur) = 0;
  virtual bool bElementVersFichier(CChamp& champ, void* pclElement, int32_t nIndice, CXError* pclErreur) = 0;
};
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
  ~CFormuleLiee();

  // Stores and analyses a link text; false (with 10075 in the record when there is one) when it is invalid, and
  // then the link has no file.
  bool SetTexteLien(const wchar_t* pszTexte, CXError* pclErreur);
  // An item link to file.item[index] ("file.item" for index -1), without linked files.
  void SetLien(const wchar_t* pszFichier, const wchar_t* pszRubrique, int32_t nIndice);
  void RenommeFichier(const wchar_t* pszNouveau);
  // Ties an item link to the context's item object anew (the one it held is let go); false when the link names no
  // item or the context has none of that name.
  bool bRelie(CContexteQF* pclContexte);
  bool bALienIntermediaire() const { return !m_sFichier1.bVide(); }
  bool bEstExpression() const { return m_pExpression != nullptr; }

  // The link's piece of the description: the link text, or the marker, the expression text and its record.
  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux, CChamp* pclChamp);

  // The value of the link from the current record (through the linked files); false, with "#####" or "###" in
  // the value and the warning reported, when it cannot be read. The linked files' saved positions go into the two
  // words when they are given.
  bool bLitValeur(CChamp* pclChamp, CContexteQF* pclContexte, CValeur& valeur, int32_t* pnPositions,
                  bool bAutreAccesseur);
  // File-to-screen and screen-to-file of the control's value property.
  void FichierVersChamp(CChamp* pclChamp, CContexteQF* pclContexte);
  void ChampVersFichier(CChamp* pclChamp);
  // The same for the value property of one element of the control (a check box's option), which the control
  // exchanges in place of its own; the control gives the data context and the null rules.
  void FichierVersElement(CChamp* pclChamp, CObjet& element, CContexteQF* pclContexte);
  void ElementVersFichier(CChamp* pclChamp, CObjet& element);
  // Screen-to-file of a value that the control gives in place of its value property (a combo's chosen row).
  void ValeurVersFichier(CChamp* pclChamp, const CValeur& valeur);
  // A displayed value of a linked file written back as the key it stands for.
  bool bAffecteParLiens(CValeur& valeur, CContexteQF* pclContexte, CChamp* pclChamp, CXError* pclErreur);
  bool bEcritValeur(CValeur& valeur, CContexteQF* pclContexte);
  // The value of an expression link, or the one that the base item's description holds for the index.
  bool bLitValeurDescription(CContexteQF* pclContexte, CValeur* pValeur);
  // The language type of the base item; 0 without context or item.
  int32_t nGetTypeLangage(CContexteQF* pclContexte);
  static int32_t nTypeLangage(int32_t nTypeMoteur);
  // The value of a composite base item as the texts of its parts joined by ",".
  bool bDecomposeCle(CContexteQF* pclContexte, CValeur& valeur, CChaine& sTexte);
  // The bound item, "FILE.ITEM"; empty without a link.
  bool bALien() const { return !m_sFichier.bVide(); }

  const CChaine& sTexteLien() const { return m_sTexte; }
  const CChaine& sFichier() const { return m_sFichier; }
  const CChaine& sRubrique() const { return m_sRubrique; }
  int32_t nIndice() const { return m_nIndice; }
  // The element number of an array item (-1: the item's first value); the text of the link keeps its own.
  void SetIndice(int32_t nIndice) { m_nIndice = nIndice; }
  const CChaine& sFichierLie(int32_t n) const { return n == 0 ? m_sFichier1 : m_sFichier2; }
  const CChaine& sCleLiee(int32_t n) const { return n == 0 ? m_sCle1 : m_sCle2; }
  const CChaine& sRubriqueLiee(int32_t n) const { return n == 0 ? m_sRubrique1 : m_sRubrique2; }
  int32_t nIndiceLie(int32_t n) const { return n == 0 ? m_nIndice1 : m_nIndice2; }
  const Expression* pclExpression() const { return m_pExpression.get(); }
  int32_t nPropriete() const { return m_nPropriete; }
  void SetPropriete(int32_t nPropriete) { m_nPropriete = nPropriete; }

 private:
  // Writes the given value, or the control's value property without one, into the base item.
  void EcritVersFichier(CChamp* pclChamp, const CValeur* pValeur);
  bool bAnalyseLien(CXError* pclErreur);
  void VideFichiersLies();
  void LibereRubrique();
  IRubriqueQF* pclGetRubrique(CContexteQF* pclContexte, bool bAutreAccesseur);
  bool bLitParLien(CChamp* pclChamp, CContexteQF* pclContexte, const CChaine& sFichier, const CChaine& sCle,
                   const CChaine& sRubrique, int32_t nIndice, CValeur& valeur, int32_t* pnPosition, uint32_t nOptions);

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
  // The engine's item of the base item, kept between reads with the context it came from.
  IRubriqueQF* m_pclRubrique = nullptr;
  CContexteQF* m_pclContexteRubrique = nullptr;
};

#endif  // CONTROLS_BASE_DATA_LINK_H_
