// The interface object of a tree view: the hierarchical table's slots, then the item operations by path, their
// 32-bit rows cut from the 64-bit ones.
#include "controls/tree/tree_view/tree_view_interface.h"

#include "controls/base/interface_object.h"
#include "controls/table/table/table_interface.h"
#include "controls/tree/tree_view/tree_view.h"

namespace {
// The language's image argument as the tree view takes it: none, the default image, or a name.
struct Image {
  CChampArbre::ArgumentImage argument;
  // Stays null when neither a name nor the default flag is given, which is how the tree view
  // learns that there is no image.
  const CChampArbre::ArgumentImage* pArgument = nullptr;
  // The default flag is tested first, so a name given along with it is ignored. pArgument points
  // into this same object: a copied Image would still point at the first one, and the object must
  // outlive the call that receives the pointer.
  Image(const wchar_t* pszNom, OXBOOL bDefaut) {
    if (bDefaut) {
      argument.pszNom = L"";
      pArgument = &argument;
    } else if (pszNom) {
      argument.pszNom = pszNom;
      pArgument = &argument;
    }
  }
};

// The table's selection modes: single, multiple.
constexpr int32_t kSelectionUnique = 3;
// CChampArbre::bSelectionne compares the stored mode with a literal 4, so this value has to change
// together with that test.
constexpr int32_t kSelectionMultiple = 4;
}  // namespace

// The cast to CInterfaceChamp* comes before the type is lost in void*. A receiver has to cast back
// to that same base, since a base and its derived class need not share an address.
void* CChampArbre::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampArbre(*this)); }

CInterfaceChampArbre::CInterfaceChampArbre(CChampArbre& arbre) : CInterfaceChampTableHierarchique(arbre) {}

// The downcast is unchecked. It rests on the constructor, which accepts nothing but a CChampArbre.
CChampArbre& CInterfaceChampArbre::ArbreVue() const { return static_cast<CChampArbre&>(Champ()); }

OXBOOL CInterfaceChampArbre::bAjouteElement(const wchar_t* pszChemin, const wchar_t* pszImage1, OXBOOL bDefaut1,
                                            const wchar_t* pszImage2, OXBOOL bDefaut2, const wchar_t* pszIdentifiant,
                                            uint32_t nPosition, int32_t* pnLigne) {
  const Image image1(pszImage1, bDefaut1), image2(pszImage2, bDefaut2);
  // Starts at -1 so that the caller reads -1 rather than garbage if the call sets no row. The
  // value survives the cut to 32 bits unchanged.
  int64_t nLigne = -1;
  const int32_t b = ArbreVue().bAjouteElement(pszChemin, image1.pArgument, image2.pArgument, pszIdentifiant, nPosition,
                                              nullptr, &nLigne);
  if (pnLigne) *pnLigne = static_cast<int32_t>(nLigne);
  return b;
}

OXBOOL CInterfaceChampArbre::bInsereElement(const wchar_t* pszReference, const wchar_t* pszLibelle,
                                            const wchar_t* pszImage1, OXBOOL bDefaut1, const wchar_t* pszImage2,
                                            OXBOOL bDefaut2, const wchar_t* pszIdentifiant, uint32_t nPosition,
                                            int32_t* pnLigne) {
  const Image image1(pszImage1, bDefaut1), image2(pszImage2, bDefaut2);
  int64_t nLigne = -1;
  const int32_t b = ArbreVue().bInsereElement(pszReference, pszLibelle, image1.pArgument, image2.pArgument,
                                              pszIdentifiant, nPosition, nullptr, &nLigne);
  if (pnLigne) *pnLigne = static_cast<int32_t>(nLigne);
  return b;
}

OXBOOL CInterfaceChampArbre::bModifieElement(const wchar_t* pszChemin, const wchar_t* pszLibelle,
                                             const wchar_t* pszImage1, OXBOOL bDefaut1, const wchar_t* pszImage2,
                                             OXBOOL bDefaut2, const wchar_t* pszIdentifiant) {
  // On modify the default flag resets the image and no name keeps it.
  CChampArbre::ArgumentImage image1{pszImage1, nullptr}, image2{pszImage2, nullptr};
  // Each image has three cases: the flag set gives a null pointer and true, a name alone gives its
  // pointer and false, and neither gives null and false. A name with the flag set therefore counts
  // as a reset.
  return ArbreVue().bModifieElement(pszChemin, pszLibelle, pszImage1 && !bDefaut1 ? &image1 : nullptr, bDefaut1 != 0,
                                    pszImage2 && !bDefaut2 ? &image2 : nullptr, bDefaut2 != 0, pszIdentifiant, nullptr);
}

OXBOOL CInterfaceChampArbre::bDeplaceElement(const wchar_t* pszSource, const wchar_t* pszDestination,
                                             uint32_t nPosition, CXError* pErreur) {
  // A move is a copy followed by deletion of the source, so a refused copy deletes nothing. Only
  // the copy receives pErreur; the deletion has no error object to fill.
  return ArbreVue().bDeplaceElement(pszSource, pszDestination, nPosition, pErreur);
}
OXBOOL CInterfaceChampArbre::bSupprimeElement(const wchar_t* pszChemin) {
  return ArbreVue().bSupprimeElement(pszChemin);
}
OXBOOL CInterfaceChampArbre::bSupprimeTout() { return ArbreVue().bSupprimeTout(); }
// The item's ancestors are opened before the item itself. The answer is 0 for an unknown path, or
// when the control does not survive the opening.
OXBOOL CInterfaceChampArbre::bDeroule(const wchar_t* pszChemin) { return ArbreVue().bDeroule(pszChemin); }
OXBOOL CInterfaceChampArbre::bEnroule(const wchar_t* pszChemin) { return ArbreVue().bEnroule(pszChemin); }
int32_t CInterfaceChampArbre::nGetEtatElement(const wchar_t* pszChemin) {
  // An unknown path gives -1. An item without children is judged by its opened-once flag, as it
  // has no branch to look at.
  return ArbreVue().nGetEtatElement(pszChemin);
}
int32_t CInterfaceChampArbre::nCompteElements(const wchar_t* pszChemin, OXBOOL bDirects) {
  // A null or empty path counts from the top of the tree, and an unknown one gives -1. For an item
  // with two children, one of which has three of its own, the direct count is 2 and the full one
  // 5.
  return static_cast<int32_t>(ArbreVue().nCompteElements(pszChemin, bDirects != 0));
}
OXBOOL CInterfaceChampArbre::bRendVisible(const wchar_t* pszChemin) { return ArbreVue().bRendVisible(pszChemin); }
// Opens the ancestors first. In single mode the item replaces the selection; in multiple mode it
// is added to it where the tree view allows that.
OXBOOL CInterfaceChampArbre::bSelectionne(const wchar_t* pszChemin) { return ArbreVue().bSelectionne(pszChemin); }
int32_t CInterfaceChampArbre::nGetTypeElement(const wchar_t* pszChemin) {
  return ArbreVue().nGetTypeElement(pszChemin);
}
OXBOOL CInterfaceChampArbre::bTrieBranche(const wchar_t* pszChemin, int32_t nOrdre) {
  // A null path sorts the top-level items. One order value sorts upwards and all others downwards.
  return ArbreVue().bTrieBranche(pszChemin, nOrdre);
}
void CInterfaceChampArbre::SetOptionAffichage(int32_t nOption) { ArbreVue().SetOptionAffichage(nOption); }
int32_t CInterfaceChampArbre::nGetOptionAffichage() { return ArbreVue().nGetOptionAffichage(); }
int32_t CInterfaceChampArbre::nListeElements(const wchar_t* pszChemin, ISourceProcedureVM* pclProcedure,
                                             const CValeur* pValeur, int32_t nNommage, OXBOOL bIdentifiants) {
  // The starting item is not counted, and its children are passed to the procedure as level 1:
  // under an item of level 2, a child has 3 - 3 + 1 = 1. The item at which the procedure stops the
  // walk is still counted.
  return static_cast<int32_t>(
      ArbreVue().nListeElements(pszChemin, pclProcedure, pValeur, nNommage, bIdentifiants != 0));
}
OXBOOL CInterfaceChampArbre::bFenetreExiste() {
  const HWND h = ArbreVue().hGetHwnd();
  // A handle can outlive its window, so a non-null one is also checked with IsWindow.
  return h && IsWindow(h) ? 1 : 0;
}
int32_t CInterfaceChampArbre::nReserveArbre397() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre398() { return 0; }
OXBOOL CInterfaceChampArbre::bDeselectionneTout() { return ArbreVue().bDeselectionneTout(); }
int32_t CInterfaceChampArbre::nGetHauteurLigne() { return ArbreVue().nHauteurLigne(0); }
// The last two fields receive the width and height, not the right and bottom edges: a control at
// 10, 20 measuring 300 by 200 gives 10, 20, 300, 200.
void CInterfaceChampArbre::GetRectangle(RECT* pRect) {
  if (!pRect) return;
  CChampArbre& arbre = ArbreVue();
  *pRect = RECT{arbre.nGetX(), arbre.nGetY(), arbre.nGetLargeur(), arbre.nGetHauteur()};
}
int32_t CInterfaceChampArbre::nGetEdition() { return ArbreVue().nGetEdition(); }
void CInterfaceChampArbre::SetEdition(int32_t bEdition) { ArbreVue().SetEdition(bEdition); }
int32_t CInterfaceChampArbre::nGetCaseACocher() { return ArbreVue().nGetCaseACocher(); }
void CInterfaceChampArbre::SetCaseACocher(int32_t bCaseACocher) { ArbreVue().SetCaseACocher(bCaseACocher); }
int32_t CInterfaceChampArbre::nGetHauteurVariable() { return ArbreVue().nGetHauteurVariable(); }
void CInterfaceChampArbre::SetHauteurVariable(int32_t bHauteurVariable) {
  ArbreVue().SetHauteurVariable(bHauteurVariable);
}
void CInterfaceChampArbre::SetMultiSelection(OXBOOL bMultiple) {
  ArbreVue().AppliqueModeSelection(bMultiple ? kSelectionMultiple : kSelectionUnique);
}
OXBOOL CInterfaceChampArbre::bEstMultiSelection() {
  // Any stored mode other than 4 answers 0, not just the single mode.
  return ArbreVue().nGetModeSelectionStocke() == kSelectionMultiple ? 1 : 0;
}
int32_t CInterfaceChampArbre::nReserveArbre410() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre411() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre412() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre413() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre414() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre415() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre416() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre417() { return 0; }
int32_t CInterfaceChampArbre::nReserveArbre418() { return 0; }
int32_t CInterfaceChampArbre::nGetOptionCase() { return ArbreVue().nGetOptionCase(); }
void CInterfaceChampArbre::SetOptionCase(int32_t nOption) { ArbreVue().SetOptionCase(nOption); }
void* CInterfaceChampArbre::pclGetInterfaceTable() {
  // Passes through CInterfaceChamp* for the same reason as pclCreeInterface.
  return static_cast<CInterfaceChamp*>(ArbreVue().pclGetInterfaceTable());
}
int32_t CInterfaceChampArbre::nGetDefilementHauteursArbre() { return ArbreVue().nGetDefilementHauteurs(); }
void CInterfaceChampArbre::SetDefilementHauteursArbre(int32_t bOption) { ArbreVue().SetDefilementHauteurs(bOption); }
void CInterfaceChampArbre::DetruitInterfaceArbreVue(uint32_t nDrapeaux) {
  // Only bit 0 asks for deletion: 1 or 3 deletes, 0 or 2 does nothing. Detruit passes 1. Nothing
  // may use the object afterwards.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
