// The language functions of the tree view: items added, inserted, changed, moved, copied, deleted, counted, walked
// through, searched, sorted, expanded, collapsed and selected by path, what lies at a point, and the identifier
// written into a path. Each checks that its control is a tree view, then hands its arguments to one operation of
// the tree.
#include <ox220obj/file_designation.h>
#include <ox220obj/vm_runtime.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

// The image numbers of the language: no image, and the control's default image (on a change: back to it).
constexpr int32_t kImageAucune = 0;
// Taken from the tree's own constant, so the test for the default image here and the tree's idea
// of it cannot drift apart. An add with an image left out uses this number, while a change with an
// image left out uses 0.
constexpr int32_t kImageDefaut = ox::kTreeImageDefault;
// The option of an add, insert or copy left out, and the sort's when left out.
constexpr int32_t kOptionDefaut = 0;
// Used by the sort syntaxes that carry no order. An order given in the call goes to the tree
// unchanged, with no check here.
constexpr int32_t kOrdreDefaut = ox::kTreeSortOtherWay;
// The count option that counts the direct children (or the top-level items) only.
constexpr int32_t kCompteDirects = 1;
// The parameter that holds the identifier in the syntaxes of a change, and the start item of a search.
constexpr int32_t kParametreIdentifiant = 6;
// Positions count from 1 and include the control. In the search the control is 1, the identifier 2
// and the start 3; in a change the control is 1, the path 2, the caption 3, the two images 4 and 5
// and the identifier 6. A syntax that shifts its parameters must keep these numbers true.
constexpr int32_t kParametreDepart = 3;
// The search's kinds: the one taken when left out, the one that stands for the whole branch, and none.
constexpr int32_t kGenreRechercheDefaut = ox::kTreeFindAny;
// The number 11 is accepted from the caller but is not passed on as such: nGenreRecherche turns it
// into the tree's kTreeFindChildAny.
constexpr int32_t kGenreRechercheAncien = 11;
// What nGenreRecherche answers for a number it does not recognise. It still travels to the tree,
// which does the refusing.
constexpr int32_t kGenreRechercheAucun = 0;
// What function 252 answers: the place among the shown items, the path, the zone of the row.
constexpr int32_t kInfoRang = 1;
constexpr int32_t kInfoChemin = 2;
constexpr int32_t kInfoZone = 3;
// These last two are bits added to one of the numbers 1 to 3, not modes of their own. 0x10002 asks
// for the path at a point given in screen coordinates, and 0x30002 asks the same with identifiers
// in the path.
constexpr int32_t kInfoEcran = 0x10000;
constexpr int32_t kInfoIdentifiants = 0x20000;

// The tree view that a designation names; error 10132 with the control's name (when asked) and null otherwise.
CChampArbre* pclArbre(CObjetComposante& appelant, CObjet* pclObjet, bool bErreur = true) {
  // The designation may lead to no control at all, so the pointer is tested before its type is
  // read, and again below before its name is read for the error.
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  // The type number is what makes the cast valid, since static_cast checks nothing at run time.
  // Every function here that works on a tree gets its pointer through this test.
  if (pclChamp != nullptr && pclChamp->nGetType() == kTreeViewType) return static_cast<CChampArbre*>(pclChamp);
  if (bErreur)
    SignaleErreur(appelant, kErrorNotATreeView, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  // Callers must test for null and give their own neutral answer (false, 0, an empty string or
  // -1). The error has already been signalled by then, unless bErreur was false.
  return nullptr;
}

// Asks the VM whether a parameter of the call now running was left out, which the value received
// cannot tell by itself. Without a VM the answer is false, so the parameter counts as given and
// its value is used.
bool bParametreOmis(CObjetComposante& appelant, int32_t nParametre) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  return pclVM != nullptr && pclVM->bParametreOmis(nParametre, appelant.nGetAppel()) != 0;
}

// ---- One item by path, the operation of the tree view (45 to 49, 56, 57)

bool bSupprimeElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  // The pattern that the one-item functions below share: find the tree, stop on null, then make a
  // single call on it. The && keeps the tree from being touched when none was found, and the
  // comparison with 0 turns the tree's integer answer into a bool.
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bSupprimeElement(pszOuVide(pszChemin)) != 0;
}
bool bSupprimeToutArbre(CObjetComposante& a, CObjet* o) {
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bSupprimeTout() != 0;
}
bool bDerouleElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bDeroule(pszOuVide(pszChemin)) != 0;
}
bool bEnrouleElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bEnroule(pszOuVide(pszChemin)) != 0;
}
int32_t nEtatElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  // The 0 for a control that is not a tree view comes after the error has been signalled, so a
  // caller that sees only the number cannot tell it from a 0 given by the tree itself.
  return pclTree != nullptr ? pclTree->nGetEtatElement(pszOuVide(pszChemin)) : 0;
}
// Another control answers false here, without an error.
bool bSelectionneElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o, false);
  return pclTree != nullptr && pclTree->bSelectionne(pszOuVide(pszChemin)) != 0;
}
// 233: every item of the tree view, or the item of a path, taken out of the selection; true once a tree view is
// found.
bool bDeselectionneToutArbre(CObjetComposante& a, CObjet* o) {
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return false;
  pclTree->bDeselectionneTout();
  return true;
}
bool bDeselectionneElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return false;
  // The tree's answer is not looked at: true means that the control was a tree view, not that the
  // path led to an item that was selected.
  pclTree->bDeselectionne(pszOuVide(pszChemin));
  return true;
}
int32_t nTypeElementArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  // As for the state, 0 stands in when there is no tree view, and the signalled error is what
  // tells the two cases apart.
  return pclTree != nullptr ? pclTree->nGetTypeElement(pszOuVide(pszChemin)) : 0;
}

// ---- The images of an add, an insert or a change

// An image argument of the language: a number (0 or 7) or the VM's designation of a file.
struct ImageLangage {
  // The number counts only while pDesignation is null. With a designation set, n still holds the
  // default image's number, so code that tests n must test the pointer first.
  int32_t n = kImageDefaut;
  const DesignationFichierVM* pDesignation = nullptr;
};
// The two overloads let the templates below write Image(i1) whatever the syntax holds: an int32_t
// picks this one, a void* the other. The choice is made at compile time from the template
// arguments named in the tables.
ImageLangage Image(int32_t n) { return {n, nullptr}; }
ImageLangage Image(void* pDesignation) {
  // Because n is set to the default image here, a null designation does not end up as an invalid
  // argument: it reads exactly like the number 7.
  return {kImageDefaut, static_cast<const DesignationFichierVM*>(pDesignation)};
}

// Only the shape of the argument is judged. A number such as 3 is refused, while a designation
// passes without its file being looked at; bArgumentImage examines it later.
bool bImageValide(const ImageLangage& image) {
  return image.pDesignation != nullptr || image.n == kImageAucune || image.n == kImageDefaut;
}

// The tree's argument for an image: none for the number 0 (and for 0 on a change: kept), the empty name (the
// default image) for 7, the path of a designated file. A part of a container file and a block in memory are not
// read yet: "not available" and false.
bool bArgumentImage(CObjetComposante& appelant, const ImageLangage& image, CChampArbre::ArgumentImage& argument,
                    const CChampArbre::ArgumentImage*& pArgument) {
  // Cleared first, so null means "no image" on each path that does not set it. When it is set, it
  // points at the caller's own argument object, which must therefore live until the tree's
  // operation has returned.
  pArgument = nullptr;
  if (image.pDesignation == nullptr) {
    if (image.n == kImageDefaut) {
      // The number 7 becomes an argument with an empty name, which differs from a null pointer:
      // the first asks for the default image, the second for none. Merging the two would lose the
      // difference between 7 and 0.
      argument = {L"", nullptr};
      pArgument = &argument;
    }
    return true;
  }
  const DesignationFichierVM& designation = *image.pDesignation;
  // Either condition is enough to stop: the memory-block bit among the flags, or a container that
  // holds the file. The plain path read further down is used only when neither applies.
  if ((designation.nDrapeaux & kDesignationBlocMemoire) != 0 || designation.pclConteneur != nullptr) {
    // TODO(bridge): an image read from a part of a container file or from a block in memory.
    SignaleControleNonDisponible(appelant);
    // False makes the caller return before it calls the tree, so an image that cannot be read
    // leaves the tree as it was, with no item added or changed halfway.
    return false;
  }
  argument = {pszOuVide(designation.pszChemin), nullptr};
  pArgument = &argument;
  return true;
}

// ---- Adding and inserting (43, 50)

// 43: an item at a path, its missing ancestors made on the way; the image numbers are checked first.
bool bAjouteArbre(CObjetComposante& appelant, CObjet* o, const wchar_t* pszChemin, const ImageLangage& i1,
                  const ImageLangage& i2, const wchar_t* pszIdentifiant, int32_t nOption, const wchar_t* pszAttribut) {
  // Done before the control is looked up, so a call with both a bad image number and a wrong
  // control reports the image. The change function below checks in the opposite order.
  if (!bImageValide(i1) || !bImageValide(i2)) {
    SignaleErreur(appelant, kErrorTreeImageArgument);
    return false;
  }
  CChampArbre* pclTree = pclArbre(appelant, o);
  if (pclTree == nullptr) return false;
  // a1 and a2 are the storage that p1 and p2 point into. They are declared at this level, not in
  // an inner block, because the tree reads them through those pointers during the call at the end.
  CChampArbre::ArgumentImage a1, a2;
  const CChampArbre::ArgumentImage *p1 = nullptr, *p2 = nullptr;
  // The || stops at the first image that fails, so a call with two unreadable images signals the
  // error once.
  if (!bArgumentImage(appelant, i1, a1, p1) || !bArgumentImage(appelant, i2, a2, p2)) return false;
  // The identifier and the attribute text go on as they came, null when the syntax has none. The
  // option is reinterpreted as unsigned without a range check, so -1 would reach the tree as
  // 0xFFFFFFFF.
  return pclTree->bAjouteElement(pszOuVide(pszChemin), p1, p2, pszIdentifiant, static_cast<uint32_t>(nOption),
                                 pszAttribut, nullptr) != 0;
}
// Each image is a number or a file; one left out is the default image.
bool bAjouteArbre1(CObjetComposante& a, CObjet* o, const wchar_t* p) {
  return bAjouteArbre(a, o, p, Image(kImageDefaut), Image(kImageDefaut), nullptr, kOptionDefaut, nullptr);
}
// A is int32_t or void*, as the table entry says. With an int32_t of 0 the first image is none and
// the second, left out, is still the default one.
template <typename A>
bool bAjouteArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p, A i1) {
  return bAjouteArbre(a, o, p, Image(i1), Image(kImageDefaut), nullptr, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bAjouteArbre3(CObjetComposante& a, CObjet* o, const wchar_t* p, A i1, B i2) {
  return bAjouteArbre(a, o, p, Image(i1), Image(i2), nullptr, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bAjouteArbre4(CObjetComposante& a, CObjet* o, const wchar_t* p, A i1, B i2, const wchar_t* id) {
  return bAjouteArbre(a, o, p, Image(i1), Image(i2), id, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bAjouteArbre5(CObjetComposante& a, CObjet* o, const wchar_t* p, A i1, B i2, const wchar_t* id, int32_t n) {
  return bAjouteArbre(a, o, p, Image(i1), Image(i2), id, n, nullptr);
}
// The fullest form, and the one where nothing is filled in for the caller. The shorter forms
// differ from it only in the defaults they supply: default images, no identifier, option 0 and no
// attribute text.
template <typename A, typename B>
bool bAjouteArbre6(CObjetComposante& a, CObjet* o, const wchar_t* p, A i1, B i2, const wchar_t* id, int32_t n,
                   const wchar_t* attribut) {
  return bAjouteArbre(a, o, p, Image(i1), Image(i2), id, n, attribut);
}

// 50: an item beside a reference item, after it (before it with the option 5); its ancestors are expanded.
bool bInsereArbre(CObjetComposante& appelant, CObjet* o, const wchar_t* pszReference, const wchar_t* pszLibelle,
                  const ImageLangage& i1, const ImageLangage& i2, const wchar_t* pszIdentifiant, int32_t nOption,
                  const wchar_t* pszAttribut) {
  // An image number other than 0 and 7 is refused as the add refuses it.
  if (!bImageValide(i1) || !bImageValide(i2)) {
    SignaleErreur(appelant, kErrorTreeImageArgument);
    return false;
  }
  // Reached only with valid image numbers, as in the add: the images are judged first, then the
  // control, then the files. Keeping the same order keeps the two functions reporting the same
  // error for the same mistake.
  CChampArbre* pclTree = pclArbre(appelant, o);
  if (pclTree == nullptr) return false;
  // Same ownership as in the add: the pointers refer to these locals and must not outlive this
  // call.
  CChampArbre::ArgumentImage a1, a2;
  const CChampArbre::ArgumentImage *p1 = nullptr, *p2 = nullptr;
  if (!bArgumentImage(appelant, i1, a1, p1) || !bArgumentImage(appelant, i2, a2, p2)) return false;
  // The first text is the path of the reference item and the second the caption of the new one.
  // Swapping them would still compile, since both have the same type. The option that chooses the
  // side is passed on without being interpreted here.
  return pclTree->bInsereElement(pszOuVide(pszReference), pszOuVide(pszLibelle), p1, p2, pszIdentifiant,
                                 static_cast<uint32_t>(nOption), pszAttribut, nullptr) != 0;
}
// r is the reference item's path and t the new item's caption, here and in the wrappers that
// follow.
bool bInsereArbre1(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t) {
  return bInsereArbre(a, o, r, t, Image(kImageDefaut), Image(kImageDefaut), nullptr, kOptionDefaut, nullptr);
}
template <typename A>
bool bInsereArbre2(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t, A i1) {
  return bInsereArbre(a, o, r, t, Image(i1), Image(kImageDefaut), nullptr, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bInsereArbre3(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t, A i1, B i2) {
  return bInsereArbre(a, o, r, t, Image(i1), Image(i2), nullptr, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bInsereArbre4(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t, A i1, B i2, const wchar_t* id) {
  return bInsereArbre(a, o, r, t, Image(i1), Image(i2), id, kOptionDefaut, nullptr);
}
template <typename A, typename B>
bool bInsereArbre5(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t, A i1, B i2, const wchar_t* id,
                   int32_t n) {
  return bInsereArbre(a, o, r, t, Image(i1), Image(i2), id, n, nullptr);
}
template <typename A, typename B>
bool bInsereArbre6(CObjetComposante& a, CObjet* o, const wchar_t* r, const wchar_t* t, A i1, B i2, const wchar_t* id,
                   int32_t n, const wchar_t* attribut) {
  return bInsereArbre(a, o, r, t, Image(i1), Image(i2), id, n, attribut);
}

// ---- Changing an item (51)

// The caption (none: kept), the two images (the number 0 kept, 7 back to the default image, a file), the
// identifier (left out of the call: kept) and the attribute text.
bool bModifieArbre(CObjetComposante& appelant, CObjet* o, const wchar_t* pszChemin, const wchar_t* pszLibelle,
                   const ImageLangage& i1, const ImageLangage& i2, const wchar_t* pszIdentifiant,
                   const wchar_t* pszAttribut, bool bTexteNombre, int32_t nTexte) {
  // Two different cases mean "keep the identifier". The pointer is null in syntaxes that have no
  // such parameter, and there the VM is not asked because || stops early. In the longer syntaxes
  // the parameter exists but may have been skipped in the call, which the VM alone knows.
  const bool bIdentifiantOmis = pszIdentifiant == nullptr || bParametreOmis(appelant, kParametreIdentifiant);
  CChampArbre* pclTree = pclArbre(appelant, o);
  if (pclTree == nullptr) return false;
  // Three mistakes share one error: a first or a second image number other than 0 and 7, and a
  // number other than 0 in the caption's place. A call that gives 3 where the caption belongs ends
  // here, before anything in the item has changed.
  if (!bImageValide(i1) || !bImageValide(i2) || (bTexteNombre && nTexte != 0)) {
    SignaleErreur(appelant, kErrorTreeModifyArgument);
    return false;
  }
  // A number gives no image to the change, only whether it goes back to the default one.
  CChampArbre::ArgumentImage a1, a2;
  // Both stay null unless a file is given, and null with a false default flag is how an image is
  // kept.
  const CChampArbre::ArgumentImage *p1 = nullptr, *p2 = nullptr;
  // bArgumentImage is called for files only. For the number 7 it would build an argument with an
  // empty name, whereas the change expects 7 through the two flags computed next.
  if ((i1.pDesignation != nullptr && !bArgumentImage(appelant, i1, a1, p1)) ||
      (i2.pDesignation != nullptr && !bArgumentImage(appelant, i2, a2, p2)))
    return false;
  // The pointer test matters because Image(void*) also stores the default number in n. Without it,
  // a designated file would arrive with its flag set to "back to the default image". For the
  // numbers 7 and 0 this gives p1 null with bDefaut1 true, then p2 null with bDefaut2 false: the
  // first image is reset and the second kept.
  const bool bDefaut1 = i1.pDesignation == nullptr && i1.n == kImageDefaut;
  const bool bDefaut2 = i2.pDesignation == nullptr && i2.n == kImageDefaut;
  // When the parameter was skipped, whatever text came in its place is dropped here, so it cannot
  // overwrite the identifier the item already has.
  const wchar_t* pszId = bIdentifiantOmis ? nullptr : pszIdentifiant;
  // A null caption tells the tree to keep the old one, so it is passed only when a number stood in
  // the caption's place. A real caption goes through pszOuVide, which keeps a missing text from
  // being taken for "keep".
  return pclTree->bModifieElement(pszOuVide(pszChemin), bTexteNombre ? nullptr : pszOuVide(pszLibelle), p1, bDefaut1,
                                  p2, bDefaut2, pszId, pszAttribut) != 0;
}
// With a new caption (syntaxes 1 to 4, 11, 12, 15, 16, 20 to 23, 26, 28 and 30): the images are kept unless given.
bool bModifieArbreT1(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* t) {
  // Note the number 0 for images left out, where the add and the insert fill in 7. Using the
  // default image here would reset both images each time only the caption is changed.
  return bModifieArbre(a, o, p, t, Image(kImageAucune), Image(kImageAucune), nullptr, nullptr, false, 0);
}
template <typename A>
bool bModifieArbreT2(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* t, A i1) {
  return bModifieArbre(a, o, p, t, Image(i1), Image(kImageAucune), nullptr, nullptr, false, 0);
}
template <typename A, typename B>
bool bModifieArbreT3(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* t, A i1, B i2) {
  return bModifieArbre(a, o, p, t, Image(i1), Image(i2), nullptr, nullptr, false, 0);
}
template <typename A, typename B>
bool bModifieArbreT4(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* t, A i1, B i2,
                     const wchar_t* id) {
  return bModifieArbre(a, o, p, t, Image(i1), Image(i2), id, nullptr, false, 0);
}
// The identifier can still be left out of the call in this form, to change the attribute text
// alone: bModifieArbre asks the VM about parameter 6 and does not rely on the pointer.
template <typename A, typename B>
bool bModifieArbreT5(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* t, A i1, B i2, const wchar_t* id,
                     const wchar_t* attribut) {
  return bModifieArbre(a, o, p, t, Image(i1), Image(i2), id, attribut, false, 0);
}
// With the number 0 in the caption's place (syntaxes 5 to 10, 13, 14, 17 to 19, 24, 25, 27 and 29): the caption
// is kept.
bool bModifieImagesArbre1(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n) {
  // n is not checked here. It travels as nTexte with bTexteNombre set to true, so bModifieArbre
  // refuses a number other than 0 once the control is known to be a tree view. The null caption is
  // not read in that case.
  return bModifieArbre(a, o, p, nullptr, Image(kImageAucune), Image(kImageAucune), nullptr, nullptr, true, n);
}
template <typename A>
bool bModifieImagesArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n, A i1) {
  return bModifieArbre(a, o, p, nullptr, Image(i1), Image(kImageAucune), nullptr, nullptr, true, n);
}
template <typename A, typename B>
bool bModifieImagesArbre3(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n, A i1, B i2) {
  return bModifieArbre(a, o, p, nullptr, Image(i1), Image(i2), nullptr, nullptr, true, n);
}
template <typename A, typename B>
bool bModifieImagesArbre4(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n, A i1, B i2, const wchar_t* id) {
  return bModifieArbre(a, o, p, nullptr, Image(i1), Image(i2), id, nullptr, true, n);
}
// n stands third, where the caption would be, so the identifier is the sixth parameter here too.
// That is why one constant serves both families of wrappers.
template <typename A, typename B>
bool bModifieImagesArbre5(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n, A i1, B i2, const wchar_t* id,
                          const wchar_t* attribut) {
  return bModifieArbre(a, o, p, nullptr, Image(i1), Image(i2), id, attribut, true, n);
}

// ---- Moving and copying a branch (44, 247)

// The integer destination stands for the top level: it must be 0.
bool bDestinationRacine(CObjetComposante& appelant, int32_t n) {
  // Shared by the move, the copy and the count. It runs before the control is looked up, so a
  // wrong number is reported even when the control is wrong too.
  if (n == 0) return true;
  SignaleErreur(appelant, kErrorTreeSearchStartNotFound);
  return false;
}
// A move reports nothing when it fails; a copy fills the caller's error record.
bool bDeplaceArbre(CObjetComposante& a, CObjet* o, const wchar_t* s, const wchar_t* d, int32_t n) {
  CChampArbre* pclTree = pclArbre(a, o);
  // d is passed as it came, because null has a meaning here: the top level. The wrappers below
  // have already replaced a missing destination text, so null arrives only from the syntaxes with
  // an integer destination. The last argument is the place of the error record, left null for a
  // move.
  return pclTree != nullptr && pclTree->bDeplaceElement(pszOuVide(s), d, static_cast<uint32_t>(n), nullptr) != 0;
}
bool bCopieArbre(CObjetComposante& a, CObjet* o, const wchar_t* s, const wchar_t* d, int32_t n) {
  CChampArbre* pclTree = pclArbre(a, o);
  // Takes the same arguments as the move so that both fit OperationBranche. The caller's error
  // record in the last place is what lets a failed copy say why.
  return pclTree != nullptr && pclTree->bCopieElement(s, d, static_cast<uint32_t>(n), a.pclGetErreur()) != 0;
}

// The syntaxes of a move and of a copy, around the one that does it: a destination path, or the top level given as
// the integer 0, with or without options.
using OperationBranche = bool (*)(CObjetComposante&, CObjet*, const wchar_t*, const wchar_t*, int32_t);
// The operation is a template argument, so each table entry gets a plain function of its own, such
// as bBrancheVers<bCopieArbre>, with nothing to choose at run time.
template <OperationBranche Operation>
bool bBrancheVers(CObjetComposante& a, CObjet* o, const wchar_t* s, const wchar_t* d) {
  // pszOuVide is needed here: a missing destination text passed on as null would be taken for the
  // top level, and the branch would go somewhere the caller did not name.
  return Operation(a, o, s, pszOuVide(d), kOptionDefaut);
}
template <OperationBranche Operation>
bool bBrancheVersOptions(CObjetComposante& a, CObjet* o, const wchar_t* s, const wchar_t* d, int32_t n) {
  return Operation(a, o, s, pszOuVide(d), n);
}
// d is used only for the check and then dropped; the null pointer below carries its meaning. With
// d equal to 1 the error is signalled and the operation is not started.
template <OperationBranche Operation>
bool bBrancheVersRacineOptions(CObjetComposante& a, CObjet* o, const wchar_t* s, int32_t d, int32_t n) {
  if (!bDestinationRacine(a, d)) return false;
  return Operation(a, o, s, nullptr, n);
}
// Delegates to the form with options, so the check on the integer is written once.
template <OperationBranche Operation>
bool bBrancheVersRacine(CObjetComposante& a, CObjet* o, const wchar_t* s, int32_t d) {
  return bBrancheVersRacineOptions<Operation>(a, o, s, d, kOptionDefaut);
}

// ---- Counting (52)

int32_t nCompteArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin, int32_t nOption) {
  // Does the work for the five count syntaxes. A null path counts from the top level, a path
  // counts below its item, and the wrappers only decide which of the two is passed.
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return 0;
  // The option is compared with 1 as a whole, not tested as a bit: 0, 2 and 3 all count the full
  // depth.
  return static_cast<int32_t>(pclTree->nCompteElements(pszChemin, nOption == kCompteDirects));
}
int32_t nCompteArbre1(CObjetComposante& a, CObjet* o, const wchar_t* p) { return nCompteArbre(a, o, p, 0); }
int32_t nCompteArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n) { return nCompteArbre(a, o, p, n); }
int32_t nCompteTout(CObjetComposante& a, CObjet* o) { return nCompteArbre(a, o, nullptr, 0); }
// After a wrong integer the answer is 0, the same number an empty tree gives, so the signalled
// error is what separates them.
int32_t nCompteRacine(CObjetComposante& a, CObjet* o, int32_t d, int32_t n) {
  if (!bDestinationRacine(a, d)) return 0;
  return nCompteArbre(a, o, nullptr, n);
}
int32_t nCompteRacine1(CObjetComposante& a, CObjet* o, int32_t d) { return nCompteRacine(a, o, d, 0); }

// ---- Current item, next child, selection (53, 54, 55)

void sGetCheminCourantArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, bool bIdentifiants) {
  // Emptied before anything can fail, so an early return leaves an empty string and not what the
  // result held before. The other functions here that answer through resultat begin the same way.
  resultat.nAffecte(L"");
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  // The tree answers with a temporary string that lives until the end of this statement, so
  // c_str() is valid during the assignment. Keeping that pointer for a later line would leave it
  // dangling.
  resultat.nAffecte(pclTree->sGetCheminLigne(pclTree->nGetLigneEnCours(), bIdentifiants).c_str());
}
void sGetCheminCourantArbre1(CObjetComposante& a, CChaineVM& r, CObjet* o) { sGetCheminCourantArbre(a, r, o, false); }
// Syntax 3: the item is brought into view first.
void sAfficheEtGetCheminCourantArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, const wchar_t* pszChemin) {
  resultat.nAffecte(L"");
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  // Whether this succeeded is not looked at. The path answered next is that of the current item as
  // it stands after the call, and pszChemin itself is not returned.
  pclTree->bRendVisible(pszOuVide(pszChemin));
  resultat.nAffecte(pclTree->sGetCheminLigne(pclTree->nGetLigneEnCours(), false).c_str());
}

// The mode goes to the tree unchecked, and the caller's error record goes with it so that the tree
// can report a failure there. A null path means the top level, which is how the next function uses
// it.
void sGetFilsSuivantArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, const wchar_t* pszChemin,
                          int32_t nMode) {
  resultat.nAffecte(L"");
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  resultat.nAffecte(pclTree->sGetFils(pszChemin, nMode, a.pclGetErreur()).c_str());
}
void sGetFilsSuivantRacineArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, int32_t nElement, int32_t nMode) {
  resultat.nAffecte(L"");
  // The integer stands in for a path and has one valid value, 0. The check comes before the
  // control is looked up, and the result is already empty when it fails.
  if (nElement != 0) {
    SignaleErreur(a, kErrorTreeSearchStartNotFound);
    return;
  }
  sGetFilsSuivantArbre(a, resultat, o, nullptr, nMode);
}

// n from 1; below 1 or left out, the first selected item.
void sGetCheminSelectionArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, bool bIdentifiants, int32_t n) {
  resultat.nAffecte(L"");
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  // The language counts selected items from 1 and the tree from 0: n = 1 asks for 0, n = 3 for 2,
  // and 0 or -5 becomes -1, the value for "not given". The cast to 64 bits gives both sides of the
  // choice the width the tree expects.
  resultat.nAffecte(pclTree->sGetSelection(n >= 1 ? int64_t{n} - 1 : -1, bIdentifiants).c_str());
}
// -1 takes the same way as a number below 1, so leaving out the number and giving 0 have the same
// effect.
void sGetCheminSelectionArbre1(CObjetComposante& a, CChaineVM& r, CObjet* o) {
  sGetCheminSelectionArbre(a, r, o, false, -1);
}
void sGetCheminSelectionArbre2(CObjetComposante& a, CChaineVM& r, CObjet* o, bool b) {
  sGetCheminSelectionArbre(a, r, o, b, -1);
}

// ---- Walking through the items (86)

// The procedure is called for every item below the start (every item without one), depth first; the count of
// calls is answered.
int32_t nEnumereArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin, OXMOT nProcedure, int32_t nValeur,
                      bool bIdentifiants) {
  // The control is checked before the procedure is resolved, so on a wrong control the VM is not
  // asked to look anything up.
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return 0;
  IMachineVirtuelle* pclVM = a.pclGetVM();
  ISourceProcedureVM* pclProcedure =
      pclVM != nullptr ? pclVM->pclResoutDesignation(nProcedure, nullptr, a.pclGetErreur()) : nullptr;
  // Without a VM, or when the designation names nothing callable, nothing is walked and 0 calls
  // are reported. The resolution was given the caller's error record, so no second error is
  // signalled here.
  if (pclProcedure == nullptr) return 0;
  // The caller's integer is wrapped once and passed by address, so the same object serves the
  // whole walk. It is a local, which is enough because the count comes back only when the walk is
  // over.
  CValeur valeur;
  valeur.SetEntier(nValeur);
  return static_cast<int32_t>(pclTree->nListeElements(pszChemin, pclProcedure, &valeur, 0, bIdentifiants));
}
// The wrappers with a path apply pszOuVide and the ones with an integer pass null, because
// nEnumereArbre takes null to mean the whole tree.
int32_t nEnumereArbre1(CObjetComposante& a, CObjet* o, const wchar_t* p, OXMOT pr) {
  return nEnumereArbre(a, o, pszOuVide(p), pr, 0, false);
}
int32_t nEnumereArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p, OXMOT pr, int32_t v) {
  return nEnumereArbre(a, o, pszOuVide(p), pr, v, false);
}
int32_t nEnumereArbre3(CObjetComposante& a, CObjet* o, const wchar_t* p, OXMOT pr, int32_t v, bool b) {
  return nEnumereArbre(a, o, pszOuVide(p), pr, v, b);
}
int32_t nEnumereRacineArbre(CObjetComposante& a, CObjet* o, int32_t nElement, OXMOT pr, int32_t v, bool b) {
  if (nElement != 0) {
    // The walk has an error of its own for a bad start, so it does not use bDestinationRacine,
    // which signals the one for a search start.
    SignaleErreur(a, kErrorTreeEnumerationStart);
    return 0;
  }
  return nEnumereArbre(a, o, nullptr, pr, v, b);
}
int32_t nEnumereRacineArbre1(CObjetComposante& a, CObjet* o, int32_t e, OXMOT pr) {
  return nEnumereRacineArbre(a, o, e, pr, 0, false);
}
int32_t nEnumereRacineArbre2(CObjetComposante& a, CObjet* o, int32_t e, OXMOT pr, int32_t v) {
  return nEnumereRacineArbre(a, o, e, pr, v, false);
}

// ---- Identifiers (87, 259, 304)

void sGetIdentifiantArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, const wchar_t* pszChemin) {
  // An empty answer may also mean that the control was wrong, in which case the error has been
  // signalled.
  resultat.nAffecte(L"");
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  resultat.nAffecte(pclTree->sGetIdentifiant(pszOuVide(pszChemin)).c_str());
}

// Needs no control and reads nothing from a tree: it only builds text. The identifier is placed
// between two markers, so 42 comes out as marker, 42, marker, and a missing identifier gives the
// two markers side by side. The unnamed first parameter is there because the other functions of
// the table receive it too.
void sFormateIdentifiantArbre(CObjetComposante&, CChaineVM& resultat, const wchar_t* pszIdentifiant) {
  std::wstring s(ox::kTreeIdMarker);
  s.append(pszOuVide(pszIdentifiant)).append(ox::kTreeIdMarker);
  resultat.nAffecte(s.c_str());
}

// The search's kind made one that the tree knows, or 0 (which it refuses).
int32_t nGenreRecherche(int32_t n) {
  if (n == kGenreRechercheAncien) return ox::kTreeFindChildAny;
  // The number must equal one of the listed kinds; kinds are not combined as bits. A new kind in
  // the tree must be added to this list, or a search for it would be turned into 0.
  for (const int32_t k : {ox::kTreeFindWithChildren, ox::kTreeFindLeaf, ox::kTreeFindChildWithChildren,
                          ox::kTreeFindChildLeaf, ox::kTreeFindAny, ox::kTreeFindChildAny})
    if (n == k) return n;
  return kGenreRechercheAucun;
}
void sChercheIdentifiantArbre(CObjetComposante& a, CChaineVM& resultat, CObjet* o, const wchar_t* pszIdentifiant,
                              const wchar_t* pszDepart, int32_t nGenre) {
  resultat.nAffecte(L"");
  // An unknown kind does not stop the search here. It goes on as 0 and the tree, which also
  // receives the caller's error record, refuses it.
  const int32_t nGenreConnu = nGenreRecherche(nGenre);
  // A start item left out of the call searches from the top level.
  if (pszDepart != nullptr && bParametreOmis(a, kParametreDepart)) pszDepart = nullptr;
  // The start item has been settled by now. The VM is asked about parameter 3 only when a start
  // text arrived, since the shortest syntax has no such parameter and passes null.
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) return;
  resultat.nAffecte(
      pclTree->sChercheIdentifiant(pszOuVide(pszIdentifiant), pszDepart, nGenreConnu, a.pclGetErreur()).c_str());
}
void sChercheIdentifiantArbre1(CObjetComposante& a, CChaineVM& r, CObjet* o, const wchar_t* id) {
  sChercheIdentifiantArbre(a, r, o, id, nullptr, kGenreRechercheDefaut);
}
void sChercheIdentifiantArbre2(CObjetComposante& a, CChaineVM& r, CObjet* o, const wchar_t* id, const wchar_t* d) {
  sChercheIdentifiantArbre(a, r, o, id, d, kGenreRechercheDefaut);
}

// ---- Sorting, expanding and collapsing branches (88, 194, 244, 245, 246)

bool bTrieArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin, int32_t nOrdre) {
  // Null sorts from the top level and a path sorts the branch it names. The order is handed on as
  // given.
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bTrieBranche(pszChemin, nOrdre) != 0;
}
// pszOuVide keeps a missing path from reaching the tree as null, which would sort the top level
// instead.
bool bTrieArbre1(CObjetComposante& a, CObjet* o, const wchar_t* p) {
  return bTrieArbre(a, o, pszOuVide(p), kOrdreDefaut);
}
bool bTrieArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p, int32_t n) {
  return bTrieArbre(a, o, pszOuVide(p), n);
}
bool bTrieRacineArbre(CObjetComposante& a, CObjet* o) { return bTrieArbre(a, o, nullptr, kOrdreDefaut); }
// The integer item is checked before the control.
bool bTrieRacineArbre2(CObjetComposante& a, CObjet* o, int32_t nElement, int32_t nOrdre) {
  if (nElement != 0) {
    SignaleErreur(a, kErrorTreeSearchStartNotFound);
    return false;
  }
  return bTrieArbre(a, o, nullptr, nOrdre);
}
// Goes through the form with an order, so the check on the integer is not repeated.
bool bTrieRacineArbre1(CObjetComposante& a, CObjet* o, int32_t e) { return bTrieRacineArbre2(a, o, e, kOrdreDefaut); }

// Null, passed by the syntax without a path, stands for the whole tree. The wrapper with a path
// replaces a missing text so that it cannot widen the operation to all branches. The expansion
// below works the same way.
bool bEnrouleToutArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bEnrouleTout(pszChemin) != 0;
}
bool bEnrouleToutArbre1(CObjetComposante& a, CObjet* o) { return bEnrouleToutArbre(a, o, nullptr); }
bool bEnrouleToutArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p) {
  return bEnrouleToutArbre(a, o, pszOuVide(p));
}
bool bDerouleToutArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  return pclTree != nullptr && pclTree->bDerouleTout(pszChemin) != 0;
}
bool bDerouleToutArbre1(CObjetComposante& a, CObjet* o) { return bDerouleToutArbre(a, o, nullptr); }
bool bDerouleToutArbre2(CObjetComposante& a, CObjet* o, const wchar_t* p) {
  return bDerouleToutArbre(a, o, pszOuVide(p));
}
bool bSupprimeDescendantsArbre(CObjetComposante& a, CObjet* o, const wchar_t* pszChemin) {
  CChampArbre* pclTree = pclArbre(a, o);
  // There is no syntax without a path for this function, so null is not a request for the whole
  // tree and is replaced before the call.
  return pclTree != nullptr && pclTree->bSupprimeFils(pszOuVide(pszChemin)) != 0;
}

// ---- What lies at a point (252)

void ArbreInfoPosition(CObjetComposante& a, CValeur& resultat, CObjet* o, int32_t nMode, int32_t x, int32_t y) {
  CChampArbre* pclTree = pclArbre(a, o);
  if (pclTree == nullptr) {
    // The same -1 that the place mode gives when no row lies at the point; the signalled error
    // makes the difference.
    resultat.SetEntier(-1);
    return;
  }
  POINT point{x, y};
  // A screen point is converted in place to the control's own coordinates and used as it is. A
  // point given relative to the control goes through nDpiDepuis96 on each axis instead. Applying
  // both would move the point away from what the caller meant.
  if (nMode & kInfoEcran) {
    pclTree->EcranVersClientPoint(point);
  } else {
    point.x = pclTree->nDpiDepuis96(x);
    point.y = pclTree->nDpiDepuis96(y);
  }
  // Read before the next line clears the bit from nMode.
  const bool bIdentifiants = (nMode & kInfoIdentifiants) != 0;
  // Removes the two bits so that the switch sees the bare mode: 0x30002 becomes 2. If one were
  // left in, no case would match.
  nMode &= ~(kInfoEcran | kInfoIdentifiants);
  // The identifier bit alone is a request for the path: 0x20000 becomes 0 and then 2. The screen
  // bit alone gets no such help: 0x10000 becomes 0 and ends in the default case as an error.
  if (nMode == 0 && bIdentifiants) nMode = kInfoChemin;
  const int64_t nLigne = pclTree->nGetLigneEnPoint(point.x, point.y);
  switch (nMode) {
    case kInfoRang: {
      // The tree counts shown items from 0 and the language from 1, hence the + 1 below: index 4
      // is answered as 5. With no row, -2 is chosen so that the same addition gives -1. Had -1
      // been used, the answer would be 0.
      const int64_t nIndice = nLigne < 0 ? -2 : pclTree->nGetIndiceVisible(nLigne);
      resultat.SetEntier(static_cast<int32_t>(nIndice + 1));
      return;
    }
    case kInfoChemin: {
      // No row gives an empty path, and a negative row is kept away from sGetCheminLigne. The
      // temporary string lives until the end of this statement, long enough for SetChaine to read
      // it.
      resultat.SetChaine(nLigne < 0 ? L"" : pclTree->sGetCheminLigne(nLigne, bIdentifiants).c_str());
      // Code that works with 8-bit strings gets the path as one, when the value's converter takes it there.
      IMachineVirtuelle* pclVM = a.pclGetVM();
      // Comes after SetChaine because it converts the text already held by the result, with the
      // code page of this tree. Whether the conversion succeeded is not tested.
      if (pclVM != nullptr && ox::bModeChaineOctets(pclVM->nGetModeChaine()))
        resultat.bConvertitType13(pclTree->nGetPageCode());
      return;
    }
    case kInfoZone:
      // The point is tested only when the tree has a painter; without one the answer is the zone
      // for "no row". This mode does not use the row found above.
      resultat.SetEntier(pclTree->pclGetPeintreArbre() != nullptr ? pclTree->nTestePoint(point.x, point.y)
                                                                  : ox::kTreeZoneNoRow);
      return;
    default:
      // The number reported is the mode after its two bits were removed, so a call with 0x10007
      // names 7 in the error.
      SignaleErreur(a, kErrorInvalidValue, nMode);
      // A bad mode leaves an empty string in the result, unlike the -1 given for a wrong control.
      resultat.SetChaine(L"");
      return;
  }
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeNonDisponible;
// Short names that keep the tables readable. In a table entry the first one is the type of the
// result and the rest are the parameters in order. String and typed results are not returned by
// the C++ function but written through its second parameter, as resultat shows.
constexpr uint32_t kBool = arg::kBoolean, kEnt = arg::kInteger, kDes = arg::kControlDesignation, kVal = arg::kTextValue,
                   kTxtOpt = code::kOptionalText, kTxt = arg::kText, kFic = arg::kFileDesignation,
                   kChaine = arg::kString82, kChaine79 = arg::kString79, kProc = arg::kProcedure,
                   kValeurTypee = arg::kTypedValue, kVal2 = code::kOptionalTextValue2;

// Images: kEnt a number, kFic a file. The syntaxes of 43 and 50: both numbers, a number and a file, two files, a file
// and a number; each then with the identifier, the option and the attribute text.
constexpr DescSyntaxe k43[] = {
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre1, kBool, kDes, kVal>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre2<int32_t>, kBool, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre3<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre4<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre5<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre3<int32_t, void*>, kBool, kDes, kVal, kEnt, kFic>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre4<int32_t, void*>, kBool, kDes, kVal, kEnt, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre5<int32_t, void*>, kBool, kDes, kVal, kEnt, kFic, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre3<void*, void*>, kBool, kDes, kVal, kFic, kFic>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre4<void*, void*>, kBool, kDes, kVal, kFic, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre5<void*, void*>, kBool, kDes, kVal, kFic, kFic, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre2<void*>, kBool, kDes, kVal, kFic>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre3<void*, int32_t>, kBool, kDes, kVal, kFic, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre4<void*, int32_t>, kBool, kDes, kVal, kFic, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre5<void*, int32_t>, kBool, kDes, kVal, kFic, kEnt, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre6<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kTxtOpt, kEnt, kVal>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre6<int32_t, void*>, kBool, kDes, kVal, kEnt, kFic, kTxtOpt, kEnt, kVal>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre6<void*, void*>, kBool, kDes, kVal, kFic, kFic, kTxtOpt, kEnt, kVal>(),
    Syntaxe<Fonction::kTreeAdd, bAjouteArbre6<void*, int32_t>, kBool, kDes, kVal, kFic, kEnt, kTxtOpt, kEnt, kVal>()};

// Follows the same succession of 19 syntaxes as the add, with one more text for the caption; the
// attribute text is declared kTxt here and kVal there. The template arguments must agree with the
// codes: int32_t where kEnt stands and void* where kFic stands, since they decide which Image
// overload reads the argument.
constexpr DescSyntaxe k50[] = {
    Syntaxe<Fonction::kTreeInsert, bInsereArbre1, kBool, kDes, kVal, kVal>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre2<int32_t>, kBool, kDes, kVal, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre3<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre4<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre5<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt, kTxtOpt,
            kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre3<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre4<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre5<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre3<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre4<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre5<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre2<void*>, kBool, kDes, kVal, kVal, kFic>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre3<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre4<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre5<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt, kTxtOpt, kEnt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre6<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt, kTxtOpt, kEnt,
            kTxt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre6<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic, kTxtOpt, kEnt,
            kTxt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre6<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic, kTxtOpt, kEnt,
            kTxt>(),
    Syntaxe<Fonction::kTreeInsert, bInsereArbre6<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt, kTxtOpt, kEnt,
            kTxt>()};

// The syntaxes of 51: a caption (kVal) or the number 0 in its place (kEnt), then the images.
constexpr DescSyntaxe k51[] = {
    Syntaxe<Fonction::kTreeModify, bModifieArbreT1, kBool, kDes, kVal, kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT2<int32_t>, kBool, kDes, kVal, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT3<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT4<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre1, kBool, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre2<int32_t>, kBool, kDes, kVal, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre3<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre4<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kEnt,
            kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre3<int32_t, void*>, kBool, kDes, kVal, kEnt, kEnt, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre4<int32_t, void*>, kBool, kDes, kVal, kEnt, kEnt, kFic,
            kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT3<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT4<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre3<void*, void*>, kBool, kDes, kVal, kEnt, kFic, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre4<void*, void*>, kBool, kDes, kVal, kEnt, kFic, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT3<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT4<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic, kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre2<void*>, kBool, kDes, kVal, kEnt, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre3<void*, int32_t>, kBool, kDes, kVal, kEnt, kFic, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre4<void*, int32_t>, kBool, kDes, kVal, kEnt, kFic, kEnt,
            kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT2<void*>, kBool, kDes, kVal, kVal, kFic>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT3<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT4<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt, kTxtOpt>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT5<int32_t, int32_t>, kBool, kDes, kVal, kVal, kEnt, kEnt, kTxtOpt,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre5<int32_t, int32_t>, kBool, kDes, kVal, kEnt, kEnt, kEnt, kVal2,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre5<int32_t, void*>, kBool, kDes, kVal, kEnt, kEnt, kFic, kTxtOpt,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT5<int32_t, void*>, kBool, kDes, kVal, kVal, kEnt, kFic, kTxtOpt,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre5<void*, void*>, kBool, kDes, kVal, kEnt, kFic, kFic, kTxtOpt,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT5<void*, void*>, kBool, kDes, kVal, kVal, kFic, kFic, kTxtOpt, kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieImagesArbre5<void*, int32_t>, kBool, kDes, kVal, kEnt, kFic, kEnt, kTxtOpt,
            kVal>(),
    Syntaxe<Fonction::kTreeModify, bModifieArbreT5<void*, int32_t>, kBool, kDes, kVal, kVal, kFic, kEnt, kTxtOpt,
            kVal>()};

// The third code separates the destinations: kVal is a path, kEnt the integer that must be 0.
constexpr DescSyntaxe k44[] = {
    Syntaxe<Fonction::kTreeMove, bBrancheVers<bDeplaceArbre>, kBool, kDes, kVal, kVal>(),
    Syntaxe<Fonction::kTreeMove, bBrancheVersOptions<bDeplaceArbre>, kBool, kDes, kVal, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeMove, bBrancheVersRacine<bDeplaceArbre>, kBool, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeMove, bBrancheVersRacineOptions<bDeplaceArbre>, kBool, kDes, kVal, kEnt, kEnt>()};
// The same four shapes as the move, bound to bCopieArbre. A syntax added to one of the two can
// reuse the templates in the other.
constexpr DescSyntaxe k247[] = {
    Syntaxe<Fonction::kTreeCopy, bBrancheVers<bCopieArbre>, kBool, kDes, kVal, kVal>(),
    Syntaxe<Fonction::kTreeCopy, bBrancheVersOptions<bCopieArbre>, kBool, kDes, kVal, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeCopy, bBrancheVersRacine<bCopieArbre>, kBool, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeCopy, bBrancheVersRacineOptions<bCopieArbre>, kBool, kDes, kVal, kEnt, kEnt>()};

constexpr DescSyntaxe k45[] = {Syntaxe<Fonction::kTreeDelete, bSupprimeElementArbre, kBool, kDes, kVal>()};
constexpr DescSyntaxe k46[] = {Syntaxe<Fonction::kTreeDeleteAll, bSupprimeToutArbre, kBool, kDes>()};
constexpr DescSyntaxe k47[] = {Syntaxe<Fonction::kTreeExpand, bDerouleElementArbre, kBool, kDes, kVal>()};
constexpr DescSyntaxe k48[] = {Syntaxe<Fonction::kTreeCollapse, bEnrouleElementArbre, kBool, kDes, kVal>()};
constexpr DescSyntaxe k49[] = {Syntaxe<Fonction::kTreeState, nEtatElementArbre, kEnt, kDes, kVal>()};
constexpr DescSyntaxe k56[] = {Syntaxe<Fonction::kTreeSelect, bSelectionneElementArbre, kBool, kDes, kVal>()};
// One function number with two syntaxes: without a path it clears the whole selection, with one it
// takes out a single item.
constexpr DescSyntaxe k233[] = {Syntaxe<Fonction::kTreeDeselect, bDeselectionneToutArbre, kBool, kDes>(),
                                Syntaxe<Fonction::kTreeDeselect, bDeselectionneElementArbre, kBool, kDes, kVal>()};
constexpr DescSyntaxe k57[] = {Syntaxe<Fonction::kTreeKind, nTypeElementArbre, kEnt, kDes, kVal>()};

// A path and an integer lead to different functions: the first three count below a path or through
// the whole tree, and the last two demand 0 in the path's place.
constexpr DescSyntaxe k52[] = {Syntaxe<Fonction::kTreeCount, nCompteArbre1, kEnt, kDes, kVal>(),
                               Syntaxe<Fonction::kTreeCount, nCompteArbre2, kEnt, kDes, kVal, kEnt>(),
                               Syntaxe<Fonction::kTreeCount, nCompteTout, kEnt, kDes>(),
                               Syntaxe<Fonction::kTreeCount, nCompteRacine1, kEnt, kDes, kEnt>(),
                               Syntaxe<Fonction::kTreeCount, nCompteRacine, kEnt, kDes, kEnt, kEnt>()};
// The second and third entries both have one parameter after the control, told apart by its type:
// a boolean asks for identifiers in the path, a text names the item to bring into view.
constexpr DescSyntaxe k53[] = {
    Syntaxe<Fonction::kTreeCurrentPath, sGetCheminCourantArbre1, kChaine, kDes>(),
    Syntaxe<Fonction::kTreeCurrentPath, sGetCheminCourantArbre, kChaine, kDes, kBool>(),
    Syntaxe<Fonction::kTreeCurrentPath, sAfficheEtGetCheminCourantArbre, kChaine, kDes, kVal>()};
constexpr DescSyntaxe k54[] = {
    Syntaxe<Fonction::kTreeNextChild, sGetFilsSuivantArbre, kChaine, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeNextChild, sGetFilsSuivantRacineArbre, kChaine, kDes, kEnt, kEnt>()};
// The full function is bound directly in the last entry; the shorter ones supply -1 for the number
// and false for the identifiers where they are missing.
constexpr DescSyntaxe k55[] = {
    Syntaxe<Fonction::kTreeSelectionPath, sGetCheminSelectionArbre1, kChaine, kDes>(),
    Syntaxe<Fonction::kTreeSelectionPath, sGetCheminSelectionArbre2, kChaine, kDes, kBool>(),
    Syntaxe<Fonction::kTreeSelectionPath, sGetCheminSelectionArbre, kChaine, kDes, kBool, kEnt>()};
// Three entries with a start path, then the same three with an integer start. The last of each
// group takes every parameter of its function.
constexpr DescSyntaxe k86[] = {
    Syntaxe<Fonction::kTreeEnumerate, nEnumereArbre1, kEnt, kDes, kVal, kProc>(),
    Syntaxe<Fonction::kTreeEnumerate, nEnumereArbre2, kEnt, kDes, kVal, kProc, kEnt>(),
    Syntaxe<Fonction::kTreeEnumerate, nEnumereArbre3, kEnt, kDes, kVal, kProc, kEnt, kBool>(),
    Syntaxe<Fonction::kTreeEnumerate, nEnumereRacineArbre1, kEnt, kDes, kEnt, kProc>(),
    Syntaxe<Fonction::kTreeEnumerate, nEnumereRacineArbre2, kEnt, kDes, kEnt, kProc, kEnt>(),
    Syntaxe<Fonction::kTreeEnumerate, nEnumereRacineArbre, kEnt, kDes, kEnt, kProc, kEnt, kBool>()};
constexpr DescSyntaxe k87[] = {Syntaxe<Fonction::kTreeIdentifier, sGetIdentifiantArbre, kChaine79, kDes, kVal>()};
constexpr DescSyntaxe k88[] = {Syntaxe<Fonction::kTreeSort, bTrieArbre1, kBool, kDes, kVal>(),
                               Syntaxe<Fonction::kTreeSort, bTrieArbre2, kBool, kDes, kVal, kEnt>(),
                               Syntaxe<Fonction::kTreeSort, bTrieRacineArbre, kBool, kDes>(),
                               Syntaxe<Fonction::kTreeSort, bTrieRacineArbre1, kBool, kDes, kEnt>(),
                               Syntaxe<Fonction::kTreeSort, bTrieRacineArbre2, kBool, kDes, kEnt, kEnt>()};
// A second function number for the same five sort functions. A change in their behaviour therefore
// shows under both numbers, and a syntax added to k88 is not added here by itself.
constexpr DescSyntaxe k194[] = {Syntaxe<Fonction::kTreeSort2, bTrieArbre1, kBool, kDes, kVal>(),
                                Syntaxe<Fonction::kTreeSort2, bTrieArbre2, kBool, kDes, kVal, kEnt>(),
                                Syntaxe<Fonction::kTreeSort2, bTrieRacineArbre, kBool, kDes>(),
                                Syntaxe<Fonction::kTreeSort2, bTrieRacineArbre1, kBool, kDes, kEnt>(),
                                Syntaxe<Fonction::kTreeSort2, bTrieRacineArbre2, kBool, kDes, kEnt, kEnt>()};
constexpr DescSyntaxe k244[] = {Syntaxe<Fonction::kTreeCollapseAll, bEnrouleToutArbre1, kBool, kDes>(),
                                Syntaxe<Fonction::kTreeCollapseAll, bEnrouleToutArbre2, kBool, kDes, kVal>()};
constexpr DescSyntaxe k245[] = {Syntaxe<Fonction::kTreeExpandAll, bDerouleToutArbre1, kBool, kDes>(),
                                Syntaxe<Fonction::kTreeExpandAll, bDerouleToutArbre2, kBool, kDes, kVal>()};
constexpr DescSyntaxe k246[] = {Syntaxe<Fonction::kTreeDeleteChildren, bSupprimeDescendantsArbre, kBool, kDes, kVal>()};
// The three integers are the mode, then x, then y. The result is a typed value because the answer
// is a number in some modes and a string in others.
constexpr DescSyntaxe k252[] = {
    Syntaxe<Fonction::kTreePointInfo, ArbreInfoPosition, kValeurTypee, kDes, kEnt, kEnt, kEnt>()};
// The one table here without a control designation, matching a function that needs no tree.
constexpr DescSyntaxe k259[] = {Syntaxe<Fonction::kTreeFormatIdentifier, sFormateIdentifiantArbre, kChaine, kTxt>()};
// The start item stands third, counting the control, which is what kParametreDepart relies on.
// Inserting a parameter before it would make the test for a left-out start look at the wrong one.
constexpr DescSyntaxe k304[] = {
    Syntaxe<Fonction::kTreeFindIdentifier, sChercheIdentifiantArbre1, kChaine, kDes, kTxtOpt>(),
    Syntaxe<Fonction::kTreeFindIdentifier, sChercheIdentifiantArbre2, kChaine, kDes, kTxtOpt, kVal>(),
    Syntaxe<Fonction::kTreeFindIdentifier, sChercheIdentifiantArbre, kChaine, kDes, kTxtOpt, kVal, kEnt>()};

// Joins each function number to its table of syntaxes. A new table has to be given a line here to
// become part of the family, since the family below is built from this array alone.
constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTreeAdd, k43),
    ox::fn::Ligne(Fonction::kTreeMove, k44),
    ox::fn::Ligne(Fonction::kTreeDelete, k45),
    ox::fn::Ligne(Fonction::kTreeDeleteAll, k46),
    ox::fn::Ligne(Fonction::kTreeExpand, k47),
    ox::fn::Ligne(Fonction::kTreeCollapse, k48),
    ox::fn::Ligne(Fonction::kTreeState, k49),
    ox::fn::Ligne(Fonction::kTreeInsert, k50),
    ox::fn::Ligne(Fonction::kTreeModify, k51),
    ox::fn::Ligne(Fonction::kTreeCount, k52),
    ox::fn::Ligne(Fonction::kTreeCurrentPath, k53),
    ox::fn::Ligne(Fonction::kTreeNextChild, k54),
    ox::fn::Ligne(Fonction::kTreeSelectionPath, k55),
    ox::fn::Ligne(Fonction::kTreeSelect, k56),
    ox::fn::Ligne(Fonction::kTreeKind, k57),
    ox::fn::Ligne(Fonction::kTreeEnumerate, k86),
    ox::fn::Ligne(Fonction::kTreeIdentifier, k87),
    ox::fn::Ligne(Fonction::kTreeSort, k88),
    ox::fn::Ligne(Fonction::kTreeSort2, k194),
    ox::fn::Ligne(Fonction::kTreeDeselect, k233),
    ox::fn::Ligne(Fonction::kTreeCollapseAll, k244),
    ox::fn::Ligne(Fonction::kTreeExpandAll, k245),
    ox::fn::Ligne(Fonction::kTreeDeleteChildren, k246),
    ox::fn::Ligne(Fonction::kTreeCopy, k247),
    ox::fn::Ligne(Fonction::kTreePointInfo, k252),
    ox::fn::Ligne(Fonction::kTreeFormatIdentifier, k259),
    ox::fn::Ligne(Fonction::kTreeFindIdentifier, k304),
};

}  // namespace

namespace ox::fn {
// A const object at namespace scope is private to its source file by default; extern gives it
// external linkage so that other source files can refer to it. The tables themselves stay in the
// unnamed namespace and are reached through this object.
extern const Famille kFamilleArbres = {"tree views", kLignes};
}  // namespace ox::fn
