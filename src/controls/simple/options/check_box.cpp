// The check box: creation, its properties, its columns and the management of its options.
#include "controls/simple/options/check_box.h"

#include <algorithm>
#include <new>

#include <ox220obj/painter_image.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/options/check_box_controller.h"
#include "controls/simple/options/check_box_interface.h"
#include "controls/simple/options/check_box_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

namespace {
// The events the check box declares: change, entry, exit and the option change.
const int32_t kEvenements[] = {ox::kEventReset, ox::kEventEntry, ox::kEventExit, ox::kEventOptionChanged,
                               ox::kEndOfIdentifierList};
// The factory's check box: no option and two columns.
constexpr int32_t kColonnesFabrique = 2;
// Separators of a text of captions.
constexpr wchar_t kTabulation = L'\t';
constexpr wchar_t kSautLigne = L'\n';
constexpr wchar_t kRetourChariot = L'\r';
// Splits the options' captions from the control's caption like a line feed, but is looked for only
// when the text holds no line feed.
constexpr wchar_t kSeparateur4 = 0x0004;

// Built during static initialisation, so the factory knows hrCree under this type before any check
// box is asked for. It relies on no other object of this kind having been built first.
const ox::FactoryRegistration gEnregistrement(ox::kCheckBoxType, &CChampInterrupteur::hrCree);
}  // namespace

// ---- Construction and creation

HRESULT CChampInterrupteur::hrCree(CObjet** ppObjet) {
  // Creation has two stages: the constructor takes the counts 0 and 2 and cannot report a failure,
  // then hrInitialise does the work that can fail and returns an HRESULT.
  return ox::hrCreeObjet<CChampInterrupteur>(ppObjet, &CChampInterrupteur::hrInitialise, 0, kColonnesFabrique);
}

// Only records how many options are wanted: hrInitialise makes them, once the style element
// exists. The column count is kept between 1 and the number of options, so the factory's 0 options
// and 2 columns give min(0, 2) = 0, raised to 1, while 5 options and 2 columns give 2.
CChampInterrupteur::CChampInterrupteur(int32_t nOptions, int32_t nColonnes) : m_nOptionsInitiales(nOptions) {
  Focus().bFocusAuClic = true;
  SetDansOrdreTab(true);
  ValeurInitiale().SetEntier(0);
  m_nColonnes = std::max(1, std::min(nOptions, nColonnes));
}

// The window goes first, while the options, the rendering resources and the glyph images that its
// messages may use still exist. Leaving this to a base destructor would be too late: by then the
// members of this class are gone and virtual calls no longer reach its overrides.
CChampInterrupteur::~CChampInterrupteur() {
  DetruitFenetre();
  LibereOptions();
  LibereRendu();
  LibereImagesCoche();
}

// The list holds one reference to each option and gives it back here. The current option is left
// as it is, so a caller that goes on using the control must bring it back in range, as
// SetNbOptions does through ApresModificationOptions.
void CChampInterrupteur::LibereOptions() {
  std::vector<COptionInterrupteur*> options;
  // Emptied before anything is released, so that code reached from a release finds no option
  // rather than one being destroyed.
  options.swap(m_options);
  for (COptionInterrupteur* pclOption : options) {
    // An option can outlive the control when a caller still holds a reference from pclGetElement.
    // Its link to the owner is cut first, or it would point to a destroyed control.
    pclOption->DetacheProprietaire();
    pclOption->nLibereReference();
  }
  m_nSurvolee = ox::kNoOption;
}

// The style must be of this exact type, because pclGetStyleInterrupteur casts to it without a
// check. A failed allocation is reported as E_FAIL, since nothrow new returns null instead of
// throwing.
HRESULT CChampInterrupteur::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleInterrupteur(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampInterrupteur::hrInitialise() {
  // The style comes before the options, and a missing one ends the creation with no option made.
  // Later code that uses the style without testing it depends on this check.
  if (FAILED(hrInitialiseStyle()) || !pclGetStyleInterrupteur()) return E_FAIL;
  for (int32_t i = 0; i < m_nOptionsInitiales; ++i) m_options.push_back(pclCreeOption(i));
  return S_OK;
}

// An unchecked downcast, valid because hrCreeStyle supplies the element. A null style stays null
// through the cast, which is what the callers that test the result rely on.
CElementStyleInterrupteur* CChampInterrupteur::pclGetStyleInterrupteur() const {
  return static_cast<CElementStyleInterrupteur*>(pclGetStyle());
}

// Needs a control whose hrInitialise succeeded: the style is dereferenced without a test.
CStyleTexte& CChampInterrupteur::StyleLibelle() const { return pclGetStyleInterrupteur()->style1; }

// The array is static and ends with kEndOfIdentifierList, so callers read up to that mark and free
// nothing.
const int32_t* CChampInterrupteur::pnGetListeNumeros1() const { return kEvenements; }

void* OXTHISCALL CChampInterrupteur::pclCreeInterface() {
  // The cast to the base comes before the conversion to void*, which forgets the type. A caller
  // that turns the void* back into CInterfaceChamp* then gets the right address even if the base
  // does not sit at the start of the object.
  return static_cast<CInterfaceChamp*>(new CInterfaceChampInterrupteur(*this));
}

CVueChamp* CChampInterrupteur::pclCreeVue() { return new CVueChampInterrupteur_Win32(this); }

CControleur* CChampInterrupteur::pclCreeControleur(int32_t nGenre) {
  // Kinds other than the control's own companion get null, so callers must be ready for it.
  return nGenre == ox::kCompanionKindOwn ? new CControleurInterrupteur(this) : nullptr;
}

void CChampInterrupteur::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  // The common styles are computed first, since the button kind below has to replace what they
  // leave. BS_TYPEMASK covers a number and not separate flags: BS_GROUPBOX (7) combined with
  // BS_AUTOCHECKBOX (3) would still read as 7, a group box.
  CChampWin32::AjusteStyles(nStyle, nStyleEtendu);
  // The button kind replaces whatever kind the common styles carry: a kind mixed with another (a group box) would
  // let the mouse through.
  nStyle =
      (nStyle & ~DWORD(BS_TYPEMASK)) | DWORD(nGetType() == ox::kRadioButtonType ? BS_AUTORADIOBUTTON : BS_AUTOCHECKBOX);
  // Windows mirrors the client coordinates of such a window: x = 0 is at the right edge and grows
  // to the left.
  if (bEstDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

// Makes an option that already belongs to this control but is not yet in m_options. The caller
// inserts it, and the list then keeps the reference it was created with. The three-state setting
// is copied here because SetTroisEtats only reaches options already in the list.
COptionInterrupteur* CChampInterrupteur::pclCreeOption(int32_t nIndice) {
  auto* pclOption = new COptionInterrupteur(this, nIndice, ox::kOptionActive, ox::kOptionUnchecked);
  pclOption->SetTroisEtats(m_bTroisEtats);
  return pclOption;
}

bool CChampInterrupteur::bAvecTheme() { return bUtiliseThemeSysteme() && bThemeActif(); }

bool CChampInterrupteur::bPeutPrendreFocus() {
  if (!CChampWin32::bPeutPrendreFocus()) return false;
  // A valid current option is enough, whether or not it can be selected. Without one, at least one
  // selectable option is needed, so a control with no option refuses the focus: any_of is false on
  // an empty list.
  if (bOptionValide(m_nCourante)) return true;
  return std::any_of(m_options.begin(), m_options.end(), [](COptionInterrupteur* o) { return o->bSelectionnable(); });
}

// Draws nothing, so a focus rectangle requested for the control as a whole leaves no mark.
void CChampInterrupteur::DessineRectFocus(CContexteDessin& /*contexte*/, int32_t /*nRetrait*/) {}

void CChampInterrupteur::SetEtat(int32_t nEtat) {
  // The base class stores the state first, because bEstActif below has to answer for the new one.
  CChampWin32::SetEtat(nEtat);
  // A control that no longer takes input forgets a press in progress and lets the mouse go.
  if (!bEstActif()) AnnulePression();
}

// ---- Fields with side effects

void CChampInterrupteur::SetTroisEtats(bool b) {
  // Kept in the control as well as in the options, since pclCreeOption reads it for the options
  // made later.
  m_bTroisEtats = b;
  CValeur valeur;
  valeur.SetType1(b ? 1 : 0);
  for (COptionInterrupteur* pclOption : m_options) pclOption->SetProprieteParId(Property::ThreeState, valeur);
}

void CChampInterrupteur::SetCocheOptionEntiere(bool b) {
  // Setting the same value again costs no refresh or layout. On a real change the options update
  // their state before being laid out, so that the layout works with the new mode.
  if (b == m_bCocheOptionEntiere) return;
  m_bCocheOptionEntiere = b;
  for (COptionInterrupteur* pclOption : m_options) pclOption->MetAJourEtat({});
  Repositionne();
}

void CChampInterrupteur::SetRepartitDansLigne(bool b) {
  if (b == m_bRepartit) return;
  m_bRepartit = b;
  Repositionne();
}

void CChampInterrupteur::SetOptionImage(int32_t n) {
  m_nOptionImage = n;
  // Without a window only the number is kept, and no image is loaded.
  if (hGetHwnd()) ChargeImageCoche();
}

void CChampInterrupteur::SetLignesImageCoche(int32_t n) {
  // The row count never drops below 1: 0 or -3 both become 1, so code that divides the image
  // height by it has a usable divisor.
  m_nLignesImage = std::max(1, n);
  if (hGetHwnd()) ChargeImageCoche();
}

// The options read the setting from the style element for their state animation, and it is saved with the element.
void CChampInterrupteur::SetAnimationOptions(int32_t n) {
  if (CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur()) pclStyle->SetNombre(n);
}

int32_t CChampInterrupteur::nGetAnimationOptions() const {
  const CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  // Without a style element the answer is 1, so a caller cannot tell that case from a stored 1.
  return pclStyle ? pclStyle->nNombre : 1;
}

void CChampInterrupteur::SetHauteurUnique(bool b) {
  if (b == m_bHauteurUnique) return;
  m_bHauteurUnique = b;
  if (hGetHwnd()) PositionneOptions(true, false);
}

void CChampInterrupteur::SetBulleControle(const wchar_t* pszTexte) {
  // The control keeps its own copy, which is what the Tooltip property reads back. The calls below
  // are given that copy rather than the caller's pointer.
  m_sBulleControle.Affecte(pszTexte);
  SetBulle(m_sBulleControle.pszOuVide(), 1);
  if (bMiseAJourRetenue()) SetTexteBulle(m_sBulleControle.pszOuVide());
}

// ---- Columns

void CChampInterrupteur::SetNbColonnes(int32_t n) {
  // While updates are held the number is stored uncapped, because the options may come after it.
  // With 3 options, a held 5 is kept as 5 and nGetNbColonnes answers 3, then 5 once there are five
  // options. Outside that state the same 5 is stored as 3, and options added later do not bring it
  // back.
  m_nColonnes = bMiseAJourRetenue() ? n : std::min(nGetNbOptions(), n);
  if (m_nColonnes < 1) m_nColonnes = 1;
}

int32_t CChampInterrupteur::nGetNbColonnes() const { return std::max(1, std::min(m_nColonnes, nGetNbOptions())); }

// ---- Options

void CChampInterrupteur::Renumerote(int32_t nDepuis) {
  // Restores the rule that m_options[i] carries the index i, needed after each change of position.
  // Entries before nDepuis are left alone, and a negative start counts as 0.
  for (int32_t i = std::max(nDepuis, 0); i < nGetNbOptions(); ++i) m_options[size_t(i)]->SetIndice(i);
}

void CChampInterrupteur::ApresModificationOptions() {
  // Indexes at or past the end no longer name an option; the radio button's selection becomes none.
  if (m_nCourante >= nGetNbOptions()) m_nCourante = nGetStyleCoche() == 0 ? ox::kNoSelection : ox::kNoOption;
  // Only indexes past the end are corrected here. Shifting those that are still in range but now
  // name a neighbour is the work of InsereOption and bSupprimeOption, done before this call.
  if (m_nSurvolee >= nGetNbOptions()) m_nSurvolee = ox::kNoOption;
  if (m_nOptionMenu >= nGetNbOptions()) m_nOptionMenu = ox::kNoOption;
}

void CChampInterrupteur::Repositionne() {
  // Changes made before the window exists thus cost no layout, and callers need not test for the
  // window themselves.
  if (!hGetHwnd()) return;
  PositionneOptions(true, false);
}

// Replaces the options rather than resizing the list: even with an unchanged count, captions and
// states start afresh. No layout is requested here.
void CChampInterrupteur::SetNbOptions(int32_t n) {
  LibereOptions();
  // Has to come before reserve: a negative count converted to size_t would be a huge number and
  // make reserve throw.
  n = std::max(n, 0);
  m_options.reserve(size_t(n));
  for (int32_t i = 0; i < n; ++i) m_options.push_back(pclCreeOption(i));
  ApresModificationOptions();
}

namespace {
// A null text leaves the option's own value alone, whereas an empty string is passed on and
// replaces it.
void AppliqueTextes(COptionInterrupteur& option, const wchar_t* pszLibelle, const wchar_t* pszSecondaire,
                    const wchar_t* pszImage) {
  if (pszLibelle) option.SetLibelle(pszLibelle);
  if (pszSecondaire) option.SetBulle(pszSecondaire);
  if (pszImage) option.SetNomImage(pszImage);
}
}  // namespace

void CChampInterrupteur::AjouteOption(const wchar_t* pszLibelle, const wchar_t* pszSecondaire,
                                      const wchar_t* pszImage) {
  // The count before the insertion is the index of the new last option, so no renumbering is
  // needed.
  COptionInterrupteur* pclOption = pclCreeOption(nGetNbOptions());
  AppliqueTextes(*pclOption, pszLibelle, pszSecondaire, pszImage);
  m_options.push_back(pclOption);
  Repositionne();
}

void CChampInterrupteur::InsereOption(int32_t nIndice, bool bRafraichit, const wchar_t* pszLibelle,
                                      const wchar_t* pszSecondaire, const wchar_t* pszImage) {
  // Any position is accepted: -5 inserts at the front, and a number past the end appends.
  nIndice = std::clamp(nIndice, 0, nGetNbOptions());
  COptionInterrupteur* pclOption = pclCreeOption(nIndice);
  AppliqueTextes(*pclOption, pszLibelle, pszSecondaire, pszImage);
  m_options.insert(m_options.begin() + nIndice, pclOption);
  // The new option was created with its index, so only those after it have moved. Inserting at 1
  // renumbers from 2, and a current option 2 becomes 3 while a current option 0 stays.
  Renumerote(nIndice + 1);
  // The current, hot and menu options stay on the options they designate, which the insertion moved up.
  for (int32_t* pn : {&m_nCourante, &m_nSurvolee, &m_nOptionMenu})
    if (*pn >= nIndice) ++*pn;
  // A caller that inserts several options can pass false and ask for the layout once at the end.
  if (!bRafraichit) return;
  Repositionne();
}

bool CChampInterrupteur::bSupprimeOption(int32_t nIndice, bool bRafraichit) {
  // A control placed in a window keeps at least one option, except while updates are held. The
  // refusal is told by the false result, as for an invalid index.
  const int32_t nMinimum = pclGetChampFenetreMere() && !bMiseAJourRetenue() ? 1 : 0;
  if (nGetNbOptions() <= nMinimum || !bOptionValide(nIndice)) return false;
  COptionInterrupteur* pclOption = m_options[size_t(nIndice)];
  if (bRafraichit) {
    pclOption->SetVisibleDrapeau(false);
    if (pclOption->nGetEtat() == ox::kOptionHidden) pclOption->SetEtatBrut(ox::kOptionActive);
    // Runs while the option is still in the list, so every index still names the option it did
    // before the call.
    VerifieSelection();
  }
  // Taken out of the list before its reference is given back, since that release may destroy it.
  // The owner is detached for callers that still hold the option.
  m_options.erase(m_options.begin() + nIndice);
  pclOption->DetacheProprietaire();
  pclOption->nLibereReference();
  // The current and hot options follow the options that moved down; the deleted one is no longer there.
  for (int32_t* pn : {&m_nCourante, &m_nSurvolee, &m_nOptionMenu}) {
    // Deleting option 1 turns a current option 3 into 2, leaves 0 alone, and turns a hot option 1
    // into kNoOption.
    if (*pn == nIndice)
      *pn = ox::kNoOption;
    else if (*pn > nIndice)
      --*pn;
  }
  ApresModificationOptions();
  if (bRafraichit) {
    Renumerote(nIndice);
    Repositionne();
  } else {
    Renumerote(nIndice);
  }
  return true;
}

void CChampInterrupteur::DeplaceOption(int32_t a, int32_t b) {
  // Both indexes must name existing options, otherwise nothing changes.
  if (a < 0 || a == b || !bOptionValide(a) || !bOptionValide(b)) return;
  // The two options trade places and those between them stay: with a = 0 and b = 2, A B C D
  // becomes C B A D.
  std::swap(m_options[size_t(a)], m_options[size_t(b)]);
  Renumerote(0);
}

void CChampInterrupteur::AjouteObjetOption(COptionInterrupteur* pclOption) {
  if (!pclOption) return;
  InsereObjetOption(nGetNbOptions(), pclOption);
}

void CChampInterrupteur::InsereObjetOption(int32_t nIndice, COptionInterrupteur* pclOption) {
  if (!pclOption) return;
  // An option belongs to one control: one that another control holds stays there.
  if (pclOption->pclGetProprietaire() && pclOption->pclGetProprietaire() != this) return;
  // An option already in the list is ignored: twice in it, it would have two positions for one
  // index and be released twice.
  if (std::find(m_options.begin(), m_options.end(), pclOption) != m_options.end()) return;
  nIndice = std::clamp(nIndice, 0, nGetNbOptions());
  // The list takes a reference of its own, and the caller keeps and later releases the one it had.
  // This matches the release made by LibereOptions and bSupprimeOption.
  pclOption->AjouteReference();
  pclOption->SetProprietaire(this);
  m_options.insert(m_options.begin() + nIndice, pclOption);
  Renumerote(nIndice);
  Repositionne();
}

void CChampInterrupteur::SetLibelleOption(int32_t nIndice, const wchar_t* pszLibelle) {
  // An index that names no option is ignored without an error.
  if (COptionInterrupteur* pclOption = pclGetOption(nIndice)) {
    pclOption->SetLibelle(pszLibelle);
    Repositionne();
  }
}

void CChampInterrupteur::SetEtatOption(int32_t nIndice, int32_t nEtat) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  // The order matters: the raw state is stored, the option refreshes what depends on it, and only
  // then is the selection checked against the new state. The repaint comes last, to show the
  // outcome of all three.
  pclOption->SetEtatBrut(nEtat);
  pclOption->MetAJourEtat({});
  VerifieSelection();
  if (hGetHwnd()) InvalideTout(0, ox::kRedrawOptionWhole);
}

void CChampInterrupteur::SetValeurOption(int32_t nIndice, int32_t nValeur) { SetEtatCoche(nIndice, nValeur); }

// Numbers start at 1 here, unlike the indexes used elsewhere: with 3 options, 1 gives
// m_options[0], while 0 and 4 are refused. The error is filled only if the caller supplies one;
// null tells of the failure in both cases.
CObjet* CChampInterrupteur::pclGetElement(int32_t nNumero, CXError* pclErreur) {
  if (nNumero < 1 || nNumero > nGetNbOptions()) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorElementNumberOutOfRange, nNumero,
                         CObjet::pszGetNom(), nGetNbOptions());
    return nullptr;
  }
  COptionInterrupteur* pclOption = m_options[size_t(nNumero - 1)];
  // The reference is for the caller, who must release it; the list keeps its own.
  pclOption->AjouteReference();
  return pclOption;
}

// The throwing form of pclGetElement: it never returns null, and the caller still has a reference
// to release.
CObjet* CChampInterrupteur::pclGetElementIndice(int32_t nNumero) {
  CXError erreur;
  CObjet* pclOption = pclGetElement(nNumero, &erreur);
  if (!pclOption) throw erreur;
  return pclOption;
}

// Gives the tab-separated pieces to the options in order. With three options, "A", tab, tab, "C"
// sets the first and third captions and keeps the second. Pieces beyond the last option are
// dropped, and options beyond the last piece are untouched.
void CChampInterrupteur::SetLibellesOptions(const wchar_t* pszTexte) {
  if (!pszTexte) return;
  int32_t k = 0;
  const wchar_t* pszPiece = pszTexte;
  while (k < nGetNbOptions()) {
    const wchar_t* pszFin = wcschr(pszPiece, kTabulation);
    const size_t nLongueur = pszFin ? size_t(pszFin - pszPiece) : wcslen(pszPiece);
    // An empty piece leaves its option's caption as it is; so does an empty text after the last tab.
    if (nLongueur > 0) {
      CChaine sPiece;
      // The piece is copied because it ends at a tab inside the caller's text, while
      // SetLibelleOption needs a terminated string.
      sPiece.AffecteN(pszPiece, int32_t(nLongueur));
      SetLibelleOption(k, sPiece.psz());
    }
    ++k;
    if (!pszFin) break;
    pszPiece = pszFin + 1;
  }
}

// Splits one text into the options' captions, before the first line feed, and the control's
// caption, after it. "A", tab, "B", CR, LF, "Title" gives the options A and B and the caption
// "Title". With bTabulationsSeules the whole text goes to the options and the caption is not
// touched.
void CChampInterrupteur::SetLibellesDepuisTexte(const wchar_t* pszTexte, bool bTabulationsSeules) {
  if (!pszTexte) pszTexte = L"";
  if (bTabulationsSeules) {
    SetLibellesOptions(pszTexte);
    return;
  }
  const bool bSepare = wcschr(pszTexte, kRetourChariot) || wcschr(pszTexte, kSautLigne) ||
                       wcschr(pszTexte, kTabulation) || wcschr(pszTexte, kSeparateur4);
  if (!bSepare) {
    // A text without separators is the control's caption alone, and the options keep theirs.
    Description().sTexteAffiche.Affecte(pszTexte);
    return;
  }
  const wchar_t* pszCoupure = wcschr(pszTexte, kSautLigne);
  if (!pszCoupure) pszCoupure = wcschr(pszTexte, kSeparateur4);
  CChaine sOptions;
  if (pszCoupure) {
    // Everything after the first cut belongs to the caption, further line feeds included: "A", LF,
    // "B", LF, "C" gives the caption "B", LF, "C".
    Description().sTexteAffiche.Affecte(pszCoupure + 1);
    sOptions.AffecteN(pszTexte, int32_t(pszCoupure - pszTexte));
    // A carriage return before the line feed belongs to the line end.
    if (sOptions.nLongueur() > 0 && sOptions.psz()[sOptions.nLongueur() - 1] == kRetourChariot)
      sOptions.AffecteN(pszTexte, sOptions.nLongueur() - 1);
  } else {
    // Only tabs or carriage returns were found: the whole text is for the options and the
    // control's caption stays.
    sOptions.Affecte(pszTexte);
  }
  SetLibellesOptions(sOptions.pszOuVide());
}

// ---- Properties

CPolice* CChampInterrupteur::pclGetPolice() {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  // Points into the style element, so it is valid only as long as that element and must not be
  // freed.
  return pclStyle ? &pclStyle->style1.police() : nullptr;
}

void CChampInterrupteur::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (!pclStyle) return;
  pclStyle->style1.SetPolice(police);
  // kKeepColour is a marker and not a colour: storing it would lose the present one.
  if (nCouleur != ox::kKeepColour) pclStyle->style1.SetCouleur(nCouleur);
  Repositionne();
}

const ox::PropertyTable& CChampInterrupteur::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // Built once, at the first call, and shared by all check boxes, so the accessors receive the
  // control as a parameter instead of capturing one. It extends the base class's table. The first
  // two functions are the layout and the repaint of this control, which replace the whole-window
  // treatment with one that works on the options.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampInterrupteur>(
      CChampWin32::ProprietesClasse(), [](CChampInterrupteur& interrupteur) { interrupteur.Repositionne(); },
      [](CChampInterrupteur& interrupteur) { interrupteur.InvalideTout(0, ox::kRedrawOptionWhole); },
      {
          // The value goes to the options, each of which repaints itself.
          {Property::Value, nullptr,
           [](CChampInterrupteur& interrupteur, CValeur& valeur) { interrupteur.SetValeur(valeur); }},
          {Property::Tooltip,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             interrupteur.SetTexteDansValeur(resultat, interrupteur.m_sBulleControle.pszOuVide());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             CValeur porteur;
             interrupteur.SetBulleControle(pszValeurEnChaine(valeur, porteur));
           }},
          // The caption, or the options' captions when the text is cut into lines or tabs; the options lay
          // themselves out again as they take theirs.
          {Property::Caption,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             interrupteur.SetTexteDansValeur(resultat, interrupteur.Description().sTexteAffiche.pszOuVide());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             CValeur porteur;
             interrupteur.SetLibellesDepuisTexte(pszValeurEnChaine(valeur, porteur), false);
           }},
          {Property::HorizontalAlignment,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             resultat.SetEntier(interrupteur.pclGetStyleInterrupteur()->style1.nGetAlignementH());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             // Each of the two alignment properties passes kAlignementInchange for the other axis,
             // so setting one does not reset the other.
             interrupteur.pclGetStyleInterrupteur()->style1.SetAlignement(ox::kAlignementInchange,
                                                                          uint32_t(nValeurEntier(valeur)));
           },
           PropertyEffect::Layout},
          // Rich text of kind 2 keeps its own vertical alignment.
          {Property::VerticalAlignment,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             resultat.SetEntier(interrupteur.pclGetStyleInterrupteur()->style1.nGetAlignementV());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             CElementStyleInterrupteur* pclStyle = interrupteur.pclGetStyleInterrupteur();
             if (pclStyle->style1.nGetRTF() == 2) return PropertyChange::Unchanged;
             pclStyle->style1.SetAlignement(uint32_t(nValeurEntier(valeur)), ox::kAlignementInchange);
             return PropertyChange::Changed;
           },
           PropertyEffect::Layout},
          // The glyph image; loading it lays the options out around it.
          {Property::Image,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             interrupteur.SetTexteDansValeur(resultat, interrupteur.pclGetStyleInterrupteur()->sImage.pszOuVide());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             CValeur porteur;
             // The name is stored in the style even without a window; only the loading depends on
             // one.
             interrupteur.pclGetStyleInterrupteur()->sImage.Affecte(pszValeurEnChaine(valeur, porteur));
             if (interrupteur.hGetHwnd()) interrupteur.ChargeImageCoche();
           }},
          // The drawings of the whole-option image, or the rows of the glyph image (loaded again), which wait
          // while the window that the control belongs to has none of its own.
          {Property::ImageStateCount,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             // What is counted depends on m_bCocheOptionEntiere, here as in the setter, so a value
             // written in one mode is not what the other mode reads.
             CElementStyleInterrupteur* pclStyle = interrupteur.pclGetStyleInterrupteur();
             resultat.SetEntier(interrupteur.m_bCocheOptionEntiere ? pclStyle->image.nDessinsX
                                                                   : interrupteur.m_nLignesImage);
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             const int32_t n = std::max(1, nValeurEntier(valeur));
             CElementStyleInterrupteur* pclStyle = interrupteur.pclGetStyleInterrupteur();
             if (interrupteur.m_bCocheOptionEntiere) {
               // Only the horizontal count changes; the vertical one is passed back as it was.
               pclStyle->image.SetNombreDessins(n, pclStyle->image.nDessinsY);
               return;
             }
             if (interrupteur.bMiseAJourRetenue() && interrupteur.pclGetChampFenetreMere()) return;
             interrupteur.SetLignesImageCoche(n);
           }},
          {Property::ThreeState,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             resultat.SetType1(interrupteur.m_bTroisEtats ? 1 : 0);
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             interrupteur.SetTroisEtats(bValeurBooleen(valeur) != 0);
           }},
          // The number of columns, from 1 to one fewer than the options; another number changes nothing.
          {Property::ColumnCount,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             // While updates are held, the stored number is returned without the cap on the
             // options, to match what SetNbColonnes stores in that state.
             resultat.SetEntier(interrupteur.bMiseAJourRetenue() ? std::max(1, interrupteur.m_nColonnes)
                                                                 : interrupteur.nGetNbColonnes());
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             // With 4 options, 1 to 3 are accepted, while 0 and 4 return Unchanged and leave the
             // stored number alone.
             if (n < 1 || n >= interrupteur.nGetNbOptions()) return PropertyChange::Unchanged;
             interrupteur.SetNbColonnes(n);
             return PropertyChange::Changed;
           },
           PropertyEffect::Layout},
          {Property::NullValue,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) { resultat.SetType1(interrupteur.m_bNull ? 1 : 0); },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             interrupteur.m_bNull = bValeurBooleen(valeur) != 0;
           }},
          {Property::ZeroIsEmpty,
           [](CChampInterrupteur& interrupteur, CValeur& resultat) {
             resultat.SetType1(interrupteur.m_bCelluleDecochee ? 1 : 0);
           },
           [](CChampInterrupteur& interrupteur, CValeur& valeur) {
             interrupteur.m_bCelluleDecochee = bValeurBooleen(valeur) != 0;
           }},
      });
  return table;
}
