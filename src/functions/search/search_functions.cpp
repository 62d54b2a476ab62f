// The language functions that search a text in the controls of a window: highlight every occurrence (558), or
// keep them in the window's search result and select them one at a time (560, then 561 and 562 for the next and
// the previous one).
#include <ox220obj/control_reference.h>
#include <ox220obj/functions.h>

#include "controls/base/control.h"
#include "core/colours/colour.h"
#include "core/errors/error_definitions.h"
#include "draw/highlight/occurrence_list.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

// A colour given as -1 leaves the default.
constexpr int32_t kCouleurParDefaut = -1;

// Null passes straight through, so callers test only the result: null stands both for no object
// and for an object that is not a control.
CChamp* pclChampDe(CObjet* pclObjet) { return pclObjet ? pclObjet->pclCommeChamp() : nullptr; }

// The window of the element: the window itself, or the window that holds the control.
CFenetre* pclFenetreDe(CChamp* pclChamp) {
  if (!pclChamp) return nullptr;
  // The cast comes first so that a window answers itself; only another control is asked for the
  // window that holds it.
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclChamp)) return pclFenetre;
  return pclChamp->pclGetFenetreMere();
}

// ---- 558

int32_t nSurligneTexte(CObjetComposante&, CObjet* pclDesigne, const wchar_t* pszTexte, int32_t nOptions,
                       int32_t nCouleur) {
  CChamp* pclChamp = pclChampDe(pclDesigne);
  // The count is 0 here, the same answer as for a text that occurs nowhere; no error is raised.
  if (!pclChamp) return 0;
  RequeteRecherche requete;
  // A null text is searched as an empty one.
  requete.sTexte.Affecte(pszTexte ? pszTexte : L"");
  requete.nOptions = uint32_t(nOptions);
  // -1: the controls take their own highlight colour.
  requete.nCouleur = nCouleur == kCouleurParDefaut ? ox::kCouleurDefaut2 : uint32_t(nCouleur);
  // The request lives only for this call and gets no receiver here, unlike in 560, so the caller
  // has just the count.
  return pclChamp->nRechercheTexte(requete);
}
int32_t nSurligneTexte2(CObjetComposante& appelant, CObjet* pclDesigne, const wchar_t* pszTexte) {
  return nSurligneTexte(appelant, pclDesigne, pszTexte, 0, kCouleurParDefaut);
}
int32_t nSurligneTexte3(CObjetComposante& appelant, CObjet* pclDesigne, const wchar_t* pszTexte, int32_t nOptions) {
  return nSurligneTexte(appelant, pclDesigne, pszTexte, nOptions, kCouleurParDefaut);
}

// The window or control named by a text, as the VM finds it; nothing found highlights nothing.
int32_t nSurligneTexteNomme(CObjetComposante& appelant, OXMOT nNom, const wchar_t* pszTexte, int32_t nOptions,
                            int32_t nCouleur) {
  // The name arrives as a machine word that holds the address of its characters, which is why it
  // is cast rather than converted.
  const auto* pszNom = reinterpret_cast<const wchar_t*>(nNom);
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  IReferenceChamp* pclReference = pclVM && pszNom ? pclVM->pclChercheReference(pszNom) : nullptr;
  if (!pclReference) return 0;
  // The element is reached through the reference, so the search must end before the release below.
  // A reference without an element still gets that far: the search then answers 0.
  const int32_t nTrouves = nSurligneTexte(appelant, pclReference->pclGetElement(), pszTexte, nOptions, nCouleur);
  pclReference->nLibere();
  return nTrouves;
}
int32_t nSurligneTexteNomme2(CObjetComposante& appelant, OXMOT nNom, const wchar_t* pszTexte) {
  return nSurligneTexteNomme(appelant, nNom, pszTexte, 0, kCouleurParDefaut);
}
int32_t nSurligneTexteNomme3(CObjetComposante& appelant, OXMOT nNom, const wchar_t* pszTexte, int32_t nOptions) {
  return nSurligneTexteNomme(appelant, nNom, pszTexte, nOptions, kCouleurParDefaut);
}

// ---- 560

int32_t nRechercheTexteFenetre(CObjetComposante&, CObjet* pclDesigne, const wchar_t* pszTexte, int32_t nOptions,
                               int32_t nCouleurCourante, int32_t nCouleurOccurrences) {
  CChamp* pclChamp = pclChampDe(pclDesigne);
  CFenetre* pclFenetre = pclFenetreDe(pclChamp);
  // A window found implies a control found, since pclFenetreDe answers null for null; this one
  // test therefore also covers the use of pclChamp further down.
  if (!pclFenetre) return 0;
  // The list belongs to the window and is not freed here: 561 and 562 fetch it from the same
  // window later.
  CListeOccurrences* pclResultat = pclFenetre->pclCreeResultatsRecherche();
  // With 255 and -1 as the two colours, nCouleurSurlignage becomes 255 and nCouleurSeconde keeps
  // what the list already holds.
  if (nCouleurCourante != kCouleurParDefaut) pclResultat->nCouleurSurlignage = uint32_t(nCouleurCourante);
  if (nCouleurOccurrences != kCouleurParDefaut) pclResultat->nCouleurSeconde = uint32_t(nCouleurOccurrences);
  // A reference, not a copy: the request is a member of the list and stays there after this call.
  RequeteRecherche& requete = pclResultat->requete;
  requete.sTexte.Affecte(pszTexte ? pszTexte : L"");
  requete.nOptions = uint32_t(nOptions);
  // Read only after the colours above are stored, otherwise the search would run with the previous
  // colour of the occurrences.
  requete.nCouleur = pclResultat->nCouleurSeconde;
  // The list that holds the request is also its receiver, and the count below is read from that
  // list.
  requete.pclReceveur = pclResultat;
  // The search starts at the designated element: for a control it covers that control and not its
  // whole window, though the result is kept by the window.
  pclChamp->nRechercheTexte(requete);
  // Index 0 exists only when the list is not empty. Selecting it gives 561 and 562 their starting
  // point.
  if (pclResultat->nNombre() > 0) {
    pclResultat->Selectionne(0);
    return pclResultat->nNombre();
  }
  // With nothing to select, pending painting of the window is done at once instead of waiting for
  // the message loop.
  if (pclFenetre->hGetHwnd()) UpdateWindow(pclFenetre->hGetHwnd());
  return 0;
}
int32_t nRechercheTexteFenetre2(CObjetComposante& appelant, CObjet* pclDesigne, const wchar_t* pszTexte) {
  return nRechercheTexteFenetre(appelant, pclDesigne, pszTexte, 0, kCouleurParDefaut, kCouleurParDefaut);
}
int32_t nRechercheTexteFenetre3(CObjetComposante& appelant, CObjet* pclDesigne, const wchar_t* pszTexte,
                                int32_t nOptions) {
  return nRechercheTexteFenetre(appelant, pclDesigne, pszTexte, nOptions, kCouleurParDefaut, kCouleurParDefaut);
}
// The fourth argument colours the current occurrence only; the other occurrences need the
// five-argument form.
int32_t nRechercheTexteFenetre4(CObjetComposante& appelant, CObjet* pclDesigne, const wchar_t* pszTexte,
                                int32_t nOptions, int32_t nCouleurCourante) {
  return nRechercheTexteFenetre(appelant, pclDesigne, pszTexte, nOptions, nCouleurCourante, kCouleurParDefaut);
}

// ---- 561 and 562

CListeOccurrences* pclResultatDe(CObjetComposante& appelant, CObjet* pclDesigne) {
  // A missing control, window or search result all end in the same error, which carries the
  // control's name, or an empty text without a control.
  CChamp* pclChamp = pclChampDe(pclDesigne);
  CFenetre* pclFenetre = pclFenetreDe(pclChamp);
  CListeOccurrences* pclResultat = pclFenetre ? pclFenetre->pclGetResultatsRecherche() : nullptr;
  if (!pclResultat) SignaleErreur(appelant, ox::kErrorNoSearchResult, pclChamp ? pclChamp->pszGetNom() : L"");
  return pclResultat;
}
void OccurrenceSuivante(CObjetComposante& appelant, CObjet* pclDesigne) {
  // Null needs no handling here, as pclResultatDe has already raised the error.
  if (CListeOccurrences* pclResultat = pclResultatDe(appelant, pclDesigne)) pclResultat->SelectionneSuivante();
}
void OccurrencePrecedente(CObjetComposante& appelant, CObjet* pclDesigne) {
  if (CListeOccurrences* pclResultat = pclResultatDe(appelant, pclDesigne)) pclResultat->SelectionnePrecedente();
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexteValeur = ox::arg::kTextValue;
constexpr uint32_t kDesignation = ox::arg::kWindowOrControlDesignation;
// A window or control given by its name.
constexpr uint32_t kNom = 0x7F;

// In each entry the first kind is the result and the others are the arguments in order, without
// the calling object. The kNom entries must lead to the functions that take an OXMOT.
constexpr DescSyntaxe k558[] = {
    Syntaxe<Fonction::kHighlightText, nSurligneTexte2, kEntier, kDesignation, kTexteValeur>(),
    Syntaxe<Fonction::kHighlightText, nSurligneTexte3, kEntier, kDesignation, kTexteValeur, kEntier>(),
    Syntaxe<Fonction::kHighlightText, nSurligneTexte, kEntier, kDesignation, kTexteValeur, kEntier, kEntier>(),
    Syntaxe<Fonction::kHighlightText, nSurligneTexteNomme3, kEntier, kNom, kTexteValeur, kEntier>(),
    Syntaxe<Fonction::kHighlightText, nSurligneTexteNomme2, kEntier, kNom, kTexteValeur>(),
    Syntaxe<Fonction::kHighlightText, nSurligneTexteNomme, kEntier, kNom, kTexteValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k560[] = {
    Syntaxe<Fonction::kSearchWindowText, nRechercheTexteFenetre2, kEntier, kDesignation, kTexteValeur>(),
    Syntaxe<Fonction::kSearchWindowText, nRechercheTexteFenetre3, kEntier, kDesignation, kTexteValeur, kEntier>(),
    Syntaxe<Fonction::kSearchWindowText, nRechercheTexteFenetre4, kEntier, kDesignation, kTexteValeur, kEntier,
            kEntier>(),
    Syntaxe<Fonction::kSearchWindowText, nRechercheTexteFenetre, kEntier, kDesignation, kTexteValeur, kEntier, kEntier,
            kEntier>()};
constexpr DescSyntaxe k561[] = {Syntaxe<Fonction::kNextOccurrence, OccurrenceSuivante, kRien, kDesignation>()};
constexpr DescSyntaxe k562[] = {Syntaxe<Fonction::kPreviousOccurrence, OccurrencePrecedente, kRien, kDesignation>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kHighlightText, k558),
    ox::fn::Ligne(Fonction::kSearchWindowText, k560),
    ox::fn::Ligne(Fonction::kNextOccurrence, k561),
    ox::fn::Ligne(Fonction::kPreviousOccurrence, k562),
};

}  // namespace

namespace ox::fn {
// A const at namespace scope is local to its file by default; extern makes this one visible to
// other files, while kLignes stays reachable only through it.
extern const Famille kFamilleRechercheTexte = {"text searches", kLignes};
}  // namespace ox::fn
