/*
 * Exposes menu options and menus to callers through interface objects whose methods convert their
 * arguments and forward to the wrapped COptionMenu or CMenu. The operations common to both are
 * written once in a macro and expanded in each class, where Option() decides which object they
 * reach. Options and menus are saved and loaded as byte records that pass through a memory stream.
 * The objects themselves are made by pclCreeInterface, and pclOptionDeFacade finds the option
 * again when a caller hands one back.
 */
#include "windows/menu/menu_interface.h"

#include <string.h>

#include <ox220obj/byte_buffer.h>

#include "bridge/values/value.h"
#include "core/containers/growable_array.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/menu_option_element.h"
#include "draw/frames/frame_style.h"
#include "windows/menu/menu.h"

namespace {
// Writes a record into the caller's buffer: the buffer is sized to the record and receives its bytes.
template <class Ecriture>
uint32_t nEcritDans(ITampon* pTampon, Ecriture ecrit) {
  // Without a buffer nothing is written and the result is 0, so the writer isn't even called.
  if (!pTampon) return 0;
  CFluxMemoire flux;
  ecrit(flux);
  // Rewinding gives the record's size and puts the stream back at its start, which the read below
  // needs.
  const uint32_t nTaille = flux.nRembobine();
  CTampon copie;
  copie.Alloue(nTaille);
  flux.nLit(copie.pOctets(), nTaille);
  // The caller's buffer is sized even for an empty record, so it doesn't keep the length of an
  // earlier one. The bytes are copied only when there are some and the buffer has memory for them.
  pTampon->Alloue(nTaille);
  if (nTaille && pTampon->pDonnees) memcpy(pTampon->pDonnees, copie.pOctets(), nTaille);
  return nTaille;
}

// Reads a record from the caller's bytes.
template <class Lecture>
void LitDepuis(const ITampon* pTampon, Lecture lit) {
  // A null or empty buffer leaves the option or menu as it was, because the reader is never
  // called.
  if (!pTampon || !pTampon->pDonnees || pTampon->nTaille == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pTampon->pDonnees, pTampon->nTaille);
  // Writing leaves the position after the last byte; without this step the reader would start at
  // the end of the record.
  flux.Positionne(0, ox::kSeekFromStart);
  lit(flux);
}

// A null option gives a null interface, so lookups can pass their result straight in. The untyped
// pointer is first cast to IReferenceChamp, the type pclCreeInterface stored it as; going directly
// to the derived interface could give a wrong address.
IInterfaceOptionMenu* pclFacadeOption(COptionMenu* pclOption) {
  if (!pclOption) return nullptr;
  // The interface object is made on the first request, with a reference for the caller.
  return static_cast<IInterfaceOptionMenu*>(static_cast<IReferenceChamp*>(pclOption->pclGetInterface()));
}
}  // namespace

// The way back from an interface to its option. The type is checked before the cast, so an
// interface that wraps some other kind of object gives null instead of being treated as an option.
COptionMenu* pclOptionDeFacade(IInterfaceOptionMenu* pclFacade) {
  if (!pclFacade) return nullptr;
  CObjet* pclObjet = pclFacade->pclGetElement();
  return pclObjet && pclObjet->nGetType() == ox::kTypeMenu ? static_cast<COptionMenu*>(pclObjet) : nullptr;
}

// The operations that an option and a menu share, for both interface classes.
#define OX_MENU_SHARED_BODIES_(Classe)                                                                   \
  void OXSTDCALL Classe::SetIdentifiant(uint32_t nIdentifiant) { Option().SetIdOption(nIdentifiant); }   \
  uint32_t OXSTDCALL Classe::nGetIdentifiant() { return Option().nGetIdOption(); }                       \
  void OXSTDCALL Classe::SetTexte(const wchar_t* pszTexte) { Option().SetLibelle(pszTexte); }            \
  const wchar_t* OXSTDCALL Classe::pszGetTexte() { return Option().pszGetTexte(); }                      \
  void OXSTDCALL Classe::SetSeparateur(OXBOOL bSeparateur) { Option().SetSeparateur(bSeparateur != 0); } \
  OXBOOL OXSTDCALL Classe::bGetSeparateur() { return Option().bSeparateur() ? 1 : 0; }                   \
  void OXSTDCALL Classe::SetCoche(OXBOOL bCoche) { Option().SetCocheStockee(bCoche != 0); }              \
  OXBOOL OXSTDCALL Classe::bGetCoche() { return Option().bCoche() ? 1 : 0; }                             \
  void OXSTDCALL Classe::SetTouche(uint32_t nTouche) { Option().SetRaccourci(nTouche); }                 \
  int32_t OXSTDCALL Classe::nPartage1() { return 0; }                                                    \
  uint32_t OXSTDCALL Classe::nEcritOption(ITampon* pTampon) {                                            \
    return nEcritDans(pTampon, [this](CFluxMemoire& flux) { Option().SauvePartieOption(flux); });        \
  }                                                                                                      \
  void OXSTDCALL Classe::LitOption(const ITampon* pTampon) {                                             \
    LitDepuis(pTampon, [this](CFluxMemoire& flux) { Option().ChargePartieOption(flux); });               \
  }                                                                                                      \
  OXBOOL OXSTDCALL Classe::bEstSousMenu() { return Option().bEstMenu() ? 1 : 0; }                        \
  void OXSTDCALL Classe::Mesure(HDC hdc, int32_t* pnLargeur, int32_t* pnHauteur) {                       \
    int32_t w = 0, h = 0;                                                                                \
    Option().Mesure(hdc, w, h, false);                                                                   \
    if (pnLargeur) *pnLargeur = w;                                                                       \
    if (pnHauteur) *pnHauteur = h;                                                                       \
  }                                                                                                      \
  void OXSTDCALL Classe::Dessine(HDC hdc, const RECT* pRect, OXBOOL bSelection) {                        \
    if (pRect) Option().Dessine(hdc, *pRect, bSelection != 0);                                           \
  }                                                                                                      \
  void* OXSTDCALL Classe::pclGetStyle() { return Option().Style().pclGetInterface(); }                   \
  void OXSTDCALL Classe::CopieStyle(IInterfaceOptionMenu* pclSource) {                                   \
    if (COptionMenu* pclAutre = pclOptionDeFacade(pclSource)) Option().Style().Copie(pclAutre->Style()); \
  }                                                                                                      \
  int32_t OXSTDCALL Classe::nPartage2() { return 0; }                                                    \
  void OXSTDCALL Classe::GetCouleurFond(int32_t nEtat, CValeur* pValeur) {                               \
    if (pValeur) pValeur->SetEntier(int32_t(Option().GetCouleurFond(nEtat)));                            \
  }                                                                                                      \
  void OXSTDCALL Classe::GetCouleurTexte(int32_t nEtat, CValeur* pValeur) {                              \
    if (pValeur) pValeur->SetEntier(int32_t(Option().GetCouleurTexte(nEtat)));                           \
  }                                                                                                      \
  void OXSTDCALL Classe::SetPageCodeOption(int32_t nPageCode) { Option().SetPageCode(nPageCode); }       \
  int32_t OXSTDCALL Classe::nPartage3() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage4() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage5() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage6() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage7() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage8() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage9() { return 0; }                                                    \
  int32_t OXSTDCALL Classe::nPartage10() { return 0; }                                                   \
  int32_t OXSTDCALL Classe::nPartage11() { return 0; }                                                   \
  int32_t OXSTDCALL Classe::nPartage12() { return 0; }                                                   \
  int32_t OXSTDCALL Classe::nPartage13() { return 0; }                                                   \
  int32_t OXSTDCALL Classe::nPartage14() { return 0; }                                                   \
  int32_t OXSTDCALL Classe::nPartage15() { return 0; }

// ---- The option

CInterfaceOptionMenu::CInterfaceOptionMenu(COptionMenu& option) : CReferenceObjet(option) {}

// The cast needs no check because the constructor accepts nothing but a COptionMenu.
COptionMenu& CInterfaceOptionMenu::Option() const { return static_cast<COptionMenu&>(Objet()); }

// Each shared body goes through Option(), the one thing the macro needs from the class. Null
// arguments are tolerated where the bodies test for them: Mesure skips a missing output, Dessine
// does nothing without a rectangle, the colour getters do nothing without a value, and CopieStyle
// ignores a source that isn't an option. The nPartage methods answer 0 and change nothing.
OX_MENU_SHARED_BODIES_(CInterfaceOptionMenu)

void OXSTDCALL CInterfaceOptionMenu::DetruitInterface(uint32_t nDrapeaux) {
  // Only the lowest bit counts: flags 1 or 3 delete the interface object, 0 or 2 leave it in
  // place.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- The menu

CInterfaceMenu::CInterfaceMenu(CMenu& menu) : CReferenceObjet(menu) {}

// As with the option, the constructor guarantees the type, here a CMenu.
CMenu& CInterfaceMenu::Menu() const { return static_cast<CMenu&>(Objet()); }

// A menu is itself an option, so the shared operations act on the menu's own entry: SetTexte
// changes its label, not those of the options inside it.
COptionMenu& CInterfaceMenu::Option() const { return Menu(); }

// The same bodies as for the option, so an operation added to the macro has to be declared in both
// classes.
OX_MENU_SHARED_BODIES_(CInterfaceMenu)

OXBOOL OXSTDCALL CInterfaceMenu::bCreeMenuNatif() { return Menu().bCreeMenuNatifSimple() ? 1 : 0; }
int32_t OXSTDCALL CInterfaceMenu::nPartageMenu() { return 0; }
HMENU OXSTDCALL CInterfaceMenu::hGetMenuNatif() { return Menu().hGetMenuNatif(); }
OXBOOL OXSTDCALL CInterfaceMenu::bEstVide() { return Menu().nGetNbOptions() == 0 ? 1 : 0; }

void OXSTDCALL CInterfaceMenu::InsereOption(IInterfaceOptionMenu* pclFacade, int32_t nPosition) {
  COptionMenu* pclOption = pclOptionDeFacade(pclFacade);
  // An interface that leads to no option is ignored silently. So is the menu itself: as its own
  // parent it would make a walk up the parent menus, like the one in bDansMenuContextuel, go round
  // without end.
  if (!pclOption || pclOption == &Menu()) return;
  // The parent is set before the insertion, so the option already knows its menu while
  // InsereOption runs.
  pclOption->SetParentMenu(&Menu());
  Menu().InsereOption(pclOption, nPosition);
}

void OXSTDCALL CInterfaceMenu::AjouteOption(const wchar_t* pszTexte, uint32_t nIdentifiant, OXBOOL bSousMenu,
                                            int32_t nPosition) {
  // A null text becomes an empty label, so AjouteApres receives a valid string in either case.
  Menu().AjouteApres(pszTexte ? pszTexte : L"", nIdentifiant, bSousMenu != 0, nPosition);
}

void OXSTDCALL CInterfaceMenu::SupprimeOption(int32_t nPosition) { Menu().SupprimeOption(nPosition); }

IInterfaceMenu* OXSTDCALL CInterfaceMenu::pclGetSousMenu(int32_t nPosition) {
  COptionMenu* pclOption = Menu().pclGetOption(nPosition);
  // A plain option has an interface object of the other class, so casting it to IInterfaceMenu
  // would be wrong; it gives null, as does a position without an option.
  if (!pclOption || !pclOption->bEstMenu()) return nullptr;
  return static_cast<IInterfaceMenu*>(static_cast<IReferenceChamp*>(pclOption->pclGetInterface()));
}

// Submenus are returned here too, seen as options. The caller receives a reference, or null when
// the position holds nothing.
IInterfaceOptionMenu* OXSTDCALL CInterfaceMenu::pclGetOption(int32_t nPosition) {
  return pclFacadeOption(Menu().pclGetOption(nPosition));
}

// Writes the menu through its own Sauve, where nEcritOption writes just the option part. The
// result is the record's size in bytes.
uint32_t OXSTDCALL CInterfaceMenu::nEcritMenu(ITampon* pTampon) {
  return nEcritDans(pTampon, [this](CFluxMemoire& flux) { Menu().Sauve(flux); });
}

// Expects a record in the form that nEcritMenu produces, since Charge reads what Sauve wrote.
void OXSTDCALL CInterfaceMenu::LitMenu(const ITampon* pTampon) {
  LitDepuis(pTampon, [this](CFluxMemoire& flux) { Menu().Charge(flux); });
}

int32_t OXSTDCALL CInterfaceMenu::nGetNbOptions() { return Menu().nGetNbOptions(); }

// An identifier that isn't found gives null, which pclFacadeOption passes on without making an
// interface object.
IInterfaceOptionMenu* OXSTDCALL CInterfaceMenu::pclChercheIdentifiant(uint32_t nIdentifiant) {
  return pclFacadeOption(Menu().pclChercheId(nIdentifiant));
}

int32_t OXSTDCALL CInterfaceMenu::nVide1() { return 0; }
const wchar_t* OXSTDCALL CInterfaceMenu::pszGetImageSelection() { return Menu().pszGetNomImageSelection(); }
void OXSTDCALL CInterfaceMenu::SetImageSelection(const wchar_t* pszNom) { Menu().SetNomImageSelection(pszNom); }
void* OXSTDCALL CInterfaceMenu::pclGetCadreSelection() { return Menu().CadreSelection().pclGetInterface(); }
int32_t OXSTDCALL CInterfaceMenu::nGetMarque() { return Menu().nGetMarque(); }
void OXSTDCALL CInterfaceMenu::SetMarque(int32_t nMarque) { Menu().SetMarque(nMarque); }

// Follows the same rule as the option's: the interface object is deleted only when the lowest flag
// bit is set.
void OXSTDCALL CInterfaceMenu::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// The conversion to IReferenceChamp must come before the pointer loses its type, because the code
// that fetches the interface casts it back from exactly that type.
void* OXTHISCALL COptionMenu::pclCreeInterface() {
  return static_cast<IReferenceChamp*>(new CInterfaceOptionMenu(*this));
}

// A menu gets a CInterfaceMenu instead of the option's class, and pclGetSousMenu relies on this
// when it casts a submenu's interface to IInterfaceMenu.
void* OXTHISCALL CMenu::pclCreeInterface() { return static_cast<IReferenceChamp*>(new CInterfaceMenu(*this)); }
