// CLiaisonSource: the binding of a list-like or tree-like control to its data source, and the owner interface
// through which it asks the control.
#ifndef CONTROLS_BASE_DATA_SOURCE_BINDING_H_
#define CONTROLS_BASE_DATA_SOURCE_BINDING_H_

#include <stdint.h>

#include <ox220obj/database_manager.h>

#include "controls/base/data/variable_navigator.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/message_arguments.h"

#include <memory>
#include <span>

class CTableauValeurs;
class CValeur;
class COXUnknown;
class IMachineVirtuelle;
class IVariableVM;
class IElementVM;
class CEnumerateur;
class CEnumerateurEtendu;
class CDescriptionHierarchie;
class CEtatParcoursHierarchie;

namespace ox {
// Write-back flags of `CProprietaireLiaison::nGetEcritureAuto`.
inline constexpr int32_t kWriteBackModified = 1;
inline constexpr int32_t kWriteBackAdded = 2;
inline constexpr int32_t kWriteBackDeleted = 4;
// Answers of `CProprietaireLiaison::nGetPositionLigne`.
inline constexpr int32_t kRowNone = 0;
inline constexpr int32_t kRowPositioned = 1;
inline constexpr int32_t kRowInPlace = 2;
// Mode bits of `CLiaisonSource::bLie`.
inline constexpr uint32_t kBindKeepsPosition = 0x80;
inline constexpr uint32_t kBindOption8 = 0x8;
// The constant of a binding request, and its write-back option.
inline constexpr uint32_t kBindingRequestConstant = 0x80;
inline constexpr uint32_t kBindingRequestWritesBack = 0x2000;
// Read options of the first read: always 0x80; mode bit 0 adds 0x2000, bit 1 adds 0x400000.
inline constexpr uint32_t kReadOptionBase = 0x80;
inline constexpr uint32_t kReadOptionMode1 = 0x2000;
inline constexpr uint32_t kReadOptionMode2 = 0x400000;
// Flags of `CLiaisonSource::bEcritElement`.
inline constexpr uint32_t kRestoreFlagCheckFirst = 0x8;
inline constexpr uint32_t kRestoreFlagOption8 = 0x2000;
inline constexpr uint32_t kRestoreFlagNoOption8 = 0x4000;
// The source call that prepares a browse.
inline constexpr int32_t kPrepareArgument1 = 0;
inline constexpr int32_t kPrepareArgument2 = 2;
// The text that a value that could not be read shows.
inline constexpr wchar_t kUnreadValue[] = L"#####";
// Whether the engine error that a first read left is one of those that the binding hands to its caller (each kind
// of binding has its list), rather than answering only that nothing was read.
bool bErreurPremiereLecture(int32_t nErreur, std::span<const int32_t> erreursRapportees);
}  // namespace ox

// What a bound control answers for its binding. Every control that can be bound implements it for its own rows.
class CProprietaireLiaison {
 public:
  // `ox::kWriteBackModified` | `kWriteBackAdded` | `kWriteBackDeleted`.
  virtual int32_t nGetEcritureAuto() = 0;
  // Non-zero when the source is a language variable.
  virtual bool bSourceVariable() = 0;
  virtual int64_t nGetNbLignesMax() = 0;
  virtual int32_t nGetNbValeurs() = 0;
  // Appends a row; `nElement` is a variable element with a reference taken, or -1: a row made takes that reference,
  // and on failure the caller keeps it. The row, -1 on failure.
  virtual int64_t nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition, intptr_t nElement) = 0;
  virtual bool bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                         intptr_t nElement) = 0;
  // The data file, query or variable (a variable's name starts with one character that the binding skips).
  virtual const wchar_t* pszGetSource(int64_t nLigne1, int64_t nLigne2) = 0;
  virtual const wchar_t* pszGetRubrique() = 0;
  virtual bool bOrdreInverse() = 0;
  virtual bool bAccepteContexte(CContexteQF* pclContexte) = 0;
  // The current record into the values.
  virtual void LitEnregistrement(CContexteQF* pclContexte, CTableauValeurs& valeurs, int32_t nValeurs,
                                 int32_t nOption) = 0;
  // A row into the current record, inside a write bracket that it opens.
  virtual bool bEcritEnregistrement(CContexteQF* pclContexte, int64_t nLigne, CXError* pclErreur) = 0;
  // `ox::kRowNone`, `kRowPositioned` (with its position) or `kRowInPlace`.
  virtual int32_t nGetPositionLigne(int64_t nLigne, int32_t& nPosition) = 0;
  virtual bool bModifieEnregistrement(CContexteQF* pclContexte, const wchar_t* pszSource) = 0;
  virtual bool bAjouteEnregistrement(CContexteQF* pclContexte, const wchar_t* pszSource) = 0;
  virtual bool bSupprimeEnregistrement(CContexteQF* pclContexte, const wchar_t* pszSource) = 0;
  virtual bool bParcoursEtendu() = 0;
  virtual bool bExigeParcoursEtendu() = 0;
  virtual IMachineVirtuelle* pclGetMachine() = 0;
  virtual const wchar_t* pszGetNomChamp() = 0;
  // Access to a variable element, which `FinElement` ends whether it began or not.
  virtual bool bDebutElement(void* pElement, CXError* pclErreur) = 0;
  virtual void FinElement() = 0;
  virtual bool bLitElement(CTableauValeurs& valeurs, int32_t nValeurs, void* pElement, CXError* pclErreur) = 0;
  virtual bool bLieElementLigne(int64_t nLigne, void* pElement, CXError* pclErreur) = 0;
  virtual bool bEcritLigneElement(int64_t nLigne, void* pElement, CXError* pclErreur) = 0;
  virtual int32_t nGetElementLigne(int64_t nLigne, void*& pElement) = 0;
  // Null for a flat control.
  virtual CDescriptionHierarchie* pclGetDescriptionHierarchie() = 0;
  // An error about the control, with its message arguments.
  virtual void SignaleErreur(int32_t nMode, uint32_t nNumero, ox::MessageArguments arguments) = 0;
  // An object handed to the context when the source is declared, with a reference that the binding releases.
  virtual COXUnknown* pclGetObjetLiaison() = 0;

 protected:
  CProprietaireLiaison() = default;
  ~CProprietaireLiaison() = default;
};

// Links a control to its data source and fills it: keeps a saved position with every row, repositions the context
// on a row's record, and writes added, modified and deleted rows back when the control asks. A saved position is
// a 32-bit identifier of the context, -1 for none; every operation on one does nothing for -1 or without context.
class CLiaisonSource {
 public:
  CLiaisonSource();
  CLiaisonSource(const CLiaisonSource&) = delete;
  CLiaisonSource& operator=(const CLiaisonSource&) = delete;
  virtual ~CLiaisonSource();

  // The binding's virtual operations, which the browsing binding replaces in part.
  virtual void SetNoms(const wchar_t* pszSource, const wchar_t* pszRubrique);
  virtual const wchar_t* pszGetSource();
  virtual const wchar_t* pszGetRubrique();
  virtual int32_t nSauvePosition(bool bSansRubrique);
  // The value of an item of the current record; of an array item, its element `nIndice` (from 1; 0 the first).
  virtual void LitValeurRubrique(CValeur& valeur, const wchar_t* pszRubrique, int32_t nIndice);
  virtual bool bLitPremierEtAjoute(uint32_t nMode, CXError* pclErreur);
  virtual bool bLitSuivantEtAjoute(int64_t nLigne, CXError* pclErreur);
  virtual void FinRemplissage(bool /*bVide*/) {}
  virtual bool bFiltreActif() { return false; }
  // While bFiltreActif: whether the element of a variable walk is kept (0), moving over skipped ones through
  // whichever walk is given; 2 stops the walk.
  virtual int32_t nFiltreElement(CEnumerateur* /*pEnumerateur*/, CEnumerateurEtendu* /*pEtendu*/,
                                 IElementVM*& /*pElement*/, CXError* /*pclErreur*/) {
    return 2;
  }
  // The first or next element of a level read and, unless option 8, added under the parent row.
  virtual bool bLitPremierElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur);
  virtual bool bLitSuivantElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur);
  virtual void ContinueRemplissage(int32_t /*nLus*/) {}
  // Whether the elements of a level are added; this class accepts all.
  virtual void AccepteElement(int32_t /*nNiveau*/, int32_t& bAccepte) { bAccepte = 1; }

  void SetContexte(CContexteQF* pclContexte);
  CContexteQF* pclGetContexte() const { return m_pclContexte; }
  // Binds and fills; mode bit 8 goes to the request, bit 0x80 keeps the context's position.
  bool bLie(CProprietaireLiaison* pclProprietaire, uint32_t nMode, CContexteQF* pclContexte, CXError* pclErreur);
  bool bLieeVariable() const { return m_pclProprietaire && m_pclProprietaire->bSourceVariable(); }
  bool bLieeFichier() const { return m_pclProprietaire && !m_pclProprietaire->bSourceVariable(); }
  bool bEstLiee() const { return m_bLie != 0; }

  // Saved positions.
  bool bSauvePosition(int32_t& nPosition, const wchar_t* pszSource, const wchar_t* pszRubrique);
  int32_t nSauvePositionCourante();
  bool pclLitElement(int32_t nPosition);                                         // frees a position
  bool bEcritElement(int32_t nPosition, uint32_t nOptions, uint32_t nDrapeaux);  // restores one
  bool bDupliquePosition(int32_t& nCopie, int32_t nPosition);
  bool bMemePosition(int32_t nPosition1, int32_t nPosition2);
  bool bPositionneSurLigne(int64_t nLigne);

  bool bRemplit(int32_t nInutilise, CXError* pclErreur);
  bool bRemplitApres(int64_t nLigne, int64_t nNombre, CXError* pclErreur);
  // Write-back, after the owner's own change.
  void SurLigneModifiee(int64_t nLigne);
  bool bSurLigneAjoutee(int64_t nLigne, CXError* pclErreur);
  void SurLigneSupprimee(int64_t nLigne);
  bool bEstDerniereLigne(int64_t nLigne);
  bool bSourceATexte();
  // The bound variable, with a reference; null when the control has no VM or the VM does not know it.
  IVariableVM* pclChercheVariable(const wchar_t* pszNom, CXError* pclErreur);
  // The hierarchical fill of a tree-like owner and its parts.
  bool bRemplitHierarchie(uint32_t nOptions, CXError* pclErreur);
  bool bParcourtNiveaux(CEtatParcoursHierarchie& etat, bool& bTronque, int32_t& nPosition, CXError* pclErreur);
  int32_t nLitElementNiveau(CEtatParcoursHierarchie& etat, int64_t& nLigne, CXError* pclErreur);
  bool bDescendNiveau(CEtatParcoursHierarchie& etat, int64_t nLigne, CXError* pclErreur);
  void RemonteNiveau(CEtatParcoursHierarchie& etat);
  bool bAEnfants(CEtatParcoursHierarchie& etat, int64_t nLigne, CXError* pclErreur);
  void DeveloppeLigne(CEtatParcoursHierarchie& etat, int64_t nLigne);
  void LibereNiveaux(CEtatParcoursHierarchie& etat);
  // Whether an item type of the engine is numeric.
  static bool bRubriqueNumerique(int32_t nType);
  const CEtatParcoursHierarchie* pclGetEtatSauve() const { return m_pEtatSauve.get(); }
  // Error 10164 with the limit formatted "999 999 999 999 999".
  static void SignaleTropDElements(CXError* pclErreur, int64_t nLimite);
  // The count of records of a source, 0 on failure.
  static int64_t nNombreEnregistrements(CContexteQF* pclContexte, const wchar_t* pszSource);

  int32_t m_nNombreSource = 0;  // handed with the source name to the context when positive
  int32_t m_nLimiteRemplissage = 1;
  int32_t m_bRestaure = 0;

 protected:
  // The first record (the last in reverse order), then the next: non-zero when a record is current.
  bool bLitPremierSource(uint32_t nMode, CXError* pclErreur);
  bool bLitSuivantSource(uint32_t nMode, CXError* pclErreur);
  // The last error number of the context (read and dropped after each position operation).
  int32_t nErreurContexte();
  // Copies the context's current error into the caller's error record.
  void CopieErreurContexte(CXError* pclErreur);
  bool bEtatEnregistrement();
  bool bLieVariable(const wchar_t* pszNom, CXError* pclErreur);
  // The variable found, or null with the VM's reason and the message about the control in the error record.
  IVariableVM* pclTrouveVariable(const wchar_t* pszNom, CXError* pclErreur);
  // The fill of a bound variable, in the plain fill mode: by the hierarchy when the owner describes one, else by
  // the extended or the plain walk of its elements; the binding holds when the fill succeeded.
  bool bRemplitVariable(IVariableVM* pVariable, CXError* pclErreur);
  // The rows of a variable's elements: through the forward walk (rows keep no element), or through the extended one
  // (each row keeps its element), which falls back to the forward walk when the variable cannot keep them.
  bool bRemplitDepuisTableau(IVariableVM* pVariable, CXError* pclErreur);
  bool bRemplitDepuisCollection(IVariableVM* pVariable, CXError* pclErreur);
  // A row from an element's members; nElementLigne is what the row keeps (an element with a reference, or -1).
  bool bAjouteLigneElement(IElementVM* pElement, CXError* pclErreur, intptr_t nElementLigne);
  // An added row written into a new element of the bound array.
  void AjouteElementVariable(int64_t nLigne);
  // Error 10415 or 10425 about the bound variable and the control.
  void SignaleErreurVariable(CXError* pclErreur, uint32_t nErreur);
  bool bDebutParcours(CEtatParcoursHierarchie& etat, int32_t& nPosition, CXError* pclErreur);
  bool bNommeNiveau(CEtatParcoursHierarchie& etat, int32_t nNiveau);
  bool bLitPremierEnfant(int32_t nNiveau, const CValeur& cle, int32_t& nPosition, CXError* pclErreur);
  int64_t AjouteElementNiveau(int64_t nParent, CTableauValeurs& valeurs, int32_t nValeurs, intptr_t nElement = -1);
  // The path "Parent[i].Member" when the child level is a member array of the parent element, else empty.
  CChaine sCheminMembre(const CEtatParcoursHierarchie& etat, int32_t nParent, int32_t nEnfant, int64_t nLusParent);
  // Makes a level record's variable cursor current again and frees it.
  void RestaureCurseur(void* pCurseur);
  bool bLitElementNiveau(bool bPremier, uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur);
  bool bLitPremierEnfantVariable(const CEtatParcoursHierarchie& etat, int32_t nNiveau, const CValeur& cle,
                                 const CChaine& sChemin, CXError* pclErreur);
  std::unique_ptr<CEtatParcoursHierarchie> m_pEtatSauve;

  CProprietaireLiaison* m_pclProprietaire = nullptr;
  int32_t m_bLie = 0;
  CContexteQF* m_pclContexte = nullptr;
  CChaine m_sNomVariable;
  int32_t m_nModeRemplissage = 0;
  CChaine m_sSource;
  CChaine m_sRubrique;
  CXError m_erreur;
  // How a hierarchical fill of a variable walks its elements.
  CNavigateurVariable m_navigateur;
};

#endif  // CONTROLS_BASE_DATA_SOURCE_BINDING_H_
