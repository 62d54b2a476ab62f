/*
 * Keeps one menu entry in step with its native item, its style, its picture and its record. A
 * setter changes fields, then Rafraichit or MetAJourNatif has the parent drop its measured sizes
 * and replaces the native item by position. State, stored visibility and current visibility are
 * separate fields, and the access level restricts what the first and the last may become. An entry
 * may have a source, to which visibility, check mark and colours are passed on. Copying an entry
 * and turning it into a sub-menu both go through the record: it is written to a memory stream,
 * rewound, and loaded into the other object.
 */
#include "windows/menu/menu_option.h"

#include <wchar.h>
#include <wctype.h>

#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/procedure_call.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_table.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/menu_option_element.h"
#include "draw/styles/versioned_record.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"

namespace {
// The name of the window's automatic help menu, whose options the window shows as copies.
constexpr wchar_t kNomMenuAideAutomatique[] = L"MENU_OmbrixHelp";
// Versions of the option's record that add a field.
constexpr uint32_t kVersionVisibiliteStockee = 702;
constexpr uint32_t kVersionAlias = 703;
// In records 704 to 706 the loader opens this block but reads no word from it.
constexpr uint32_t kVersionExtension = 704;
// From this version the texts of an old 8-bit record are in code page 1252, before in the option's own.
constexpr uint32_t kVersionTextes1252 = 705;
// Tested by equality, not as a minimum: a 706 record alone has a word directly after the alias.
// From 707 the words are read inside the extension block.
constexpr uint32_t kVersionMotApresAlias = 706;
constexpr uint32_t kVersionPremierMotExtension = 707;
constexpr uint32_t kVersionSecondMotExtension = 708;
// The words of the extension block that the writer leaves.
constexpr uint32_t kExtensionMot1 = 0;
// ChargeOption reads both words past and keeps neither.
constexpr uint32_t kExtensionMot2 = 0xFFFFFFFF;
// The options of the automatic menus whose background colour a copied style does not change.
constexpr uint16_t kIdCouleurGardeeMin = 29800;
constexpr uint16_t kIdCouleurGardeeMax = 29809;
// The state text styles: 1 normal in a bar, 3 normal in a popup.
constexpr int32_t kEtatNormalBarre = 1;
constexpr int32_t kEtatNormalPopup = 3;
// The escape sequence that makes an image name a marked-up text.
constexpr wchar_t kTexteBalise[] =
    L"\x1B"
    L"B";
// Key codes of the numeric keypad's digits, and of the digits.
constexpr uint32_t kPaveZero = 0x60;
constexpr uint32_t kPaveNeuf = 0x69;
constexpr uint32_t kChiffreZero = 0x30;
// A strip of five states is five times as wide as it is high.
constexpr int32_t kEtatsBande = 5;
// The colour reference of "default or none" as the getters of properties 20 and 21 answer it.
constexpr int32_t kCouleurAucune = -1;
// The events of an option, for the virtual machine's event test and event table.
constexpr int32_t kEvenementsOption[] = {ox::kEventMenuOption, ox::kEndOfIdentifierList};
// The separator between a parent's full name and an option's.
constexpr wchar_t kSeparateurNom[] = L".";

// The menu's own default colour counts as the default too.
bool bCouleurMenuParDefaut(uint32_t nCouleur) {
  return nCouleur == ox::kCouleurDefautMenu || bCouleurParDefaut(nCouleur);
}

// The upper-case form of a mnemonic character; à, ç, è and é stand for the digits of their keys.
wchar_t cMnemoniqueMajuscule(wchar_t c) {
  // Without this mapping these letters would fall outside the 0 to 9 and A to Z that
  // bRaccourciCorrespond accepts, and an option marked "&é" could not be reached by the key of the
  // digit 2.
  switch (c) {
    case L'\u00E0':
      return L'0';
    case L'\u00E7':
      return L'9';
    case L'\u00E8':
      return L'7';
    case L'\u00E9':
      return L'2';
    default:
      return wchar_t(towupper(c));
  }
}

// Folds a keypad digit onto the same digit of the main row, so that a shortcut answers to both
// keys. The letter bit is set aside for the test and put back: 0x40000065 gives 0x65, then 0x35,
// and comes out as 0x40000035. A code with another high bit set fails the range test and is
// returned unchanged.
uint32_t nNormaliseChiffre(uint32_t nCode) {
  const uint32_t nBas = nCode & ~ox::kBitLettreRaccourci;
  if (nBas >= kPaveZero && nBas <= kPaveNeuf)
    return (nCode & ox::kBitLettreRaccourci) | (nBas - kPaveZero + kChiffreZero);
  return nCode;
}
}  // namespace

// Stores the parent without joining it: the caller inserts the option into the menu, as
// pclCreeSousMenu does. The reference of the new style element belongs to the option until the
// destructor releases it.
COptionMenu::COptionMenu(CMenu* pclParent, const wchar_t* pszTexte, CObjet* pclProprietaireStyle)
    : m_pclStyle(new CElementStyleOptionMenu(nullptr)),
      m_pclParent(pclParent),
      m_pclProprietaireStyle(pclProprietaireStyle) {
  m_sTexte.Affecte(pszTexte);
}

COptionMenu::~COptionMenu() {
  // An option destroyed while its code runs still holds a reference to the control or window it
  // was chosen on.
  SetProprietaireExecution(nullptr);
  LibereImage();
  if (m_pclStyle) m_pclStyle->nLibereReference();
}

int32_t COptionMenu::nGetIdTexteType() const { return ox::kTexteTypeOptionMenu; }

CObjet* COptionMenu::pclGetParent() {
  if (m_pclParent) return m_pclParent;
  return CObjetElement::pclGetParent();
}

// Points into the style of state 1, so it is valid only as long as that style, and a change made
// through it reaches that state alone.
CPolice* COptionMenu::pclGetPolice() { return &m_pclStyle->etat(kEtatNormalBarre).police(); }

void COptionMenu::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  for (int32_t nEtat = 1; nEtat <= ox::kEtatsOptionMenu; ++nEtat) {
    m_pclStyle->etat(nEtat).SetPolice(police);
    // The keep value leaves each state its own colour, so a change of font does not give the four
    // states a single one.
    if (nCouleur != ox::kKeepColour) m_pclStyle->etat(nEtat).SetCouleur(nCouleur);
  }
  Rafraichit();
}

CObjet* COptionMenu::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  constexpr int32_t kGenreEnfants = 0;
  constexpr int32_t kGenreFenetre = 2;
  constexpr int32_t kGenreSansSoi = 4;
  // Kinds 0 and 4 leave the option itself out, and it has no children to offer, so they end here.
  // Any other kind tests its own name, and kind 2 alone goes on to the surroundings.
  if (nGenre == kGenreEnfants || nGenre == kGenreSansSoi || !pszNom || !*pszNom) return nullptr;
  if (bEstNomme(pszNom)) return this;
  if (nGenre != kGenreFenetre) return nullptr;
  if (m_pclParent)
    if (CObjet* pclTrouve = m_pclParent->pclChercheObjet(pszNom, kGenreEnfants)) return pclTrouve;
  // While the option's code runs, the names around the control or window it was chosen on come next.
  if (CChamp* pclProprietaire = m_pclProprietaireExecution; pclProprietaire && pclProprietaire->hGetHwnd())
    if (CObjet* pclTrouve = pclProprietaire->pclChercheObjet(pszNom, kGenreFenetre)) return pclTrouve;
  // The window comes last, so a name nearer to the option hides the same name elsewhere in the
  // window.
  if (m_pclFenetre) return static_cast<CChamp*>(m_pclFenetre)->pclChercheObjet(pszNom, kGenreFenetre);
  return nullptr;
}

// Builds the name from the top down by asking the parent first: under a parent whose full name is
// "MAIN.FILE", an option "OPEN" gives "MAIN.FILE.OPEN".
void COptionMenu::GetNomComplet(CChaine& sDestination) {
  if (!m_pclParent) {
    CObjetElement::GetNomComplet(sDestination);
    return;
  }
  m_pclParent->GetNomComplet(sDestination);
  sDestination.Ajoute(kSeparateurNom);
  sDestination.Ajoute(pszGetNom());
}

// ---- Properties

const ox::PropertyTable& COptionMenu::ProprietesClasse() {
  // Each setter is the option's own operation, which refreshes what it changed.
  static const ox::PropertyTable table = ox::PropertyTable::De<COptionMenu>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::Value, [](COptionMenu& option, CValeur& resultat) { resultat.SetEntier(option.m_nIdentifiant); },
           nullptr},
          {Property::Type, [](COptionMenu&, CValeur& resultat) { resultat.SetEntier(ox::kTypeOptionMenuPropriete); },
           nullptr},
          {Property::SecondText,
           [](COptionMenu& option, CValeur& resultat) { resultat.SetChaine(option.m_sTexte2.pszOuVide()); },
           [](COptionMenu& option, CValeur& valeur) {
             // The converted text may lie in porteur, which therefore has to live until Affecte
             // has taken the text.
             CValeur porteur;
             option.m_sTexte2.Affecte(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::Caption,
           [](COptionMenu& option, CValeur& resultat) { resultat.SetChaine(option.m_sTexte.pszOuVide()); },
           [](COptionMenu& option, CValeur& valeur) {
             CValeur porteur;
             option.SetLibelle(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::TextColour, [](COptionMenu& option, CValeur& resultat) { option.LitCouleur(false, resultat); },
           [](COptionMenu& option, CValeur& valeur) { option.SetCouleurTexte(valeur); }},
          {Property::BackgroundColour,
           [](COptionMenu& option, CValeur& resultat) { option.LitCouleur(true, resultat); },
           [](COptionMenu& option, CValeur& valeur) { option.SetCouleurFondOption(valeur); }},
          {Property::State, [](COptionMenu& option, CValeur& resultat) { resultat.SetEntier(option.m_nEtat); },
           [](COptionMenu& option, CValeur& valeur) { option.SetEtat(valeur); }},
          {Property::InitialState, [](COptionMenu& option, CValeur& resultat) { resultat.SetEntier(option.m_nEtat); },
           [](COptionMenu& option, CValeur& valeur) { option.SetEtat(valeur); }},
          // While its code runs, the option answers through the control or window it is chosen on, which gives the
          // name in code page 1252 when it works with 8-bit texts.
          {Property::Image,
           [](COptionMenu& option, CValeur& resultat) {
             CChamp* pclProprietaire = option.m_pclProprietaireExecution;
             if (pclProprietaire && pclProprietaire->hGetHwnd())
               pclProprietaire->SetTexteAnsiDansValeur(resultat, option.m_sNomImage.pszOuVide());
             else
               resultat.SetChaine(option.m_sNomImage.pszOuVide());
           },
           [](COptionMenu& option, CValeur& valeur) {
             CValeur porteur;
             option.SetNomImage(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::Visible, [](COptionMenu& option, CValeur& resultat) { resultat.SetType1(option.m_nVisibilite); },
           [](COptionMenu& option, CValeur& valeur) { option.SetVisible(valeur); }},
          {Property::InitialVisible,
           [](COptionMenu& option, CValeur& resultat) { resultat.SetEntier(option.m_nVisibiliteStockee); },
           [](COptionMenu& option, CValeur& valeur) {
             // The integer is kept as given, but only 1 counts as shown: a value of 3 reads back
             // as 3 while the option is hidden. Access level 4 keeps it hidden even with 1.
             option.m_nVisibiliteStockee = nValeurEntier(valeur);
             option.m_nVisibilite =
                 (option.m_nNiveauAcces != ox::kAccesInvisible && option.m_nVisibiliteStockee == 1) ? 1 : 0;
           }},
          {Property::Alias,
           [](COptionMenu& option, CValeur& resultat) { resultat.SetChaine(option.m_sAlias.pszOuVide()); },
           [](COptionMenu& option, CValeur& valeur) {
             CValeur porteur;
             option.m_sAlias.Affecte(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::MenuChecked, [](COptionMenu& option, CValeur& resultat) { resultat.SetType1(option.m_bCoche); },
           [](COptionMenu& option, CValeur& valeur) { option.SetCoche(valeur); }},
      });
  return table;
}

// The colour of the normal state's text or background as a colour reference (a shade or system colour as the
// colour it stands for); a default menu colour reads as none.
void COptionMenu::LitCouleur(bool bFond, CValeur& resultat) {
  // Style 1 answers for an option of a popup too; SetCouleurTexte and SetCouleurFondOption write
  // styles 1 and 3 alike.
  CStyleTexte& style = m_pclStyle->etat(kEtatNormalBarre);
  const uint32_t nCouleur = bFond ? style.nGetCouleurFond() : style.nGetCouleur();
  // A colour reference has a zero top byte, so -1 cannot be taken for a real colour: white reads
  // as 16777215.
  resultat.SetEntier(bCouleurMenuParDefaut(nCouleur) ? kCouleurAucune : int32_t(nCouleurRGB(nCouleur)));
}

// ---- State, visibility, check mark, colours, access level

int32_t COptionMenu::nCombineEtat(int32_t nEtat) const {
  // Levels 2 and 3 only tighten: a greyed option (4) stays greyed at level 2, and level 3 turns 0
  // and 1 into 4. Level 4 answers 2 whatever comes in. Levels 1 and 5 let the state through.
  switch (m_nNiveauAcces) {
    case ox::kAccesInactif:
      return nEtat == ox::kOptionActive ? ox::kOptionInactive : nEtat;
    case ox::kAccesGrise:
      return (nEtat == ox::kOptionActive || nEtat == ox::kOptionInactive) ? ox::kOptionGrisee : nEtat;
    case ox::kAccesInvisible:
      return ox::kOptionCachee;
    default:
      return nEtat;
  }
}

void COptionMenu::SetLibelle(const wchar_t* pszTexte) {
  m_sTexte.Affecte(pszTexte);
  Rafraichit();
}

void COptionMenu::SetEtat(const CValeur& valeur) {
  // Taken before any field changes: once m_nVisibilite is 0 the position reads as -1, and
  // MetAJourNatif would not remove the item still in the native menu.
  const int32_t nAvant = nPositionNativeActuelle();
  int32_t nValeur = nValeurEntier(valeur);
  // Hiding leaves m_nEtat alone, so an option that was greyed is still greyed when it is shown
  // again.
  if (nValeur == ox::kOptionCachee) {
    m_nVisibilite = 0;
  } else {
    // The show bit can come with a state: 0x4004 shows the option and greys it, and 0x4000 alone
    // shows it and makes it active. At access level 4 the bit shows nothing.
    if (nValeur & ox::kOptionAfficheBit) {
      nValeur &= ~ox::kOptionAfficheBit;
      m_nVisibilite = m_nNiveauAcces != ox::kAccesInvisible ? 1 : 0;
    }
    // A value outside 0 to 4 leaves the state as it was. The access level has the last word: 0
    // requested at level 3 is stored as 4.
    if (nValeur >= ox::kOptionActive && nValeur <= ox::kOptionGrisee) m_nEtat = nCombineEtat(nValeur);
  }
  MetAJourNatif(nAvant);
}

void COptionMenu::SetVisible(const CValeur& valeur) {
  const int32_t nVisible = bValeurBooleen(valeur) ? 1 : 0;
  // The native item is replaced only on a real change, which spares a removal and an insertion
  // when the option already has the value.
  if (nVisible != m_nVisibilite) {
    const int32_t nAvant = nPositionNativeActuelle();
    m_nVisibilite = (nVisible == 1 && m_nNiveauAcces != ox::kAccesInvisible) ? 1 : 0;
    MetAJourNatif(nAvant);
  }
  // Passed on even when nothing changed here, because the source may have another visibility than
  // its copy.
  if (COptionMenu* pclSource = pclGetSource()) pclSource->SetVisible(valeur);
}

void COptionMenu::SetCoche(const CValeur& valeur) {
  // Exactly 1 checks the option; any other number, -1 included, unchecks it.
  m_bCoche = nValeurEntier(valeur) == 1 ? 1 : 0;
  Rafraichit();
  if (COptionMenu* pclSource = pclGetSource()) pclSource->SetCoche(valeur);
}

void COptionMenu::SetCouleurTexte(const CValeur& valeur) {
  const uint32_t nCouleur = uint32_t(nValeurEntier(valeur));
  // Along the chain of sources; a chain that comes back to an option it passed stops there.
  for (COptionMenu* pclOption = this; pclOption; pclOption = pclOption->pclGetSource()) {
    // Only the normal styles, 1 for a bar and 3 for a popup, take the colour. The selected styles
    // 2 and 4 keep theirs.
    pclOption->m_pclStyle->etat(kEtatNormalBarre).SetCouleur(nCouleur);
    pclOption->m_pclStyle->etat(kEtatNormalPopup).SetCouleur(nCouleur);
    pclOption->Rafraichit();
    if (pclOption->pclGetSource() == this) break;
  }
}

void COptionMenu::SetCouleurFondOption(const CValeur& valeur) {
  const uint32_t nCouleur = uint32_t(nValeurEntier(valeur));
  m_pclStyle->etat(kEtatNormalBarre).SetCouleurFond(nCouleur);
  m_pclStyle->etat(kEtatNormalPopup).SetCouleurFond(nCouleur);
  Rafraichit();
  // The source is reached through its property, whose setter takes a modifiable value, hence the
  // copy. It runs this same method there, so the colour travels along the chain of sources; an
  // option that is its own source is left out to end the recursion.
  if (COptionMenu* pclSource = pclGetSource(); pclSource && pclSource != this) {
    CValeur copie(valeur);
    pclSource->SetProprieteParId(Property::BackgroundColour, copie);
  }
  // Set on each call, whatever the colour, even one that reads as the default.
  m_bCouleurFondFixee = 1;
}

void COptionMenu::SetNiveauAcces(int32_t nNiveau) {
  // The level only rises. On an option at level 3, a call with 2 changes nothing. Level 5 is the
  // highest: it resets the state to active, and later calls with 1 to 4 are ignored.
  if (nNiveau < m_nNiveauAcces) return;
  const int32_t nAvant = nPositionNativeActuelle();
  m_nNiveauAcces = nNiveau;
  // nCombineEtat reads m_nNiveauAcces, so the new level has to be stored first.
  m_nEtat = nCombineEtat(m_nEtat);
  if (nNiveau == ox::kAccesInvisible) m_nVisibilite = 0;
  if (nNiveau == ox::kAccesReinitialise) m_nEtat = ox::kOptionActive;
  MetAJourNatif(nAvant);
}

bool COptionMenu::bEstInactive() {
  // Only the greyed state counts: an option in state 1 is not reported as inactive here.
  if (m_nEtat == ox::kOptionGrisee) return true;
  if (bEstDansBarre() && m_pclFenetre) {
    const int32_t nEtatFenetre = static_cast<CChamp*>(m_pclFenetre)->EtatAffichage().nEtat;
    // An option of a bar also follows its window: when the window is greyed, its bar options count
    // as inactive whatever their own state.
    return nEtatFenetre == ox::kStateNoInputGreyed || nEtatFenetre == ox::kStateGreyed;
  }
  return false;
}

// An option without a parent is in no bar, so the callers can go on to use m_pclParent when this
// is true.
bool COptionMenu::bEstDansBarre() const { return m_pclParent && !m_pclParent->bPopup(); }

void COptionMenu::SetFenetre(CFenetre* pclFenetre, int32_t nGenre) {
  m_pclFenetre = pclFenetre;
  m_nGenreProprietaire = nGenre;
  const bool bProprietaire =
      pclFenetre && (nGenre == ox::kProprietaireFenetre || nGenre == ox::kProprietaireSousMenu || nGenre == 7);
  // With any other owner kind, or without a window, the style owner given earlier stays in place.
  if (bProprietaire) m_pclProprietaireStyle = static_cast<CChamp*>(pclFenetre);
  // The fonts of the options of a window take its DPI (it hands them its DPI again when it changes), whatever the
  // kind: a control's context menu and a window's copied menus are drawn at the window's size, as its bar is. An
  // option that leaves its window keeps nothing of it.
  m_pclStyle->SetSourceDPI(pclFenetre ? static_cast<CChamp*>(pclFenetre)->pclGetMesure() : nullptr);
}

// ---- The native item

void COptionMenu::Rafraichit() {
  if (m_pclParent) m_pclParent->InvalideTailles();
  if (m_pclParent) {
    // The position is read after the change here, which suits changes that leave visibility alone.
    // A setter that may show or hide the option reads it beforehand and calls MetAJourNatif
    // itself.
    MetAJourNatif(nPositionNativeActuelle());
    return;
  }
  // Without a parent the object may itself be a window's bar, which is then rebuilt as a whole. A
  // lone option or a popup has nothing to refresh.
  if (CMenu* pclMenu = pclGetMenu(); pclMenu && !pclMenu->bPopup()) pclMenu->RafraichitStructure();
}

// An answer of -1 tells MetAJourNatif that there is no item to remove, either because the option
// is hidden or because it has no parent.
int32_t COptionMenu::nPositionNativeActuelle() const {
  // The option's own place: separators and sub-menus share identifier 0, so the identifier cannot find it.
  if (!m_pclParent || !m_nVisibilite) return -1;
  return m_pclParent->nGetPositionNative(this);
}

// Takes the position that the item had before the change, not the one it is to have.
void COptionMenu::MetAJourNatif(int32_t nPosition) {
  // Its text, state, picture or visibility may have changed the option's size.
  if (m_pclParent) m_pclParent->InvalideTailles();
  // The window shows copies of its automatic help menu's options: a change to one of them is copied there again.
  if (m_pclParent && m_pclParent->bPopup() && m_pclParent->pclGetFenetre() && m_pclParent->pszGetNom() &&
      _wcsicmp(m_pclParent->pszGetNom(), kNomMenuAideAutomatique) == 0)
    m_pclParent->pclGetFenetre()->RafraichitMenuAide();
  // Options of the drawn look have no native item to keep up to date.
  if (nGetAspect() == 0 && m_pclParent && m_pclParent->MenuNatif().bExiste()) {
    CMenuNatif& natif = m_pclParent->MenuNatif();
    // Removal comes before insertion, since a new item put in first could shift the old one away
    // from nPosition. A new text does both steps, hiding only removes, and showing a hidden option
    // (position -1) only inserts.
    if (nPosition >= 0) natif.RetirePosition(nPosition);
    if (m_nVisibilite) natif.bInsere(*this, m_pclParent->nGetPositionNative(this));
  }
  if (bEstDansBarre()) RafraichitBarre();
}

void COptionMenu::RafraichitBarre() {
  if (m_pclParent) m_pclParent->RafraichitStructure();
}

// ---- Style

void COptionMenu::EnumereCouleurs(const std::function<void(int32_t, uint32_t, uint32_t)>& rappel) {
  for (int32_t nEtat = 1; nEtat <= ox::kEtatsOptionMenu; ++nEtat) {
    CStyleTexte& style = m_pclStyle->etat(nEtat);
    // The codes go out as stored, default codes included; LitCouleur is what turns a code into a
    // colour reference.
    rappel(nEtat, style.nGetCouleur(), style.nGetCouleurFond());
  }
}

void COptionMenu::CopieStyle(const CElementStyleOptionMenu& style) {
  const bool bGarde = m_nIdentifiant >= kIdCouleurGardeeMin && m_nIdentifiant <= kIdCouleurGardeeMax;
  // Read before Copie overwrites it, and from the popup style.
  const uint32_t nFond = m_pclStyle->etat(kEtatNormalPopup).nGetCouleurFond();
  m_pclStyle->Copie(style);
  if (bGarde) {
    CValeur valeur(static_cast<int32_t>(nFond));
    // Going through the property writes the colour to styles 1 and 3, marks the background as
    // fixed and passes it to the source.
    SetProprieteParId(Property::BackgroundColour, valeur);
  }
}

// The look word is reduced to a flag: any value other than 0 reads back from nGetAspect as 1.
void COptionMenu::SetEtatStyle(int32_t nAspect) { m_pclStyle->SetEtatsDerives(nAspect != 0); }

int32_t COptionMenu::nGetAspect() const { return m_pclStyle->bDerives() ? 1 : 0; }

void COptionMenu::SetDPI(int32_t nDpi) { m_pclStyle->SetDPI(nDpi); }

void COptionMenu::AppliqueStyleEtat() {
  // The four state styles are the option's values: each drawing takes the one of its state.
  m_pclStyle->DeriveEtats();
  Rafraichit();
}

void COptionMenu::SetControleContexte(CChamp* pclControle) { m_pclControleContexte = pclControle; }

void* COptionMenu::pclGetCadreSelection() { return m_pclParent ? m_pclParent->pclGetCadreSelection() : nullptr; }

void COptionMenu::CopieVisibilite(COptionMenu* pclCible) {
  // A target at access level 4 must stay hidden. For others the field alone is written, without
  // refreshing the target's native item.
  if (!pclCible || pclCible->m_nNiveauAcces == ox::kAccesInvisible) return;
  pclCible->m_nVisibilite = m_nVisibilite;
}

void COptionMenu::SetProcedure(ISourceProcedureVM* pclProcedure, const CValeur* pParametre) {
  std::shared_ptr<ISourceProcedureVM> partagee;
  // The deleter calls Libere instead of delete, because the procedure counts its references: the
  // caller's reference is given back when the last option sharing it lets go. A null procedure
  // leaves the pointer empty and so unbinds the option.
  if (pclProcedure) partagee.reset(pclProcedure, [](ISourceProcedureVM* p) { p->Libere(); });
  PartageProcedure(partagee, pParametre);
}

void COptionMenu::PartageProcedure(const std::shared_ptr<ISourceProcedureVM>& pclProcedure, const CValeur* pParametre) {
  m_pclProcedure = pclProcedure;
  // The procedure is shared, but each option owns a copy of the parameter, so the caller's value
  // need not outlive the call.
  m_pParametre = pParametre ? std::make_unique<CValeur>(*pParametre) : nullptr;
}

void COptionMenu::CopieProcedure(COptionMenu* pclCible) {
  if (pclCible && pclCible != this) pclCible->PartageProcedure(m_pclProcedure, m_pParametre.get());
}

const int32_t* COptionMenu::pnGetListeNumeros1() const { return kEvenementsOption; }

uint32_t COptionMenu::nGetPageCode() {
  if (m_nPageCode != -1) return uint32_t(m_nPageCode);
  if (m_pclFenetre) {
    // A window that answers 0 has no page to give, and the search goes on to the parent menu.
    if (const uint32_t nPage = static_cast<CChamp*>(m_pclFenetre)->nGetPageCode()) return nPage;
  }
  COptionMenu* pclParent = m_pclParent;
  if (pclParent && pclParent != this) return pclParent->nGetPageCode();
  return GetACP();
}

// ---- Lookups

COptionMenu* COptionMenu::pclChercheId(uint32_t nIdentifiant) {
  // Only the low 16 bits are compared, the width of the field: 0x10005 finds option 5.
  return m_nIdentifiant == uint16_t(nIdentifiant) ? this : nullptr;
}

COptionMenu* COptionMenu::pclChercheNom(const wchar_t* pszNom) { return bEstNomme(pszNom) ? this : nullptr; }

wchar_t COptionMenu::nGetMnemonique() const {
  // "E&xit" gives "x", in the case it is written in. A text that ends with "&" gives the null
  // character.
  const wchar_t* pszEt = wcschr(m_sTexte.pszOuVide(), L'&');
  if (pszEt) return pszEt[1];
  return wchar_t(m_nRaccourci & 0xFFFF);
}

bool COptionMenu::bRaccourciCorrespond(uint32_t nTouche, uint32_t nDrapeaux) const {
  // A hidden, inactive or greyed option lets the key pass, so another option with the same key can
  // answer.
  if (m_nEtat != ox::kOptionActive || !m_nVisibilite) return false;
  uint32_t nCode = m_nRaccourci;
  if (nDrapeaux & ox::kRaccourciMnemonique) {
    // In mnemonic mode the option's own shortcut no longer counts: without a usable character
    // after "&" the code stays 0.
    nCode = 0;
    if (const wchar_t* pszEt = wcschr(m_sTexte.pszOuVide(), L'&'); pszEt && pszEt[1]) {
      const wchar_t c = cMnemoniqueMajuscule(pszEt[1]);
      // "&Open" gives 0x4F with the letter bit, 0x4000004F; kRaccourciSansBitLettre brings it back
      // to 0x4F for callers whose key lacks that bit.
      if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z')) nCode = uint32_t(c) | ox::kBitLettreRaccourci;
    }
    if (nDrapeaux & ox::kRaccourciSansBitLettre) nCode &= ~ox::kBitLettreRaccourci;
  }
  // The test for 0 keeps an option without a shortcut from answering to key 0.
  return nCode != 0 && nNormaliseChiffre(nCode) == nNormaliseChiffre(nTouche);
}

bool COptionMenu::bPorteRaccourci(uint32_t nTouche) const {
  return m_nRaccourci != 0 && nNormaliseChiffre(m_nRaccourci) == nNormaliseChiffre(nTouche);
}

COptionMenu* COptionMenu::pclChercheRaccourci(uint32_t nTouche, uint32_t nDrapeaux) {
  return bRaccourciCorrespond(nTouche, nDrapeaux) ? this : nullptr;
}

bool COptionMenu::bAliasCorrespond(const wchar_t* pszTexte) const {
  if (m_sAlias.bVide() || !pszTexte) return false;
  // The alias may hold several names separated by commas; A to Z match in either case.
  auto bEgalAscii = [](const wchar_t* a, size_t n, const wchar_t* b) {
    // Comparing lengths first keeps a prefix from matching: "SAVE" does not answer to "SAV".
    if (wcslen(b) != n) return false;
    for (size_t i = 0; i < n; ++i) {
      wchar_t x = a[i], y = b[i];
      if (x >= L'a' && x <= L'z') x = wchar_t(x - L'a' + L'A');
      if (y >= L'a' && y <= L'z') y = wchar_t(y - L'a' + L'A');
      if (x != y) return false;
    }
    return true;
  };
  const wchar_t* pszAlias = m_sAlias.psz();
  // The whole alias is tried before it is split, so a text that itself holds the commas can match.
  if (bEgalAscii(pszAlias, wcslen(pszAlias), pszTexte)) return true;
  for (const wchar_t* p = pszAlias;;) {
    const wchar_t* pszFin = wcschr(p, L',');
    const size_t n = pszFin ? size_t(pszFin - p) : wcslen(p);
    if (bEgalAscii(p, n, pszTexte)) return true;
    if (!pszFin) return false;
    // With the alias "OPEN,SAVE", the text "save" fails on the first name and matches from here.
    // Spaces around a comma are part of the name.
    p = pszFin + 1;
  }
}

void COptionMenu::ChercheParAlias(const wchar_t* pszTexte, CListeChainee<COptionMenu*>& liste) {
  if (!bAliasCorrespond(pszTexte)) return;
  COptionMenu* pclSoi = this;
  // Moves to the last element whatever position the list was left at. An empty list has no last
  // element, and the index would be -1.
  if (liste.nNombre() > 0) liste.pVaA(liste.nNombre() - 1);
  liste.pInsere(pclSoi, false);
}

// Answers the number taken and leaves the next one in the counter: from 100, the option becomes
// 100 and the counter 101. The field keeps the low 16 bits only.
int32_t COptionMenu::nRenumerote(int32_t& nCompteur) {
  m_nIdentifiant = uint16_t(nCompteur);
  return nCompteur++;
}

// ---- Listings

void COptionMenu::DecritTexte(CChaine& sSortie, int32_t nProfondeur) {
  CChaine sLigne;
  // Option 12 at depth 1 with the text "&Open" gives "12,1,&Open"; the "&" stays and no line end
  // is added.
  sLigne.Formate(L"%d,%d,%s", int32_t(m_nIdentifiant), nProfondeur, m_sTexte.pszOuVide());
  sSortie.Ajoute(sLigne.pszOuVide());
}

bool COptionMenu::bNumeroListe(const wchar_t* pszPrefixe, int32_t nIndice, CChaine& sNumero) {
  // The number is left untouched without a prefix, so ListeTexte then writes an empty first
  // column. Prefix "2" with index 3 gives "2.3".
  if (!pszPrefixe) return false;
  if (!*pszPrefixe)
    sNumero.Formate(L"%d", nIndice);
  else
    sNumero.Formate(L"%s.%d", pszPrefixe, nIndice);
  return true;
}

void COptionMenu::ListeTexte(const wchar_t* pszPrefixe, int32_t nIndice, CChaineVM& sSortie) {
  CChaine sNumero;
  bNumeroListe(pszPrefixe, nIndice, sNumero);
  CChaine sTexte;
  if (m_bSeparateur) {
    sTexte.Affecte(L"----------");
  } else {
    sTexte.Affecte(m_sTexte.pszOuVide());
    // Tabs separate the three columns of the line, so one inside the text would look like a
    // further column.
    sTexte.Remplace(L"\t", L"    ");
  }
  CChaine sLigne;
  sLigne.Formate(L"%s\t%d\t%s", sNumero.pszOuVide(), int32_t(m_nIdentifiant), sTexte.pszOuVide());
  sSortie.nAffecte(sLigne.pszOuVide(), -1);
}

// ---- Sub-menu and copies

COptionMenu* COptionMenu::pclCreeSousMenu() {
  // An entry that already is a menu is answered as it is, so calling this twice does not nest
  // menus.
  if (CMenu* pclMenu = pclGetMenu()) return pclMenu;
  auto* pclNouveau = new CMenu(m_pclParent, m_sTexte.pszOuVide(), 1, nullptr);
  {
    CFluxMemoire flux;
    SauveOption(flux);
    flux.nRembobine();
    // Only the option's own part is loaded, not a menu record with children, because SauveOption
    // wrote only that part.
    static_cast<COptionMenu*>(pclNouveau)->ChargeOption(flux);
  }
  pclNouveau->SetFenetre(m_pclFenetre, ox::kProprietaireSousMenu);
  // Works from a local copy of the parent, because SupprimeOption may destroy this option and no
  // member may be read afterwards.
  if (CMenu* pclParent = m_pclParent) {
    // The new menu has already loaded the identifier from the record, so this clears it only on
    // the option about to leave.
    m_nIdentifiant = 0;
    const int32_t nIndice = pclParent->nGetIndexOption(this);
    pclParent->InsereOption(pclNouveau, nIndice);
    // This option goes; the new menu keeps the parent's reference alone.
    pclParent->SupprimeOption(nIndice);
    pclNouveau->nLibereReference();
  }
  return pclNouveau;
}

void COptionMenu::CopieVers(COptionMenu* pclCible, uint32_t nMode) {
  if (!pclCible) return;
  constexpr uint32_t kModeComplet = 0x1;
  constexpr uint32_t kModeVisibilites = 0x2;
  // Loading overwrites the target's visibility with the stored one from the record, so its current
  // one is put aside and given back below, unless access level 4 hides it.
  const int32_t nVisibilite = pclCible->m_nVisibilite;
  CFluxMemoire flux;
  // Mode bit 1 goes through the virtual pair, by which a menu brings its options along; without it
  // only the option's own part travels. Writing and reading must use the same pair, or the stream
  // would be read in the wrong layout.
  if (nMode & kModeComplet)
    Sauve(flux);
  else
    SauveOption(flux);
  flux.nRembobine();
  if (nMode & kModeComplet)
    pclCible->Charge(flux);
  else
    pclCible->ChargeOption(flux);
  pclCible->m_nVisibilite = pclCible->m_nNiveauAcces == ox::kAccesInvisible ? 0 : nVisibilite;
  if ((nMode & kModeVisibilites) && bEstMenu()) CopieVisibilite(pclCible);
}

// ---- Images

void COptionMenu::LibereImage() {
  // The member is emptied before the release, so a second call finds null and does not release
  // twice.
  if (IImagePeintre* pclImage = std::exchange(m_pclImage, nullptr)) pclImage->nLibere();
}

void COptionMenu::SetNomImage(const wchar_t* pszNom) {
  m_sNomImage.Affecte(pszNom);
  // The picture is loaded before the refresh, because the option's size and its native item depend
  // on it.
  ChargeImageNom();
  Rafraichit();
}

void COptionMenu::ChargeImageNom() {
  // A picture from a resource cannot be found again by its name, so it is kept rather than
  // released.
  if (m_sNomImage.bEgal(ox::kNomImageRessource)) return;
  LibereImage();
  m_nEtatsImage = 1;
  if (m_sNomImage.bVide() || wcsstr(m_sNomImage.psz(), kTexteBalise)) return;
  CChamp* pclChamp = m_pclControleContexte;
  // The context control is preferred; the window serves only once it has its system window.
  if (!pclChamp && m_pclFenetre && static_cast<CChamp*>(m_pclFenetre)->bAFenetreSysteme())
    pclChamp = static_cast<CChamp*>(m_pclFenetre);
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  if (pclChamp) pclChamp->ChargeImageAvecTaille(m_sNomImage.psz(), 0, 0, pclImage, taille);
  // A picture file that the control's loader does not give is the application's to load.
  if (!pclImage && gpclContexteApplication) {
    gpclContexteApplication->nChargeImageFichier(nullptr, m_sNomImage.psz(), 0, &pclImage, &taille, 0, 0);
    if (pclImage) taille = SIZE{pclImage->nGetLargeur(), pclImage->nGetHauteur()};
  }
  if (!pclImage) return;
  m_pclImage = pclImage;
  // An 80 by 16 picture is a strip of five states, a 16 by 16 one a single picture. The height
  // must be above 0, or an empty 0 by 0 size would pass as a strip.
  if (taille.cy > 0 && taille.cx == kEtatsBande * taille.cy) {
    m_nEtatsImage = kEtatsBande;
    m_paramImage.SetNombreDessins(kEtatsBande, 1);
  }
}

void COptionMenu::ChargeImage(int32_t nRessource) {
  LibereImage();
  // This name makes a later ChargeImageNom leave the picture alone.
  m_sNomImage.Affecte(ox::kNomImageRessource);
  IImagePeintre* pclImage = pclCreeImagePeintre(0);
  if (!pclImage) return;
  if (!pclImage->bChargeRessource(nullptr, ghModuleBibliotheque, OXMOT(nRessource), OXMOT(ox::kImageResourceBitmap),
                                  0)) {
    // After a failed load the new image object is still held here and has to be released. The
    // option is then without a picture, as the old one has already gone.
    pclImage->nLibere();
    return;
  }
  m_pclImage = pclImage;
}

void COptionMenu::ChargeImageBitmap(HBITMAP hBitmap) {
  if (!hBitmap) return;
  IModuleImage* pclModule = gpclContexteApplication ? gpclContexteApplication->pclGetModuleImage() : nullptr;
  if (!pclModule) return;
  IImagePeintre* pclImage = pclModule->pclCreeImageBitmap(hBitmap);
  if (!pclImage) return;
  // The old picture is released only once the new one exists, so a failure above leaves the option
  // as it was.
  LibereImage();
  m_pclImage = pclImage;
}

// ---- The record

void COptionMenu::SauveOption(CFluxMemoire& flux) {
  // ChargeOption reads these fields in this same order, so a field added here needs a new version
  // and a matching read there.
  flux.EcritChaineUTF8(pszGetNom(), true);
  const uint64_t nId = CObjet::nGetIdentifiant();
  flux.EcritEntier(uint32_t(nId));
  flux.EcritEntier(uint32_t(nId >> 32));
  flux.EcritEntier(ox::kVersionOptionMenuRecord);
  flux.EcritChaineUTF8(m_sTexte.psz(), true);
  flux.EcritChaineUTF8(m_sNomImage.psz(), true);
  flux.EcritEntier(uint32_t(m_nEtat));
  // The stored visibility is written, not the current one: hiding an option with SetVisible does
  // not enter the record.
  flux.EcritEntier(uint32_t(m_nVisibiliteStockee));
  flux.EcritChaineUTF8(m_sTexte2.psz(), true);
  flux.EcritMot(m_nIdentifiant);
  flux.EcritEntier(uint32_t(m_bSeparateur));
  flux.EcritEntier(uint32_t(m_bCoche));
  flux.EcritEntier(m_nRaccourci);
  m_pclStyle->EcritEtats(flux);
  flux.EcritChaineUTF8(m_sAlias.psz(), true);
  // Stays in scope to the end of the method so that both words fall inside the block.
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(kExtensionMot1);
  flux.EcritEntier(kExtensionMot2);
}

void COptionMenu::ChargeOption(CFluxMemoire& flux) {
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  SetNom(sNom.pszOuVide());
  // The two halves are read in separate statements, low half first: within one expression, the
  // order of the two reads would not be fixed.
  const uint32_t nBas = ox::nLitMot(flux);
  const uint32_t nHaut = ox::nLitMot(flux);
  CObjet::SetIdentifiant(uint64_t(nBas) | (uint64_t(nHaut) << 32));
  const uint32_t nVersion = nLitVersion(flux, ox::kVersionOptionMenuRecordMin, ox::kVersionOptionMenuRecordMax);
  // Below 705 the page may come from the window or the parent menu, so these should be set before
  // an old record is loaded.
  const uint32_t nPageTextes = nVersion >= kVersionTextes1252 ? ox::kLegacyCodePage : nGetPageCode();
  ox::LitTexte(flux, m_sTexte, nPageTextes);
  ox::LitTexte(flux, m_sNomImage);
  m_nEtat = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionVisibiliteStockee) {
    m_nVisibiliteStockee = ox::nLitMotSigne(flux);
  } else if (m_nEtat == ox::kOptionCachee) {
    // A 701 record has no visibility field and expresses hiding as state 2: it becomes stored
    // visibility 0 with state 0. With any other state the stored visibility keeps the value it
    // had.
    m_nVisibiliteStockee = 0;
    m_nEtat = ox::kOptionActive;
  }
  ox::LitTexte(flux, m_sTexte2, nPageTextes);
  // The size is checked before the 16-bit read, so a record cut short here is reported instead of
  // read past its end.
  if (flux.nReste() < sizeof(uint16_t)) ox::ThrowRecordCut(sizeof(uint16_t), flux.nReste());
  m_nIdentifiant = flux.LitMot();
  m_bSeparateur = ox::nLitMotSigne(flux);
  m_bCoche = ox::nLitMotSigne(flux);
  m_nRaccourci = ox::nLitMot(flux);
  m_pclStyle->LitEtats(flux);
  if (nVersion >= kVersionAlias) ox::LitTexte(flux, m_sAlias);
  if (nVersion == kVersionMotApresAlias) ox::nLitMot(flux);
  if (nVersion >= kVersionExtension) {
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    if (nVersion >= kVersionPremierMotExtension) ox::nLitMot(flux);
    if (nVersion >= kVersionSecondMotExtension) ox::nLitMot(flux);
    if (bloc.nTaille() != 0) bloc.Ferme();
  }
  // The access level is not in the record and still applies: an option at level 4 stays hidden
  // whatever was loaded.
  m_nVisibilite = m_nNiveauAcces == ox::kAccesInvisible ? 0 : m_nVisibiliteStockee;
  // The picture held belonged to the previous name. The new one is not loaded here; that is left
  // to ChargeImageNom.
  if (!m_sNomImage.bEgal(ox::kNomImageRessource)) LibereImage();
}

// For a plain option the full record is its own part, so both modes of CopieVers carry the same
// data.
void COptionMenu::Sauve(CFluxMemoire& flux) { SauveOption(flux); }

void COptionMenu::Charge(CFluxMemoire& flux) { ChargeOption(flux); }
