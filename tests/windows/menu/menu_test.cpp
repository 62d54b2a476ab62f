// Menus and their options: building the tree, lookups, states and access levels, the two listings, the record
// (pinned by a hand-assembled option record), the native menu that mirrors the tree, and copies that outlive their
// source.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/procedure_call.h>

#include "../../controls/base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/property_not_implemented.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/menu_option_element.h"
#include "draw/highlight/occurrence_list.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_interface.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

namespace ox::test {
namespace {

// Gives back one reference rather than calling delete, so a menu held by the Menu alias ends
// through its own reference count. A menu made with new, or handed over by the factory, goes into
// such a holder once and must not be released by hand as well.
struct LibereMenu {
  void operator()(CMenu* pclMenu) const { pclMenu->nLibereReference(); }
};
using Menu = std::unique_ptr<CMenu, LibereMenu>;

// The default makes a popup menu; tests that need a bar pass 0. The new menu has no text, and its
// holder takes over the reference it starts with.
Menu NouveauMenu(int32_t bPopup = 1) { return Menu(new CMenu(nullptr, L"", bPopup, nullptr)); }

// Lists one level of the menu as a single string, so that one comparison checks count, order and
// separators together. A menu of A, a separator and B gives "A|-|B". A sub-menu appears by its own
// text and its options are not visited; mnemonic marks stay in, as in "&Edit|&Quit".
std::wstring Textes(CMenu& menu) {
  std::wstring s;
  for (int32_t i = 0; i < menu.nGetNbOptions(); ++i) {
    if (i) s += L"|";
    COptionMenu* o = menu.pclGetOption(i);
    s += o->bSeparateur() ? L"-" : o->pszGetTexte();
  }
  return s;
}

// Writes the state through the property instead of a direct setter, so the property's rules apply:
// 2 hides, 0x4000 shows, and other values above 4 leave the option as it was.
void Etat(COptionMenu& option, int32_t n) {
  CValeur valeur(n);
  option.SetProprieteParId(Property::State, valeur);
}

uint32_t NumeroErreur(const CXError& erreur) { return erreur.nIdentifiant; }

// Shared by the tests below, which build property values and strings, and these need the bound
// host. Where the binding fails, the skip in SetUp keeps the test body from running, so the test
// is reported as skipped and not as failed.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for values and strings";
  }
};

// An option's text and background colours read as colour references, -1 while they are the menu's default; a colour
// set on the menu reaches every option.
TEST_F(MenuTest, ColoursReadAsColourReferencesAndTheDefaultAsMinusOne) {
  Menu menu = NouveauMenu();
  COptionMenu* une = menu->pclAjouteOption(L"One", 1, false, 0);
  COptionMenu* deux = menu->pclAjouteOption(L"Two", 2, false, 1);
  // Reads one property as an integer, through a fresh value each time so that nothing is left over
  // from an earlier read.
  const auto lit = [](COptionMenu& option, Property propriete) {
    CValeur valeur;
    option.GetProprieteParId(propriete, valeur);
    return nValeurEntier(valeur);
  };
  EXPECT_EQ(lit(*une, Property::TextColour), -1);
  EXPECT_EQ(lit(*une, Property::BackgroundColour), -1);
  CValeur rouge(int32_t(RGB(200, 0, 0)));
  une->SetProprieteParId(Property::TextColour, rouge);
  CValeur bleu(int32_t(RGB(0, 0, 150)));
  une->SetProprieteParId(Property::BackgroundColour, bleu);
  EXPECT_EQ(lit(*une, Property::TextColour), int32_t(RGB(200, 0, 0)));
  EXPECT_EQ(lit(*une, Property::BackgroundColour), int32_t(RGB(0, 0, 150)));
  EXPECT_EQ(lit(*deux, Property::TextColour), -1) << "the other option keeps its own";
  CValeur vert(int32_t(RGB(0, 120, 0)));
  // The first option has a blue background of its own by now and the second still has the default.
  // The menu's colour replaces both.
  menu->SetProprieteParId(Property::BackgroundColour, vert);
  for (COptionMenu* option : {une, deux}) EXPECT_EQ(lit(*option, Property::BackgroundColour), int32_t(RGB(0, 120, 0)));
}

// A shade or system colour given by its code reads back as the colour it stands for, as every colour does.
TEST_F(MenuTest, AShadeCodeReadsAsTheColourItStandsFor) {
  Menu menu = NouveauMenu();
  COptionMenu* option = menu->pclAjouteOption(L"One", 1, false, 0);
  // The expected colour is computed by nCouleurRGB when the test runs, not written as a number,
  // because a system colour depends on the settings of the machine.
  for (Property propriete : {Property::TextColour, Property::BackgroundColour}) {
    CValeur teinte(static_cast<int32_t>(ox::kCouleur3DFace));
    option->SetProprieteParId(propriete, teinte);
    CValeur valeur;
    option->GetProprieteParId(propriete, valeur);
    EXPECT_EQ(nValeurEntier(valeur), static_cast<int32_t>(nCouleurRGB(ox::kCouleur3DFace))) << int(propriete);
  }
}

// Each of an option's properties by number: what it keeps and what it refuses.
TEST_F(MenuTest, AnOptionsPropertiesReadBackWhatTheyKeep) {
  Menu menu = NouveauMenu();
  COptionMenu* option = menu->pclAjouteOption(L"One", 7, false, 0);
  const auto lit = [&](Property propriete) {
    CValeur valeur;
    option->GetProprieteParId(propriete, valeur);
    return valeur;
  };
  // The value is a by-value parameter, so callers can pass a temporary such as CValeur(0) while
  // the property setter still gets a named object.
  const auto ecrit = [&](Property propriete, CValeur valeur) { option->SetProprieteParId(propriete, valeur); };
  EXPECT_EQ(nValeurEntier(lit(Property::Value)), 7);
  // The literal pins the number itself; the factory test below compares the same property with the
  // constant kTypeOptionMenuPropriete.
  EXPECT_EQ(nValeurEntier(lit(Property::Type)), 40001);
  // Both properties are for reading only: a write throws instead of being silently dropped.
  for (Property propriete : {Property::Value, Property::Type}) {
    CValeur valeur(3);
    EXPECT_THROW(option->SetProprieteParId(propriete, valeur), CXPropNomImplemente) << int(propriete);
  }
  struct Texte {
    Property propriete;
    const wchar_t* psz;
  };
  // The texts must come back exactly as given; "&Open" keeps its mnemonic mark.
  for (const Texte& t : {Texte{Property::SecondText, L"Ctrl+O"}, Texte{Property::Caption, L"&Open"},
                         Texte{Property::Alias, L"OPEN"}, Texte{Property::Image, L"open.png"}}) {
    ecrit(t.propriete, CValeur(t.psz));
    // The holder is declared ahead of the comparison so that it outlives it, in case the
    // conversion to text needs storage.
    CValeur holder;
    EXPECT_STREQ(pszValeurEnChaine(lit(t.propriete), holder), t.psz) << int(t.propriete);
  }
  // The state: 2 hides the option and keeps the state, 0x4000 shows it again, a value above 4 is ignored.
  struct Etat {
    // Which of the two properties the row writes. Both reach the same state, so after each write
    // the loop expects State and InitialState to agree.
    Property propriete;
    // The value written, then the state and the visibility expected afterwards.
    int32_t nDonne, nEtat, nVisible;
  };
  // The rows run in order on one option and each starts from what the last one left. After 1, the
  // 7 is ignored and the state stays 1; 2 hides but still leaves 1; 0x4000 shows the option and,
  // having no state in its low bits, sets state 0. Moving a row changes what the next ones must
  // expect.
  const Etat etats[] = {
      {Property::State, 1, 1, 1},        {Property::State, 7, 1, 1},
      {Property::State, 2, 1, 0},        {Property::InitialState, 0x4000, 0, 1},
      {Property::InitialState, 4, 4, 1}, {Property::State, 0, 0, 1},
  };
  for (const Etat& e : etats) {
    ecrit(e.propriete, CValeur(e.nDonne));
    EXPECT_EQ(nValeurEntier(lit(Property::State)), e.nEtat) << e.nDonne;
    EXPECT_EQ(nValeurEntier(lit(Property::InitialState)), e.nEtat) << e.nDonne;
    EXPECT_EQ(nValeurEntier(lit(Property::Visible)), e.nVisible) << e.nDonne;
  }
  // The stored visibility sets the effective one; the effective one leaves the stored one.
  ecrit(Property::InitialVisible, CValeur(0));
  EXPECT_EQ(nValeurEntier(lit(Property::InitialVisible)), 0);
  EXPECT_EQ(nValeurEntier(lit(Property::Visible)), 0);
  ecrit(Property::Visible, CValeur(1));
  EXPECT_EQ(nValeurEntier(lit(Property::Visible)), 1);
  EXPECT_EQ(nValeurEntier(lit(Property::InitialVisible)), 0);
  ecrit(Property::MenuChecked, CValeur(1));
  EXPECT_EQ(nValeurEntier(lit(Property::MenuChecked)), 1);
  // The option is checked at this point, so the 2 has to clear the mark. An unknown state is
  // ignored, but an unknown check value counts as unchecked.
  ecrit(Property::MenuChecked, CValeur(2));
  EXPECT_EQ(nValeurEntier(lit(Property::MenuChecked)), 0) << "only 1 checks";
}

TEST_F(MenuTest, IsMadeByFactoryType55AsAnEmptyPopup) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kTypeMenu, &pclObjet), S_OK);
  // The cast relies on the success asserted just above. From here the holder owns the reference
  // that the factory handed out.
  Menu menu(static_cast<CMenu*>(pclObjet));
  EXPECT_EQ(menu->nGetType(), ox::kTypeMenu);
  EXPECT_EQ(menu->nGetIdTexteType(), ox::kTexteTypeMenu);
  EXPECT_TRUE(menu->bPopup());
  EXPECT_EQ(menu->nGetNbOptions(), 0);
  // With no option under the pointer the index is -1, since 0 would name the first option.
  EXPECT_EQ(menu->nGetIndiceSurvole(), -1);
  COptionMenu* option = menu->pclAjouteOption(L"Open", 1, false, 0);
  EXPECT_EQ(option->nGetIdTexteType(), ox::kTexteTypeOptionMenu);
  CValeur type;
  option->GetProprieteParId(Property::Type, type);
  EXPECT_EQ(nValeurEntier(type), ox::kTypeOptionMenuPropriete);
}

// pclAjouteOption inserts before the given position, and a position past the end appends: B, then
// A at 0 gives A|B, and D at 99 gives A|B|D. AjouteApres inserts after its position: 1 is B's
// position, not A's identifier, so C lands between B and D.
TEST_F(MenuTest, AddingInsertingAndRemovingKeepTheOrder) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"B", 2, false, 0);
  menu->pclAjouteOption(L"A", 1, false, 0);
  menu->pclAjouteOption(L"D", 4, false, 99);
  menu->AjouteApres(L"C", 3, false, 1);
  EXPECT_EQ(Textes(*menu), L"A|B|C|D");
  menu->AjouteSeparateurFinal();
  menu->AjouteSeparateurFinal();
  EXPECT_EQ(Textes(*menu), L"A|B|C|D|-") << "no second separator after one";
  // With five options the count is the first position past the end, the usual off-by-one case; -1
  // is the one before the start.
  menu->SupprimeOption(menu->nGetNbOptions());
  menu->SupprimeOption(-1);
  EXPECT_EQ(menu->nGetNbOptions(), 5) << "positions outside the array remove nothing";
  // The higher position goes first. Removing position 0 first would shift the rest down and leave
  // nothing at 4.
  menu->SupprimeOption(4);
  menu->SupprimeOption(0);
  EXPECT_EQ(Textes(*menu), L"B|C|D");

  Menu vide = NouveauMenu();
  // A separator at the end of an empty menu would divide nothing, so none is added.
  vide->AjouteSeparateurFinal();
  EXPECT_EQ(vide->nGetNbOptions(), 0);
}

// The second argument of FusionneMenu picks the side: true puts the source's options after the
// existing ones, false puts them before. The separator goes between the two groups in both cases,
// and the source keeps its options, which is why it can be merged twice here.
TEST_F(MenuTest, MergingPutsOneSeparatorBetweenTheTwoMenus) {
  Menu source = NouveauMenu();
  source->pclAjouteOption(L"x", 10, false, -1);
  source->pclAjouteOption(L"y", 11, false, 99);

  Menu fin = NouveauMenu();
  fin->pclAjouteOption(L"a", 1, false, 0);
  fin->FusionneMenu(source.get(), true);
  EXPECT_EQ(Textes(*fin), L"a|-|x|y");

  Menu debut = NouveauMenu();
  debut->pclAjouteOption(L"a", 1, false, 0);
  debut->FusionneMenu(source.get(), false);
  EXPECT_EQ(Textes(*debut), L"x|y|-|a");

  Menu vide = NouveauMenu();
  // The separator belongs to the merged options, so a source without options must not leave one
  // behind at the end.
  debut->FusionneMenu(vide.get(), true);
  EXPECT_EQ(Textes(*debut), L"x|y|-|a") << "an empty source changes nothing";
  EXPECT_EQ(debut->pclGetOption(0)->pclGetSource(), source->pclGetOption(0)) << "a merge links copies to sources";
}

TEST_F(MenuTest, LookupsByIdentifierNameAliasAndMnemonic) {
  Menu menu = NouveauMenu();
  // The menu gets the same identifier as its first option on purpose, to show which of the two a
  // lookup finds.
  menu->SetIdOption(7);
  COptionMenu* fichier = menu->pclAjouteOption(L"&Fichier", 7, true, 0);
  CMenu* sous = fichier->pclGetMenu();
  ASSERT_NE(sous, nullptr);
  COptionMenu* ouvrir = sous->pclAjouteOption(L"&Ouvrir", 0x2345, false, 0);
  ouvrir->SetNom(L"OPT_Ouvrir");
  // An alias is a list of names split by commas, and one entry is enough for a match. The lookup
  // of "OUVRE" below finds the second entry whatever its case.
  CValeur alias(L"open,ouvre");
  ouvrir->SetProprieteParId(Property::Alias, alias);

  EXPECT_EQ(menu->pclChercheId(7), menu.get()) << "the menu answers before its options";
  // 0x12345 cut to its low 16 bits is 0x2345, the identifier of the option in the sub-menu. The
  // search therefore goes down the tree as well as ignoring the high bits.
  EXPECT_EQ(menu->pclChercheId(0x12345), ouvrir) << "identifiers compare on 16 bits";
  EXPECT_EQ(menu->pclChercheNom(L"opt_ouvrir"), ouvrir);
  EXPECT_EQ(menu->pclChercheObjet(L"OPT_Ouvrir", 0), nullptr) << "mode 0 looks at the direct options only";
  EXPECT_EQ(menu->pclChercheObjet(L"OPT_Ouvrir", 1), ouvrir);
  CListeChainee<COptionMenu*> trouves;
  menu->ChercheParAlias(L"OUVRE", trouves);
  ASSERT_EQ(trouves.nNombre(), 1);
  EXPECT_EQ(*trouves.pVaA(0), ouvrir);
  EXPECT_EQ(menu->pclChercheMnemonique(L'f'), fichier);
  // A path has one mnemonic for each level: f opens "&Fichier", then o finds "&Ouvrir" among its
  // options. In "fx" the first letter matches and the second does not, and the result is null, not
  // the part that was found.
  EXPECT_EQ(menu->pclChercheParChemin(L"fo"), ouvrir);
  EXPECT_EQ(menu->pclChercheParChemin(L"fx"), nullptr);
  // The highest identifier is sought in the sub-menus too: the top level holds nothing above 7.
  EXPECT_EQ(menu->nGetIdMax(), 0x2345);
  CValeur complet;
  ouvrir->GetProprieteParId(Property::FullName, complet);
}

TEST_F(MenuTest, ASearchCountsTheShownOptionsTextsDownTheTreeAndListsTheirMatches) {
  Menu menu = NouveauMenu(0);
  COptionMenu* fichier = menu->pclAjouteOption(L"&File", 1, true, 0);
  fichier->pclGetMenu()->pclAjouteOption(L"Save File", 2, false, 0);
  COptionMenu* cachee = fichier->pclGetMenu()->pclAjouteOption(L"Close File", 3, false, 1);
  CValeur faux(0);
  cachee->SetProprieteParId(Property::Visible, faux);

  CListeOccurrences occurrences;
  RequeteRecherche requete;
  requete.sTexte.Affecte(L"File");
  requete.pclReceveur = &occurrences;
  // "&File" and "Save File" make 2. "Close File" would make 3, but it is hidden, so it is neither
  // counted nor given a highlight.
  EXPECT_EQ(menu->nRechercheTexte(requete), 2) << "a hidden option is not searched";
  EXPECT_EQ(occurrences.nNombre(), 2);
  EXPECT_NE(fichier->pclGetSurlignage(), nullptr);
  EXPECT_EQ(cachee->pclGetSurlignage(), nullptr);

  // The request that keeps to the object itself leaves the options alone.
  RequeteRecherche seul;
  seul.sTexte.Affecte(L"File");
  // Without this option the count would be 2, because "Save File" below also matches. This request
  // has no receiver either: the count does not need one.
  seul.nOptions = 0x10;
  EXPECT_EQ(fichier->nRechercheTexte(seul), 1);
  // A request without a text matches nothing, yet it still runs through the tree and drops the
  // highlights of the search before it.
  RequeteRecherche vide;
  EXPECT_EQ(menu->nRechercheTexte(vide), 0);
  EXPECT_EQ(fichier->pclGetSurlignage(), nullptr) << "a new search lets the old matches go";
}

TEST_F(MenuTest, ShortcutsMatchKeysMnemonicsAndKeypadDigits) {
  Menu menu = NouveauMenu();
  COptionMenu* copier = menu->pclAjouteOption(L"Co&pier", 1, false, 0);
  // 0x43 is the key C and the bit 0x4000000 stands for Ctrl, so the comparison covers the key and
  // its modifier together.
  copier->SetRaccourci(0x4000043);  // Ctrl+C
  COptionMenu* zero = menu->pclAjouteOption(L"&\u00E0 z\u00E9ro", 2, false, 1);
  COptionMenu* cinq = menu->pclAjouteOption(L"Cinq", 3, false, 2);
  cinq->SetRaccourci(0x35);
  EXPECT_EQ(menu->pclChercheRaccourci(0x4000043, 0), copier);
  // 0x50 is the key P, the letter marked in "Co&pier", with the letter bit 0x40000000 set. The
  // mnemonic flag is what makes the search look at marked letters; the next line adds the flag
  // that accepts the same key without the letter bit.
  EXPECT_EQ(menu->pclChercheRaccourci(0x40000050, ox::kRaccourciMnemonique), copier);
  EXPECT_EQ(menu->pclChercheRaccourci(0x50, ox::kRaccourciMnemonique | ox::kRaccourciSansBitLettre), copier);
  // 0x30 is the key 0. On a French keyboard à and 0 share that key, so an option marked with à
  // must answer to it.
  EXPECT_EQ(menu->pclChercheRaccourci(0x40000030, ox::kRaccourciMnemonique), zero) << "à stands for 0";
  // 0x65 is the virtual key of the keypad's 5. It has to be brought to 0x35, the key stored in the
  // option, before the two can match.
  EXPECT_EQ(menu->pclChercheRaccourci(0x65, 0), cinq) << "the keypad's 5 is 5";
  Etat(*copier, ox::kOptionGrisee);
  EXPECT_EQ(menu->pclChercheRaccourci(0x4000043, 0), nullptr) << "a greyed option takes no shortcut";
}

TEST_F(MenuTest, StatesAndAccessLevels) {
  Menu menu = NouveauMenu();
  COptionMenu* o = menu->pclAjouteOption(L"O", 1, false, 0);
  // Hidden is not kept as a state: it changes the visibility and the option stays active
  // underneath, so showing it again needs no memory of an earlier state.
  Etat(*o, ox::kOptionCachee);
  EXPECT_FALSE(o->bEstVisible());
  EXPECT_EQ(o->nGetEtat(), ox::kOptionActive);
  Etat(*o, ox::kOptionAfficheBit);
  EXPECT_TRUE(o->bEstVisible());
  EXPECT_EQ(o->nGetEtat(), ox::kOptionActive);
  Etat(*o, 9);
  EXPECT_EQ(o->nGetEtat(), ox::kOptionActive) << "a state above 4 is ignored";

  // The access level limits what the state can become. Writing the active state afterwards still
  // leaves the option grey, and a later call can raise the level but not lower it.
  o->SetNiveauAcces(ox::kAccesGrise);
  Etat(*o, ox::kOptionActive);
  EXPECT_EQ(o->nGetEtat(), ox::kOptionGrisee);
  EXPECT_TRUE(o->bEstInactive());
  o->SetNiveauAcces(ox::kAccesComplet);
  EXPECT_EQ(o->nGetNiveauAcces(), ox::kAccesGrise) << "a lower level is ignored";
  o->SetNiveauAcces(ox::kAccesInvisible);
  EXPECT_FALSE(o->bEstVisible());
  CValeur vrai(1);
  o->SetProprieteParId(Property::Visible, vrai);
  EXPECT_FALSE(o->bEstVisible()) << "level 4 keeps the option hidden";
  // The menu's single option has just been hidden by its level, so nothing in the menu can be
  // chosen.
  EXPECT_TRUE(menu->bEstInactive()) << "a menu without a visible option is inactive";
}

TEST_F(MenuTest, ListingsNumberTheTree) {
  Menu barre = NouveauMenu(0);
  CChaine decrit;
  barre->DecritTexte(decrit, 0);
  CChaineVM liste;
  barre->ListeTexte(nullptr, 0, liste);
  EXPECT_STREQ(decrit.pszOuVide(), L"");
  EXPECT_EQ(liste.nLongueur(), 0);

  CMenu* fichier = barre->pclAjouteOption(L"&File", 10, true, 0)->pclGetMenu();
  fichier->pclAjouteOption(L"&Open", 11, false, 0);
  barre->DecritTexte(decrit, 0);
  // Each option gives a line break, its identifier, its depth counted from 1, and its text with
  // the mnemonic mark. The break comes before the line, so the description starts with one.
  EXPECT_STREQ(decrit.pszOuVide(), L"\r\n10,1,&File\r\n11,2,&Open");

  // The separator goes after the option at position 0, not before it: "&Open" stays first and the
  // separator is 1.2 in the listing below.
  fichier->AjouteSeparateur(0);
  fichier->pclAjouteOption(L"Save\tCtrl+S", 12, false, 99);
  barre->pclAjouteOption(L"Help", 20, false, 99);
  barre->ListeTexte(nullptr, 0, liste);
  // This listing gives the place in the tree, the identifier and the text, with tabs between them.
  // That is why the tab inside "Save\tCtrl+S" becomes four spaces: left as it was, it would read
  // as one more column. The sub-menu "&File" has no line of its own but still takes number 1, so
  // Help is 2. Breaks stand between lines, not before the first.
  EXPECT_STREQ(liste.pszTexte(), L"1.1\t11\t&Open\r\n1.2\t0\t----------\r\n1.3\t12\tSave    Ctrl+S\r\n2\t20\tHelp");
}

// ---- The record

// An option record of version 701: no stored visibility, so state 2 means hidden.
CFluxMemoire Option701(int32_t nEtat) {
  CFluxMemoire flux;
  flux.EcritChaineUTF8(L"OPT_Old", true);
  // The 64-bit identifier is stored as two words, the low one first: 0x11 then 0x22 read back as
  // 0x2200000011.
  flux.EcritEntier(0x11);
  flux.EcritEntier(0x22);
  flux.EcritEntier(701);
  flux.EcritChaineUTF8(L"Old", true);
  flux.EcritChaineUTF8(L"", true);
  flux.EcritEntier(uint32_t(nEtat));
  flux.EcritChaineUTF8(L"second", true);
  flux.EcritMot(0x0102);
  flux.EcritEntier(0);  // separator
  flux.EcritEntier(1);  // checked
  flux.EcritEntier(0x4000053);
  // A style of no option writes its default states, which gives the record a style block of the
  // right length without spelling out its bytes.
  CElementStyleOptionMenu style(nullptr);
  style.EcritEtats(flux);
  // Reading starts at the stream's current position, which is at the end after writing; without
  // the rewind the option would find nothing to read.
  flux.nRembobine();
  return flux;
}

TEST_F(MenuTest, AVersion701RecordWithState2IsAHiddenActiveOption) {
  CFluxMemoire flux = Option701(ox::kOptionCachee);
  Menu menu = NouveauMenu();
  // The option starts with an empty text and identifier 0, so the values checked below can only
  // have come from the record.
  COptionMenu* o = menu->pclAjouteOption(L"", 0, false, 0);
  o->Charge(flux);
  // Nothing may be left over: a field missed or read at the wrong width would show here even if
  // the texts looked right.
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_STREQ(o->pszGetNom(), L"OPT_Old");
  EXPECT_EQ(o->nGetIdentifiant(), 0x2200000011ull);
  EXPECT_STREQ(o->pszGetTexte(), L"Old");
  EXPECT_STREQ(o->pszGetTexte2(), L"second");
  EXPECT_EQ(o->nGetIdOption(), 0x0102);
  EXPECT_TRUE(o->bCoche());
  EXPECT_EQ(o->nGetRaccourci(), 0x4000053u);
  EXPECT_FALSE(o->bEstVisible());
  EXPECT_EQ(o->nGetEtat(), ox::kOptionActive);
  EXPECT_EQ(o->nGetVisibiliteStockee(), 0);
}

// An option record of any version, as each version wrote it; its texts are 8-bit texts, its alias tagged.
CFluxMemoire OptionVersion(uint32_t nVersion, const char* pszTexte) {
  CFluxMemoire flux;
  flux.EcritChaineUTF8(L"OPT_V", true);
  flux.EcritEntier(7);
  flux.EcritEntier(0);
  flux.EcritEntier(nVersion);
  // The text goes out as raw bytes with its closing zero, hence the length plus one. It carries no
  // mark of its encoding, so the reader has to choose a code page.
  flux.Ecrit(pszTexte, uint32_t(strlen(pszTexte) + 1));
  flux.EcritChaineUTF8(L"", true);
  flux.EcritEntier(uint32_t(ox::kOptionGrisee));
  // The stored visibility exists from version 702 on. Version 701 goes straight from the state to
  // the second text, so reading the word there would shift the rest of the record.
  if (nVersion >= 702) flux.EcritEntier(1);
  flux.Ecrit(pszTexte, uint32_t(strlen(pszTexte) + 1));
  flux.EcritMot(0x0304);
  flux.EcritEntier(0);
  flux.EcritEntier(0);
  flux.EcritEntier(0x4000041);
  CElementStyleOptionMenu style(nullptr);
  style.EcritEtats(flux);
  // The tail grew by version: an alias from 703, a lone word in 706 and no other version, and a
  // sized block from 704.
  if (nVersion >= 703) flux.EcritChaineUTF8(L"alias", true);
  if (nVersion == 706) flux.EcritEntier(0x55);
  if (nVersion >= 704) {
    // The extension block's size counts its own word; a later version's extra words are skipped with the block.
    const uint32_t nMots = 1 + (nVersion >= 707) + (nVersion >= 708) + (nVersion > 708);
    // The size is in bytes. Version 704 has one word, the size itself, so it writes 4; version 708
    // has three and writes 12; version 800 stands for a later format with four and writes 16.
    flux.EcritEntier(4 * nMots);
    for (uint32_t i = 1; i < nMots; ++i) flux.EcritEntier(0xA0 + i);
  }
  flux.EcritEntier(0xEEEEEEEE);  // what follows the option stays unread
  flux.nRembobine();
  return flux;
}

TEST_F(MenuTest, EveryOptionRecordVersionReadsItsOwnFieldsAndItsOldTextsInTheOptionsCodePage) {
  // "\xC0\xC1" is two Cyrillic capitals in code page 1251 and two accented Latin ones in 1252.
  const std::wstring kCyrillique = L"\u0410\u0411";
  const std::wstring kLatin = L"\u00C0\u00C1";
  // The list has each version from 701 to 708, so each change of the layout is crossed, and 800
  // for a block longer than the reader knows.
  for (uint32_t nVersion : {701u, 702u, 703u, 704u, 705u, 706u, 707u, 708u, 800u}) {
    SCOPED_TRACE(nVersion);
    CFluxMemoire flux = OptionVersion(nVersion, "\xC0\xC1");
    Menu menu = NouveauMenu();
    COptionMenu* o = menu->pclAjouteOption(L"", 0, false, 0);
    // The code page must be set before the load, because the old texts are decoded while they are
    // read.
    o->SetPageCode(1251);
    o->ChargePartieOption(flux);
    // Finding the marker proves that the load stopped exactly at the record's end, whatever the
    // version; one word too many or too few would give another value.
    EXPECT_EQ(flux.LitEntier(), 0xEEEEEEEEu);
    // The option's code page is 1251 in each round, but it counts only below version 705. From 705
    // on, the same two bytes read as the Latin letters.
    const std::wstring& attendu = nVersion >= 705 ? kLatin : kCyrillique;
    EXPECT_EQ(o->pszGetTexte(), attendu);
    EXPECT_EQ(o->pszGetTexte2(), attendu);
    EXPECT_EQ(o->nGetIdOption(), 0x0304);
    EXPECT_EQ(o->nGetEtat(), ox::kOptionGrisee);
    EXPECT_TRUE(o->bEstVisible());
    EXPECT_STREQ(o->pszGetAlias(), nVersion >= 703 ? L"alias" : L"");
  }
}

TEST_F(MenuTest, AnOptionWritesItsRecordOfVersion708FieldByField) {
  Menu menu = NouveauMenu();
  COptionMenu* o = menu->pclAjouteOption(L"&Open\tCtrl+O", 0x0102, false, 99);
  o->SetRaccourci(0x4000053);
  o->SetNom(L"OPT_Open");
  o->SetIdentifiant(0x0000002200000011ull);
  CValeur texte2(L"two");
  o->SetProprieteParId(Property::SecondText, texte2);
  CValeur alias(L"open");
  o->SetProprieteParId(Property::Alias, alias);
  CValeur coche(1);
  o->SetProprieteParId(Property::MenuChecked, coche);
  CFluxMemoire ecrit;
  o->SauvePartieOption(ecrit);
  // The rewind also returns the number of bytes written, which the comparison below needs.
  const uint32_t n = ecrit.nRembobine();

  CFluxMemoire attendu;
  attendu.EcritChaineUTF8(L"OPT_Open", true);
  attendu.EcritEntier(0x11);
  attendu.EcritEntier(0x22);
  attendu.EcritEntier(708);
  attendu.EcritChaineUTF8(L"&Open\tCtrl+O", true);
  attendu.EcritChaineUTF8(L"", true);
  attendu.EcritEntier(uint32_t(ox::kOptionActive));
  attendu.EcritEntier(1);
  attendu.EcritChaineUTF8(L"two", true);
  attendu.EcritMot(0x0102);
  attendu.EcritEntier(0);
  attendu.EcritEntier(1);
  attendu.EcritEntier(0x4000053);
  // The style block is written by the option's own style, so this test fixes the place of the
  // block in the record but not the bytes inside it.
  o->Style().EcritEtats(attendu);
  attendu.EcritChaineUTF8(L"open", true);
  // The size counts itself: 12 bytes are this word and the two that follow.
  attendu.EcritEntier(12);
  attendu.EcritEntier(0);
  attendu.EcritEntier(0xFFFFFFFF);
  const uint32_t nAttendu = attendu.nRembobine();
  // This must be an assertion that stops the test: with different lengths the memcmp below could
  // read past the end of the shorter stream.
  ASSERT_EQ(n, nAttendu);
  EXPECT_EQ(memcmp(ecrit.pDonnees(), attendu.pDonnees(), n), 0);
}

TEST_F(MenuTest, ASavedTreeReadsBackWholeAndCutsAreRefused) {
  Menu a = NouveauMenu();
  // A negative mark shows that the sign survives being stored as a word.
  a->SetMarque(-5);
  CMenu* sous = a->pclAjouteOption(L"&Edit", 5, true, 0)->pclGetMenu();
  COptionMenu* coller = sous->pclAjouteOption(L"&Paste", 6, false, 0);
  coller->SetRaccourci(0x4000056);
  CValeur alias(L"paste");
  coller->SetProprieteParId(Property::Alias, alias);
  sous->AjouteSeparateur(0);
  a->pclAjouteOption(L"&Quit", 9, false, 99);
  CFluxMemoire flux;
  a->Sauve(flux);
  const uint32_t n = flux.nRembobine();

  Menu b = NouveauMenu();
  b->Charge(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(b->nGetMarque(), -5);
  EXPECT_EQ(Textes(*b), L"&Edit|&Quit");
  ASSERT_TRUE(b->pclGetOption(0)->bEstMenu());
  CMenu* lu = b->pclGetOption(0)->pclGetMenu();
  EXPECT_EQ(Textes(*lu), L"&Paste|-");
  EXPECT_EQ(lu->pclGetOption(0)->nGetRaccourci(), 0x4000056u);
  EXPECT_STREQ(lu->pclGetOption(0)->pszGetAlias(), L"paste");
  // The parent is not among the options' texts and fields; loading has to link the sub-menu to the
  // menu that now holds it, not to the saved one.
  EXPECT_EQ(lu->pclGetParentMenu(), b.get());

  // Tries each length from 0 to n - 1, so the cut falls inside each field and also exactly between
  // two of them. The whole length n is left out because it has just loaded properly.
  for (uint32_t coupe = 0; coupe < n; ++coupe) {
    CFluxMemoire court;
    court.Ecrit(flux.pDonnees(), coupe);
    court.nRembobine();
    // A fresh menu for each cut, since a load that fails midway may leave options behind.
    Menu c = NouveauMenu();
    bool refuse = false;
    // Only a CXError counts as a refusal. A load that returns normally leaves the flag false and
    // fails the check, and the message tells the length at which it happened.
    try {
      c->Charge(court);
    } catch (const CXError&) {
      refuse = true;
    }
    EXPECT_TRUE(refuse) << "cut at " << coupe << " of " << n;
  }
}

TEST_F(MenuTest, MenuVersionsOutsideTheRangeAreRefused) {
  for (auto [version, erreur] : {std::pair{699u, ox::kErrorRecordTooOld}, std::pair{801u, ox::kErrorRecordTooNew}}) {
    CFluxMemoire flux;
    // The version is the first word of a menu's record and here the only one. The error must be
    // the one about the version, so the check has to come before any further read, which would
    // fail for lack of data.
    flux.EcritEntier(version);
    flux.nRembobine();
    Menu m = NouveauMenu();
    try {
      m->Charge(flux);
      // Reached only if the load did not throw.
      ADD_FAILURE() << version;
    } catch (const CXError& e) {
      EXPECT_EQ(NumeroErreur(e), uint32_t(erreur));
    }
  }
}

// ---- The native menu

std::wstring TexteNatif(HMENU hMenu, int position) {
  // The buffer starts as zeros, so an item without text or a failed call gives an empty string.
  // Texts longer than 63 characters would be cut. The item is sought by position because
  // identifiers may be shared.
  wchar_t texte[64] = {};
  GetMenuStringW(hMenu, UINT(position), texte, 64, MF_BYPOSITION);
  return texte;
}

TEST_F(MenuTest, TheNativeMenuMirrorsTheVisibleOptions) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"One", 1, false, 99);
  COptionMenu* deux = menu->pclAjouteOption(L"Two", 2, false, 99);
  CMenu* trois = menu->pclAjouteOption(L"Three", 3, true, 99)->pclGetMenu();
  trois->pclAjouteOption(L"Inner", 31, false, 0);
  ASSERT_TRUE(menu->bCreeMenuNatifSimple());
  const HMENU h = menu->hGetMenuNatif();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetMenuItemCount(h), 3);
  // The native sub-menu must be the very handle that the sub-menu object keeps, or later changes
  // to the object would go to a menu that is not shown.
  EXPECT_EQ(GetSubMenu(h, 2), trois->hGetMenuNatif());
  EXPECT_EQ(TexteNatif(trois->hGetMenuNatif(), 0), L"Inner");

  Etat(*deux, ox::kOptionCachee);
  EXPECT_EQ(GetMenuItemCount(h), 2) << "a hidden option leaves the native menu";
  EXPECT_EQ(TexteNatif(h, 1), L"Three");
  // One write does both things: the high bit shows the option again and the low part makes it
  // grey.
  Etat(*deux, ox::kOptionAfficheBit | ox::kOptionGrisee);
  ASSERT_EQ(GetMenuItemCount(h), 3);
  EXPECT_EQ(TexteNatif(h, 1), L"Two") << "it comes back at its place";
  EXPECT_TRUE(GetMenuState(h, 2, MF_BYCOMMAND) & MF_GRAYED);
  Etat(*deux, ox::kOptionInactive);
  // Windows has separate flags for disabled and grey, so both are masked out and compared
  // together: disabled must be set and grey must not.
  EXPECT_EQ(GetMenuState(h, 2, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), UINT(MF_DISABLED))
      << "an inactive option cannot be chosen and is not grey";
  Etat(*deux, ox::kOptionGrisee);
  CValeur coche(1);
  deux->SetProprieteParId(Property::MenuChecked, coche);
  EXPECT_TRUE(GetMenuState(h, 2, MF_BYCOMMAND) & MF_CHECKED);
  deux->SetLibelle(L"Deux");
  EXPECT_EQ(TexteNatif(h, 1), L"Deux");

  // An option added after the native menu was built is not put into it. The native menu has three
  // items; "Four" joins the tree alone, and removing "One" leaves the two items "Deux" and
  // "Three".
  menu->pclAjouteOption(L"Four", 4, false, 99);
  menu->SupprimeOption(0);
  EXPECT_EQ(GetMenuItemCount(h), 2) << "a removed option leaves the native menu";
  // Destroying a native menu in Windows also destroys the sub-menus attached to it, so the handle
  // kept by the sub-menu has to be cleared too; it would otherwise name a menu that no longer
  // exists.
  menu->DetruitMenuNatif();
  EXPECT_EQ(menu->hGetMenuNatif(), nullptr);
  EXPECT_EQ(trois->hGetMenuNatif(), nullptr);
}

// Separators and sub-menus all have identifier 0: each keeps its own native item when it changes.
TEST_F(MenuTest, OptionsThatShareAnIdentifierKeepTheirOwnNativeItems) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"One", 1, false, 99);
  menu->AjouteSeparateur(0);
  CMenu* sous = menu->pclAjouteOption(L"Sub", 0, true, 99)->pclGetMenu();
  sous->pclAjouteOption(L"Inner", 5, false, 0);
  ASSERT_TRUE(menu->bCreeMenuNatifSimple());
  const HMENU h = menu->hGetMenuNatif();
  ASSERT_EQ(GetMenuItemCount(h), 3);
  // A search by identifier 0 would stop at the first match, the separator at position 1, and turn
  // that into "Renamed". The item has to be found by its place, which is 2.
  sous->SetLibelle(L"Renamed");
  ASSERT_EQ(GetMenuItemCount(h), 3);
  EXPECT_TRUE(GetMenuState(h, 1, MF_BYPOSITION) & MF_SEPARATOR) << "the separator stays where it was";
  EXPECT_EQ(TexteNatif(h, 2), L"Renamed");
  EXPECT_EQ(GetSubMenu(h, 2), sous->hGetMenuNatif());
}

TEST_F(MenuTest, RemovingALinkedCopyHidesItsSource) {
  Menu source = NouveauMenu();
  COptionMenu* original = source->pclAjouteOption(L"Original", 1, false, 0);
  Menu copie = NouveauMenu();
  copie->CopieOptions(source.get(), -1, ox::kCopieLiee, nullptr);
  ASSERT_TRUE(copie->bCreeMenuNatifSimple());
  // The source does not lose the option: it is hidden there, and the pointer to the original stays
  // valid for the check below.
  copie->SupprimeOption(0);
  EXPECT_FALSE(original->bEstVisible());
}

// A copy made in the linked mode forwards its changes to its source while the source lives, and forgets it after.
TEST_F(MenuTest, ALinkedCopyOutlivesItsSource) {
  // Declared outside the block so that it outlives the source, which is released at the closing
  // brace.
  Menu copie = NouveauMenu();
  {
    Menu source = NouveauMenu();
    source->pclAjouteOption(L"Bold", 1, false, 0);
    copie->CopieOptions(source.get(), -1, ox::kCopieLiee, nullptr);
    COptionMenu* lien = copie->pclGetOption(0);
    CValeur coche(1);
    lien->SetProprieteParId(Property::MenuChecked, coche);
    EXPECT_TRUE(source->pclGetOption(0)->bCoche()) << "the source follows while it lives";
  }
  COptionMenu* lien = copie->pclGetOption(0);
  EXPECT_EQ(lien->pclGetSource(), nullptr);
  CValeur decoche(0);
  // Each of these writes would be forwarded to the source if the link were still there. The source
  // is gone, so the changes must stay with the copy; a link left in place would write to released
  // memory.
  lien->SetProprieteParId(Property::MenuChecked, decoche);
  CValeur rouge(0x0000FF);
  lien->SetProprieteParId(Property::TextColour, rouge);
  lien->SetProprieteParId(Property::BackgroundColour, rouge);
  lien->SetProprieteParId(Property::Visible, decoche);
  EXPECT_FALSE(lien->bCoche());
  EXPECT_FALSE(lien->bEstVisible());
}

TEST_F(MenuTest, AnOptionTurnsIntoASubMenuInItsPlace) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"A", 1, false, 0);
  COptionMenu* b = menu->pclAjouteOption(L"&B", 2, false, 99);
  b->SetNom(L"OPT_B");
  menu->pclAjouteOption(L"C", 3, false, 99);
  // The sub-menu is a new object put at position 1 in place of the old option. Work must go on
  // with the returned pointer and not with b. Name, identifier, text and parent are carried over.
  COptionMenu* nouveau = b->pclCreeSousMenu();
  ASSERT_TRUE(nouveau->bEstMenu());
  EXPECT_EQ(menu->pclGetOption(1), nouveau);
  EXPECT_EQ(Textes(*menu), L"A|&B|C");
  EXPECT_STREQ(nouveau->pszGetNom(), L"OPT_B");
  EXPECT_EQ(nouveau->nGetIdOption(), 2);
  EXPECT_EQ(nouveau->pclGetParentMenu(), menu.get());
}

TEST_F(MenuTest, AFontGoesToEveryStateAndTheColourOnlyWhenSet) {
  Menu menu = NouveauMenu();
  COptionMenu* o = menu->pclAjouteOption(L"O", 1, false, 0);
  LOGFONTW police{};
  wcscpy(police.lfFaceName, L"Arial");
  police.lfHeight = -20;
  o->SetPolice(police, 0x0000FF);
  // This colour value means that no colour is given. The second call sets the font again but must
  // leave the red of the first, which is what the loop reads back.
  o->SetPolice(police, 0xFBADC0DE);
  // States are numbered from 1 to 4 and each has its own font and colour, so one call has to reach
  // four places.
  for (int32_t etat = 1; etat <= 4; ++etat) {
    LOGFONTW lue{};
    o->Style().etat(etat).GetLogFont(lue);
    EXPECT_STREQ(lue.lfFaceName, L"Arial") << etat;
    EXPECT_EQ(o->Style().etat(etat).nGetCouleur(), 0x0000FFu) << etat;
  }
}

TEST_F(MenuTest, AWindowsMainMenuIsABarThatKnowsItsWindow) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* fenetre = dynamic_cast<CFenetre*>(objet);
  ASSERT_NE(fenetre, nullptr);
  CMenu* barre = fenetre->Menus().pclMenuPrincipal;
  ASSERT_NE(barre, nullptr);
  EXPECT_FALSE(barre->bPopup());
  EXPECT_EQ(barre->pclGetFenetre(), fenetre);
  COptionMenu* option = barre->pclAjouteOption(L"&File", 1, true, 0);
  EXPECT_TRUE(option->bEstDansBarre());
  // The option was added before this call, so attaching the window has to go through the options
  // already there.
  barre->SetFenetre(fenetre, ox::kProprietaireFenetre);
  EXPECT_EQ(option->pclGetFenetre(), fenetre) << "attaching the bar gives every option the window";
  fenetre->nLibereReference();
}

// A call of an option's procedure that records the values it is given.
struct AppelEnregistre final : IAppelVM {
  // Does nothing because the call object is a member of the procedure below, not an allocation of
  // its own. The test also reads its records after the call has been released.
  void OXSTDCALL Libere() override {}
  void OXSTDCALL Debute() override {}
  void OXSTDCALL SetObjetAppelant(void*) override {}
  void OXSTDCALL PrepareResultat(CValeur*) override {}
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur* pValeur, OXMOT) override {
    // Keeps the type code of each value in the order given; a null value is recorded as 0. The
    // value itself is not kept, as it need not outlive the call.
    codes.push_back(pValeur ? pValeur->nCode() : 0);
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t, OXMOT) override { return 1; }
  OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override { return 1; }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t nArguments, CXError*, OXMOT) override {
    arguments = nArguments;
    return 0;
  }
  std::vector<uint8_t> codes;
  // Stays at -1 if the call is never executed, which tells that case from an execution with 0
  // arguments.
  int32_t arguments = -1;
};
struct ProcedureEnregistree final : ISourceProcedureVM {
  void OXTHISCALL Libere() override {}
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  // Hands out the address of its own member, so the caller may release it but must not free it.
  // One record serves each call of the procedure.
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return &appel; }
  AppelEnregistre appel;
};

// The option's procedure receives an object value then the option's parameter; the option's interface object and its
// references come out of the call as they went in.
TEST_F(MenuTest, AnOptionsProcedureReceivesAnObjectValueAndLeavesTheOptionWhole) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* fenetre = dynamic_cast<CFenetre*>(objet);
  ASSERT_NE(fenetre, nullptr);
  Menu menu = NouveauMenu();
  menu->SetFenetre(fenetre, ox::kProprietaireFenetre);
  COptionMenu* option = menu->pclAjouteOption(L"Run", 12, false, 0);
  ProcedureEnregistree procedure;
  const CValeur parametre(7);
  option->SetProcedure(&procedure, &parametre);
  auto* pclInterface = static_cast<IReferenceChamp*>(option->pclGetInterface());
  // Gives back the reference that came with pclGetInterface, before the count is taken. The
  // balance checked after the execution then covers the execution alone.
  option->nLibereReference();
  const int32_t references = option->nGetReferences();
  option->Execute(fenetre);
  EXPECT_EQ(procedure.appel.arguments, 2);
  EXPECT_EQ(procedure.appel.codes, (std::vector<uint8_t>{uint8_t(ox::TypeCode::kVmObject108), parametre.nCode()}));
  EXPECT_EQ(option->nGetReferences(), references);
  EXPECT_EQ(option->pclGetInterface(), pclInterface);
  EXPECT_EQ(pclInterface->pclGetElement(), option) << "the interface object is still the option's";
  // Pairs with the second pclGetInterface, made inside the check above.
  option->nLibereReference();
  // The procedure lives on this function's stack, so the option lets go of it first. The menu is
  // then released before the window it belongs to.
  option->SetProcedure(nullptr, nullptr);
  menu.reset();
  fenetre->nLibereReference();
}

TEST_F(MenuTest, RenumberingGoesDepthFirst) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"a", 0, false, 99);
  CMenu* sous = menu->pclAjouteOption(L"b", 0, true, 99)->pclGetMenu();
  sous->pclAjouteOption(L"b1", 0, false, 99);
  menu->pclAjouteOption(L"c", 0, false, 99);
  int32_t compteur = 100;
  // The counter goes to the menu itself first, then to its options, entering a sub-menu before
  // passing on: the menu is 100, a is 101, b is 102, b1 is 103 and c is 104. The result is the
  // last number given, not the next free one.
  EXPECT_EQ(menu->nRenumerote(compteur), 104);
  EXPECT_EQ(menu->nGetIdOption(), 100);
  EXPECT_EQ(sous->pclGetOption(0)->nGetIdOption(), 103);
  EXPECT_EQ(menu->pclGetOption(2)->nGetIdOption(), 104);
}

// A byte buffer of the caller's, as the virtual machine hands one over.
class TamponTest : public ITampon {
 public:
  TamponTest() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  // The buffer is a local of the test and its bytes belong to the vector, so there is nothing to
  // free here.
  void OXTHISCALL Detruit(uint32_t) override {}
  // The base's pointer and size are what the other side uses, so they must be set again after each
  // allocation: the vector may have moved, and its old contents are lost. A size of 0 gives a null
  // pointer.
  void OXTHISCALL Alloue(uint32_t n) override {
    octets.assign(n, 0);
    nTaille = n;
    pDonnees = octets.empty() ? nullptr : octets.data();
  }
  std::vector<uint8_t> octets;
};

TEST_F(MenuTest, TheInterfaceObjectsReachTheMenuAndItsOptions) {
  Menu menu = NouveauMenu();
  menu->pclAjouteOption(L"&Open", 11, false, ox::kPositionFin);
  COptionMenu* sous = menu->pclAjouteOption(L"&Recent", 12, true, ox::kPositionFin);
  auto* face = static_cast<IInterfaceMenu*>(static_cast<IReferenceChamp*>(menu->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetNbOptions(), 2);
  EXPECT_FALSE(face->bEstVide());
  // Positions from 0 to count - 1 answer; the count itself answers nothing.
  IInterfaceOptionMenu* premiere = face->pclGetOption(0);
  ASSERT_NE(premiere, nullptr);
  EXPECT_STREQ(premiere->pszGetTexte(), L"&Open");
  EXPECT_EQ(face->pclGetOption(2), nullptr);
  // Positions count the options of both kinds, not the sub-menus alone. Position 0 is a plain
  // option and gives null; the one sub-menu is at 1.
  EXPECT_EQ(face->pclGetSousMenu(0), nullptr);
  IInterfaceMenu* recent = face->pclGetSousMenu(1);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->pclGetElement(), sous);
  EXPECT_EQ(face->pclGetSousMenu(2), nullptr);
  // The virtual machine's event test: an option, and a sub-menu, have the chosen-option event in list 0 alone.
  for (IReferenceChamp* objet : {static_cast<IReferenceChamp*>(premiere), static_cast<IReferenceChamp*>(recent)}) {
    EXPECT_TRUE(objet->bEstDansListe(kEventMenuOption, 0));
    EXPECT_FALSE(objet->bEstDansListe(kEventMenuOption, 1));
    EXPECT_FALSE(objet->bEstDansListe(kEventReset, 0));
    EXPECT_TRUE(objet->bSupporte(kEventMenuOption));
  }
  IInterfaceOptionMenu* parIdentifiant = face->pclChercheIdentifiant(12);
  ASSERT_NE(parIdentifiant, nullptr);
  EXPECT_EQ(parIdentifiant->pclGetElement(), sous);
  parIdentifiant->nLibere();

  // Setting the identifier does not renumber an item built before.
  ASSERT_TRUE(face->bCreeMenuNatif());
  premiere->SetIdentifiant(99);
  EXPECT_EQ(premiere->nGetIdentifiant(), 99u);
  EXPECT_EQ(GetMenuItemID(face->hGetMenuNatif(), 0), 11u);

  // The menu's record goes through the caller's buffer and back.
  face->AjouteOption(L"&Save", 13, OXFALSE, 0);
  TamponTest tampon;
  ASSERT_GT(face->nEcritMenu(&tampon), 0u);
  Menu copie = NouveauMenu();
  auto* faceCopie = static_cast<IInterfaceMenu*>(static_cast<IReferenceChamp*>(copie->pclGetInterface()));
  faceCopie->LitMenu(&tampon);
  EXPECT_EQ(Textes(*copie), L"&Open|&Save|&Recent");
  // The selection frame is made without picture; a picture set afterwards reaches it.
  auto* cadre = static_cast<ICadreCommun*>(face->pclGetCadreSelection());
  ASSERT_NE(cadre, nullptr);
  // The test drops its own reference at once. The menu keeps the frame, so the picture set next
  // still has a frame to reach.
  cadre->Libere();
  face->SetImageSelection(L"selection.png");
  EXPECT_STREQ(face->pszGetImageSelection(), L"selection.png");

  // The interface objects are given back before the two menus go out of scope, so no reference
  // from this test holds on to them.
  premiere->nLibere();
  recent->nLibere();
  face->nLibere();
  faceCopie->nLibere();
}

}  // namespace
}  // namespace ox::test
