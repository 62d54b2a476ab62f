// The children of a container: navigation order, stacking numbers, the sorted view, descendants, names and
// lookup through nested containers, and controls created at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "container_fixture.h"
#include "controls/base/container_control.h"
#include "controls/base/container_element_interface.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_type.h"
#include "controls/base/name_index.h"
#include "controls/base/property_not_implemented.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include <ox220obj/byte_buffer.h>

using ox::test::ChampSimple;
using ox::test::ConteneurTest;
using ox::test::FenetreTest;

namespace {

// Adds a new control to the container, which keeps the only reference.
template <typename T = ChampSimple>
T* Ajoute(CConteneurChamps& conteneur, const wchar_t* pszNom, int32_t nOrdre = ox::kTabNumberOutside,
          int32_t nPlan = ox::kStackingAboveHighest, uint32_t nOptions = ox::kOptionIndex) {
  T* pclChamp = new T;
  pclChamp->SetNom(pszNom);
  if (nOrdre != ox::kTabNumberOutside) pclChamp->DansOrdre(nOrdre);
  pclChamp->SetOrdreEmpilement(nPlan, false);
  conteneur.AjouteChamp(pclChamp, nOptions);
  pclChamp->nLibereReference();
  return pclChamp;
}

std::vector<int32_t> Ordres(const std::vector<ChampSimple*>& champs) {
  std::vector<int32_t> ordres;
  for (ChampSimple* pclChamp : champs) ordres.push_back(pclChamp->nOrdre());
  return ordres;
}

std::vector<int32_t> Plans(const std::vector<ChampSimple*>& champs) {
  std::vector<int32_t> plans;
  for (ChampSimple* pclChamp : champs) plans.push_back(pclChamp->nPlan());
  return plans;
}

// The stacking array agrees with the numbers: entry i holds the child numbered i + 1.
void VerifieTablePlans(CConteneurChamps& conteneur) {
  for (int32_t i = 0; i < conteneur.nGetNbPlans(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChampPlan(i);
    ASSERT_NE(pclChamp, nullptr) << i;
    EXPECT_EQ(pclChamp->nGetOrdreEmpilement(), i + 1) << i;
  }
}

TEST(ContainerChildren, TabNumbersStayDenseAsChildrenComeAndGo) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  std::vector<ChampSimple*> champs;
  for (int i = 0; i < 5; ++i) champs.push_back(Ajoute(c, L"", i));
  ChampSimple* apres = Ajoute(c, L"", ox::kTabNumberAfterLast);
  EXPECT_EQ(apres->nOrdre(), 5);
  ChampSimple* insere = Ajoute(c, L"", 2);
  EXPECT_EQ(insere->nOrdre(), 2);
  EXPECT_EQ(Ordres(champs), (std::vector<int32_t>{0, 1, 3, 4, 5}));
  EXPECT_EQ(apres->nOrdre(), 6);
  ChampSimple* dehors = Ajoute(c, L"", ox::kTabNumberOutside);
  EXPECT_EQ(Ordres(champs), (std::vector<int32_t>{0, 1, 3, 4, 5}));

  c.RetireChamp(insere, 0);
  EXPECT_EQ(Ordres(champs), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(apres->nOrdre(), 5);
  c.RetireChamp(dehors, 0);
  EXPECT_EQ(Ordres(champs), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(c.nGetNbChamps(), 6);
}

// A new tab number (counted from 1) moves the child to that place and shifts the children between; a number past
// the last or below the first goes to the end it is nearest. The numbers stay dense all along.
TEST(ContainerChildren, ANewTabNumberMovesTheChildAndShiftsTheOthers) {
  struct Cas {
    int child;
    int32_t number;
    std::vector<int32_t> places;
  };
  const Cas cas[] = {
      {4, 1, {1, 2, 3, 4, 0}},  {0, 5, {4, 0, 1, 2, 3}},  {1, 3, {0, 2, 1, 3, 4}},
      {2, 99, {0, 1, 4, 2, 3}}, {3, -7, {1, 2, 3, 0, 4}}, {2, 3, {0, 1, 2, 3, 4}},
  };
  for (const Cas& c : cas) {
    FenetreTest fenetre;
    std::vector<ChampSimple*> champs;
    for (int i = 0; i < 5; ++i) champs.push_back(Ajoute(fenetre.Conteneur(), L"", i));
    ASSERT_EQ(champs[c.child]->pclGetChampFenetreMere(), &fenetre);
    CValeur numero(c.number);
    champs[c.child]->SetProprieteParId(Property::TabNumber, numero);
    EXPECT_EQ(Ordres(champs), c.places) << c.child << " to " << c.number;
  }
}

TEST(ContainerChildren, StackingNumbersAndTheirArray) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  std::vector<ChampSimple*> champs = {Ajoute(c, L"", -2, 1), Ajoute(c, L"", -2, 2), Ajoute(c, L"", -2, 3)};
  ChampSimple* deux = Ajoute(c, L"", -2, 2);
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(deux->nPlan(), 2);
  VerifieTablePlans(c);

  // Numbered 0: above the others, and in the array, so that removing it by number cannot drop another entry.
  ChampSimple* dessus = Ajoute(c, L"", -2, 0);
  EXPECT_EQ(dessus->nPlan(), 5);
  EXPECT_EQ(c.nGetNbPlans(), 5);
  VerifieTablePlans(c);
  c.RetireChamp(deux, ox::kOptionStrict);
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(dessus->nPlan(), 4);
  VerifieTablePlans(c);
  c.RetireChamp(dessus, ox::kOptionStrict);
  EXPECT_EQ(c.nGetNbPlans(), 3);
  VerifieTablePlans(c);

  // Out of the stacking order: its removal moves nobody.
  ChampSimple* hors = Ajoute(c, L"", -2, ox::kStackingOutside);
  c.RetireChamp(hors, 0);
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{1, 2, 3}));

  c.ChangeOrdreEmpilement(champs[0], 3);
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{3, 1, 2}));
  VerifieTablePlans(c);
  c.ChangeOrdreEmpilement(champs[1], 99);
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{2, 3, 1}));
  VerifieTablePlans(c);
}

TEST(ContainerChildren, MissingStackingNumbersAreGivenFromTheTop) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  std::vector<ChampSimple*> champs = {Ajoute(c, L"", -2, ox::kStackingOutside), Ajoute(c, L"", -2, 1),
                                      Ajoute(c, L"", -2, ox::kStackingOutside)};
  for (ChampSimple* pclChamp : {champs[0], champs[2]}) pclChamp->SetOrdreEmpilement(0, false);
  c.AttribueOrdresManquants();
  EXPECT_EQ(Plans(champs), (std::vector<int32_t>{3, 1, 2}));
  c.CalculeChevauchements(1);
  VerifieTablePlans(c);
  EXPECT_EQ(c.nGetNbPlans(), 3);
}

TEST(ContainerChildren, SortedViewPutsFocusableChildrenFirstByTabNumber) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* a = Ajoute(c, L"A", 1, 3);
  ChampSimple* b = Ajoute(c, L"B", -2, 1);
  ChampSimple* cc = Ajoute(c, L"C", 0, 4);
  ChampSimple* d = Ajoute(c, L"D", -2, 2);
  EXPECT_EQ(c.pclGetChampTrie(0), cc);
  EXPECT_EQ(c.pclGetChampTrie(1), a);
  EXPECT_EQ(c.pclGetChampTrie(2), b);
  EXPECT_EQ(c.pclGetChampTrie(3), d);
  EXPECT_EQ(c.pclGetChampTrie(4), nullptr);
}

TEST(ContainerChildren, FocusMovesWrapAroundTheOrder) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* premier = Ajoute(c, L"", 0);
  ChampSimple* second = Ajoute(c, L"", 1);
  ChampSimple* dernier = Ajoute(c, L"", 2);
  c.DeplaceFocusInverse(dernier, 1);
  EXPECT_EQ(premier->m_nFocus, 1);
  c.DeplaceFocus(premier);
  EXPECT_EQ(dernier->m_nFocus, 1);
  c.DeplaceFocusSelonSens(premier, false);
  EXPECT_EQ(second->m_nFocus, 1);
}

TEST(ContainerChildren, TabRunsFromTheLastChildOfAContainerControlToItsNextSibling) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* avant = Ajoute(c, L"", 0);
  auto* zone = Ajoute<ConteneurTest>(c, L"Zone", 1);
  ChampSimple* apres = Ajoute(c, L"", 2);
  ChampSimple* interne = Ajoute(zone->Conteneur(), L"", 0);
  EXPECT_TRUE(zone->bPeutPrendreFocus());
  zone->Conteneur().DeplaceFocusInverse(interne, 1);
  EXPECT_EQ(apres->m_nFocus, 1);
  zone->Conteneur().DeplaceFocus(interne);
  EXPECT_EQ(avant->m_nFocus, 1);
}

TEST(ContainerChildren, DescendantsAreCountedAndAddressedDepthFirst) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* bouton = Ajoute(c, L"B");
  auto* zone = Ajoute<ConteneurTest>(c, L"Z");
  ChampSimple* edit1 = Ajoute(zone->Conteneur(), L"E1");
  ChampSimple* edit2 = Ajoute(zone->Conteneur(), L"E2");
  EXPECT_EQ(c.nCompteChamps(), 4);
  EXPECT_EQ(c.pclGetDescendant(0), bouton);
  EXPECT_EQ(c.pclGetDescendant(1), zone);
  EXPECT_EQ(c.pclGetDescendant(2), edit1);
  EXPECT_EQ(c.pclGetDescendant(3), edit2);
  EXPECT_EQ(c.pclGetDescendant(4), nullptr);
  EXPECT_EQ(edit1->pclGetChampFenetreMere(), &fenetre);
  EXPECT_TRUE(c.bContientDescendant(edit2));
  // A control is asked about its own descendants, at any depth.
  auto* interne = Ajoute<ConteneurTest>(zone->Conteneur(), L"Z2");
  ChampSimple* profond = Ajoute(interne->Conteneur(), L"E3");
  EXPECT_TRUE(zone->bEstDescendant(edit1));
  EXPECT_TRUE(zone->bEstDescendant(profond));
  EXPECT_FALSE(edit1->bEstDescendant(zone));
  EXPECT_FALSE(zone->bEstDescendant(bouton));
  EXPECT_FALSE(zone->bEstDescendant(zone));
  EXPECT_FALSE(zone->bEstDescendant(nullptr));
  // Moving in the list changes no number.
  c.DeplaceChamp(zone, 0);
  EXPECT_EQ(c.pclGetChampI(0), zone);
  EXPECT_EQ(c.pclGetChampI(1), bouton);
}

TEST(ControlNames, NamesCompareAndHashIgnoringCaseAndAccents) {
  EXPECT_TRUE(ox::bNomsEgaux(L"\u00e9T\u00e9", L"ETE"));
  EXPECT_TRUE(ox::bNomsEgaux(L"\u00e9t\u00e9", L"ETE"));
  EXPECT_FALSE(ox::bNomsEgaux(L"ETE", L"ET"));
  EXPECT_EQ(ox::nHacheNomChamp(L"\u00e9T\u00e9"), ox::nHacheNomChamp(L"ETE"));
  EXPECT_EQ(ox::nHacheNomChamp(L"\u00e9t\u00e9"), ox::nHacheNomChamp(L"ETE"));
}

TEST(ControlNames, NestedControlsAreFoundThroughEveryAncestor) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  auto* zone = Ajoute<ConteneurTest>(c, L"CC");
  ChampSimple* ete = Ajoute(zone->Conteneur(), L"ETE");
  EXPECT_EQ(c.pclChercheObjet(L"\u00e9t\u00e9", ox::kFindExact), ete);
  EXPECT_EQ(c.pclChercheParNom(L"ETE"), nullptr);
  EXPECT_EQ(zone->Conteneur().pclChercheParNom(L"\u00e9t\u00e9"), ete);
  EXPECT_EQ(c.pclChercheObjet(L"ete", ox::kFindChildren), ete);
  EXPECT_EQ(ete->pclChercheObjet(L"CC", ox::kFindOutward), zone);

  ete->SetNom(L"Hiver");
  for (CConteneurChamps* pclConteneur : {&c, &zone->Conteneur()}) {
    EXPECT_EQ(pclConteneur->pclChercheObjet(L"ETE", ox::kFindExact), nullptr);
    EXPECT_EQ(pclConteneur->pclChercheObjet(L"HIVER", ox::kFindExact), ete);
  }
  EXPECT_EQ(zone->Conteneur().pclChercheParNom(L"hiver"), ete);

  zone->Conteneur().RetireChamp(ete, 0);
  EXPECT_EQ(c.pclChercheObjet(L"Hiver", ox::kFindExact), nullptr);
  EXPECT_EQ(zone->Conteneur().pclChercheParNom(L"Hiver"), nullptr);
  EXPECT_EQ(c.IndexDescendants().nNombre(), 1);  // the container control alone

  ChampSimple* autre = Ajoute(zone->Conteneur(), L"Autre");
  EXPECT_EQ(c.pclChercheObjet(L"AUTRE", ox::kFindExact), autre);
  c.RetireChamp(zone, 0);
  EXPECT_EQ(c.pclChercheObjet(L"Autre", ox::kFindExact), nullptr);
  EXPECT_EQ(c.IndexDescendants().nNombre(), 0);
}

// A child that shows an internal window, found under that window's name when the indexes do not know it.
class ChampFenetreInterne : public ChampSimple {
 public:
  CChamp* pclGetFenetreInterneAffichee() override { return affichee; }
  CChamp* affichee = nullptr;
};

TEST(ControlNames, TheInternalWindowThatAChildShowsIsFoundByItsName) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  auto* hote = Ajoute<ChampFenetreInterne>(c, L"Inner");
  FenetreTest interne;
  interne.SetNom(L"IW_Orders");
  EXPECT_EQ(c.pclChercheObjet(L"IW_Orders", ox::kFindExact), nullptr) << "nothing loaded yet";
  hote->affichee = &interne;
  EXPECT_EQ(c.pclChercheObjet(L"iw_orders", ox::kFindExact), &interne);
  EXPECT_EQ(c.pclChercheObjet(L"IW_Orders", ox::kFindIndexOnly), &interne);
  EXPECT_EQ(c.pclChercheObjet(L"Inner", ox::kFindExact), hote) << "the index answers first";
  EXPECT_EQ(c.pclChercheObjet(L"IW_Other", ox::kFindExact), nullptr);
  hote->affichee = nullptr;
}

TEST(ControlNames, WhoHoldsAKeyWhenTwoControlsShareIt) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* total = Ajoute(c, L"Total");
  Ajoute(c, L"TOTAL");
  EXPECT_EQ(c.pclChercheParNom(L"total"), total);

  // A button wins a key from a column, whichever came first.
  auto* colonne = new ChampSimple(56);
  colonne->SetNom(L"Prix");
  c.AjouteChamp(colonne, ox::kOptionIndex);
  colonne->nLibereReference();
  ChampSimple* bouton = Ajoute(c, L"Prix");
  EXPECT_EQ(c.pclChercheObjet(L"Prix", ox::kFindExact), bouton);

  // A control that bears the name of its container base stays below it.
  auto* base = Ajoute<ConteneurTest>(c, L"Base");
  base->m_nType = 40;
  ChampSimple* homonyme = Ajoute(base->Conteneur(), L"Base");
  EXPECT_EQ(base->Conteneur().pclChercheObjet(L"Base", ox::kFindExact), homonyme);
  EXPECT_EQ(c.pclChercheObjet(L"Base", ox::kFindExact), base);
}

TEST(ControlNames, BracketedNamesAreIndexedUnderBothKeys) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  auto* edit = new ChampSimple(2);
  edit->m_bCrochets = true;
  edit->SetNom(L"E[2]");
  c.AjouteChamp(edit, ox::kOptionIndex);
  edit->nLibereReference();
  EXPECT_EQ(c.pclChercheParNom(L"E"), edit);
  EXPECT_EQ(c.pclChercheParNom(L"e[2]"), edit);
  // A rename moves both keys: nothing is left under the old ones once the control has gone.
  edit->SetNom(L"F[3]");
  for (const wchar_t* pszAncien : {L"E", L"E[2]"}) {
    EXPECT_EQ(c.pclChercheParNom(pszAncien), nullptr) << pszAncien;
    EXPECT_EQ(c.pclChercheObjet(pszAncien, ox::kFindExact), nullptr) << pszAncien;
  }
  EXPECT_EQ(c.pclChercheParNom(L"F"), edit);
  EXPECT_EQ(c.pclChercheObjet(L"f[3]", ox::kFindExact), edit);
  c.RetireChamp(edit, 0);
  EXPECT_EQ(c.IndexEnfants().nNombre(), 0);
  EXPECT_EQ(c.IndexDescendants().nNombre(), 0);
}

// A looper's row: a container outside the chain of parent containers, owned by its looper.
class RangeeTest : public CChamp, public ox::IProprietaireConteneur {
 public:
  explicit RangeeTest(CChamp& boucle) : m_boucle(boucle), m_conteneur(*this) {}
  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &m_conteneur; }
  CChamp* pclGetChampProprietaire() override { return &m_boucle; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetZoneRepetee() override { return &m_boucle; }
  int64_t nGetLigneRepetition() override { return m_nLigne; }
  CChamp* pclGetModeleRepete(CChamp* pclCopie) override { return pclCopie == m_pclCopie ? m_pclModele : nullptr; }
  CConteneurChamps& Conteneur() { return m_conteneur; }
  int64_t m_nLigne = -1;
  CChamp* m_pclCopie = nullptr;
  CChamp* m_pclModele = nullptr;

 private:
  CChamp& m_boucle;
  CConteneurChamps m_conteneur;
};

// What leaves a looper row's indexes leaves those of the looper's own container, where the looper enters the
// controls of its rows, under the name and under a key taken away alone.
TEST(ControlNames, AControlLeavingALooperRowLeavesTheLoopersContainerToo) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* boucle = Ajoute(c, L"Boucle");
  RangeeTest rangee(*boucle);
  ChampSimple* copie = Ajoute(rangee.Conteneur(), L"Ville");
  copie->AjouteReference();
  c.IndexeChamp(copie);
  c.IndexeNom(copie, L"Cle");
  const ox::NameIndex& index = c.IndexDescendants();
  ASSERT_EQ(index.pclCherche(L"Ville"), copie);
  rangee.Conteneur().DesindexeNomRecursif(copie, L"Cle");
  EXPECT_EQ(index.pclCherche(L"Cle"), nullptr);
  EXPECT_EQ(index.pclCherche(L"Ville"), copie) << "only the key asked goes";
  rangee.Conteneur().RetireChamp(copie, 0);
  EXPECT_EQ(rangee.Conteneur().IndexDescendants().pclCherche(L"Ville"), nullptr);
  EXPECT_EQ(index.pclCherche(L"Ville"), nullptr);
  EXPECT_EQ(c.pclChercheObjet(L"Ville", ox::kFindExact), nullptr);
  EXPECT_EQ(index.pclCherche(L"Boucle"), boucle) << "the looper itself stays";
  copie->nLibereReference();
}

// A looper row's copy of a template is named after the looper, its row counted from 1 and its template ("the
// third row of looper L" is L[3]), and is keyed under its template's name; a control of the row that copies no
// template, or one that is not repeated, keeps its own name.
TEST(ControlNames, ALooperRowsCopyIsNamedAfterItsRowAndItsTemplate) {
  FenetreTest fenetre;
  fenetre.SetNom(L"W");
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* boucle = Ajoute(c, L"L");
  ChampSimple* modele = Ajoute(c, L"Ville");
  RangeeTest rangee(*boucle);
  ChampSimple* copie = Ajoute(rangee.Conteneur(), L"__Ville[17]");
  ChampSimple* autre = Ajoute(rangee.Conteneur(), L"__Pays[18]");
  ChampSimple* simple = Ajoute(rangee.Conteneur(), L"Fixe");
  rangee.m_pclCopie = copie;
  rangee.m_pclModele = modele;
  for (ChampSimple* pclChamp : {copie, autre, simple}) pclChamp->SetFenetreMere(&fenetre);
  copie->SetGenreRepetition(8);
  autre->SetGenreRepetition(8);
  CChaine sBoucle;
  boucle->GetNomComplet(sBoucle);
  const std::wstring boucleNom = sBoucle.pszOuVide();
  struct Cas {
    int64_t nLigne;
    ChampSimple* pclChamp;
    const wchar_t* pszSuite;
    const wchar_t* pszCle;
  };
  for (const Cas& cas : {Cas{2, copie, L"[3].Ville", L"Ville"}, Cas{0, copie, L"[1].Ville", L"Ville"},
                         Cas{-1, copie, L".Ville", L"Ville"}, Cas{4, autre, L"[5].__Pays[18]", L"__Pays[18]"}}) {
    rangee.m_nLigne = cas.nLigne;
    CChaine sNom;
    cas.pclChamp->GetNomComplet(sNom);
    EXPECT_EQ(std::wstring(sNom.pszOuVide()), boucleNom + cas.pszSuite) << cas.nLigne;
    EXPECT_STREQ(cas.pclChamp->CChamp::pszGetNomIndex(), cas.pszCle) << cas.nLigne;
  }
  CChaine sFixe;
  simple->GetNomComplet(sFixe);
  EXPECT_EQ(std::wstring(sFixe.pszOuVide()).find(L"[5]"), std::wstring::npos) << "not repeated";
  EXPECT_STREQ(simple->CChamp::pszGetNomIndex(), L"Fixe");
}

TEST(ControlNames, RenamingAnUnnamedControlEntersNothing) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* sansNom = Ajoute(c, L"");
  sansNom->SetNom(L"Nouveau");
  EXPECT_EQ(c.pclChercheParNom(L"Nouveau"), nullptr);
  // In design mode the children are asked in order.
  fenetre.m_bMarquee = true;
  EXPECT_EQ(c.pclChercheParNom(L"Nouveau"), sansNom);
}

TEST(ControlNames, AutomaticNamesSkipTakenOnes) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  CChaine sPremier;
  c.GenereNomAuto(sPremier);
  int32_t n = 0;
  ASSERT_EQ(swscanf(sPremier.pszOuVide(), L"_AUTO_%d", &n), 1);
  CChaine sPris;
  sPris.Formate(L"_AUTO_%d", n + 1);
  Ajoute(c, sPris.psz());
  CChaine sSuivant;
  c.GenereNomAuto(sSuivant);
  CChaine sAttendu;
  sAttendu.Formate(L"_AUTO_%d", n + 2);
  EXPECT_TRUE(sSuivant.bEgal(sAttendu.psz())) << sSuivant.pszOuVide();
  CChaine sApres;
  c.GenereNomAuto(sApres);
  sAttendu.Formate(L"_AUTO_%d", n + 3);
  EXPECT_TRUE(sApres.bEgal(sAttendu.psz())) << sApres.pszOuVide();
}

TEST(ControlNames, FullNamesRunThroughContainerBases) {
  FenetreTest fenetre;
  fenetre.SetNom(L"W");
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* bouton = Ajoute(c, L"B");
  auto* base = Ajoute<ConteneurTest>(c, L"C");
  base->m_nType = 40;
  ChampSimple* interne = Ajoute(base->Conteneur(), L"B2");
  CChaine sNom;
  bouton->GetNomComplet(sNom);
  EXPECT_STREQ(sNom.pszOuVide(), L"W.B");
  interne->GetNomComplet(sNom);
  EXPECT_STREQ(sNom.pszOuVide(), L"W.C.B2");
}

// The container, the two groups and the two internal windows answer for their children's container; the other
// containers and the window do not, and a child finds the one that encloses it.
TEST(ControlNames, OnlyContainerBasesAnswerForTheirChildrensContainer) {
  struct Case {
    ox::ControlType type;
    bool base;
  };
  const Case cases[] = {
      {ox::ControlType::ContainerBase, true},
      {ox::ControlType::Type42Flagged, true},
      {ox::ControlType::Type43, true},
      {ox::ControlType::InternalWindow, true},
      {ox::ControlType::InternalWindowLocked, true},
      {ox::ControlType::CollapsibleContainer, false},
      {ox::ControlType::DockableBar, false},
      {ox::ControlType::Tab, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ox::nIdType(c.type));
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(c.type), &pclObjet), S_OK);
    auto* pclConteneur = dynamic_cast<CChampConteneur*>(pclObjet);
    ASSERT_NE(pclConteneur, nullptr);
    EXPECT_EQ(pclConteneur->Conteneur().Proprietaire().pclGetChampConteneurBase(),
              c.base ? static_cast<CChamp*>(pclConteneur) : nullptr);
    ChampSimple* pclEnfant = Ajoute(pclConteneur->Conteneur(), L"Enfant");
    EXPECT_EQ(pclEnfant->pclGetChampConteneurBaseEnglobant(), c.base ? static_cast<CChamp*>(pclConteneur) : nullptr);
    pclObjet->nLibereReference();
  }
  FenetreTest fenetre;
  EXPECT_EQ(fenetre.Conteneur().Proprietaire().pclGetChampConteneurBase(), nullptr);
}

TEST(ContainerCreation, RunTimeControlsAreNamedNumberedAndRefusedWhenNamesClash) {
  ox::test::TypesDeTest types;
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  Ajoute(c, L"Existant", 0, 1);
  Ajoute(c, L"Autre", 1, 2);

  CXError erreur;
  EXPECT_EQ(c.pclCreeChamp(ChampSimple::kType, L"existant", nullptr, nullptr, &erreur), nullptr);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), uint32_t(ox::kErrorNameAlreadyUsed));
  CXError refus;
  EXPECT_EQ(c.pclCreeChamp(56, L"Colonne", nullptr, nullptr, &refus), nullptr);
  EXPECT_EQ(uint32_t(refus.nIdentifiant), uint32_t(ox::kErrorTypeNotCreatable));
  EXPECT_EQ(c.nGetNbChamps(), 2);

  // Whether its native window could be made or not, the control is a child numbered after the others.
  CXError creation;
  c.pclCreeChamp(ChampSimple::kType, nullptr, nullptr, nullptr, &creation);
  ASSERT_EQ(c.nGetNbChamps(), 3);
  auto* nouveau = static_cast<ChampSimple*>(c.pclGetChampI(2));
  EXPECT_EQ(nouveau->nOrdre(), 2);
  EXPECT_EQ(nouveau->nPlan(), 2);
  EXPECT_EQ(wcsncmp(nouveau->pszGetNom(), L"_AUTO_", 6), 0);
  EXPECT_EQ(c.pclChercheParNom(nouveau->pszGetNom()), nouveau);
  EXPECT_TRUE(nouveau->bCreeALExecution());
}

// A control made at run time reads no record: a colour written -3 on it takes back the colours it was made with.
TEST(ContainerCreation, ARunTimeControlTakesBackTheColoursItWasMadeWith) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  // Outside the container: the test window has no native window to make the control's in.
  ox::DemandeCreationChamp demande;
  demande.bHorsConteneur = 1;
  CXError erreur;
  CChamp* edit = c.pclCreeChamp(ox::nIdType(ox::ControlType::Edit), L"Saisie", nullptr, &demande, &erreur);
  ASSERT_NE(edit, nullptr);
  for (const Property property : {Property::TextColour, Property::BackgroundColour}) {
    CValeur made;
    edit->GetProprieteParId(property, made);
    CValeur colour(int32_t(RGB(0, 150, 140)));
    edit->SetProprieteParId(property, colour);
    CValeur reset(-3);
    edit->SetProprieteParId(property, reset);
    CValeur answer;
    edit->GetProprieteParId(property, answer);
    EXPECT_EQ(nValeurEntier(answer), nValeurEntier(made)) << "property " << int(property);
  }
  edit->nLibereReference();
}

}  // namespace

namespace {

// An element that holds controls, as the caret-and-selection element does, seen through its interface object.
class ElementTest : public ChampSimple, public ox::IElementConteneur, public ox::IProprietaireConteneur {
 public:
  ElementTest() : ChampSimple(65), m_conteneur(*this) {}
  CChamp& ChampElement() override { return *this; }
  CConteneurChamps& ConteneurElement() override { return m_conteneur; }
  CChamp* pclGetHote() override { return nullptr; }
  SIZE& Taille96() override { return m_taille; }
  CElementStyle* pclGetStyleElement() override { return &m_style; }
  int32_t& nValeurStyle() override { return m_nStyle; }
  int32_t& nValeur1() override { return m_nValeur1; }
  int32_t& nValeur2() override { return m_nValeur2; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetElementPositionSelection() override { return this; }

  CConteneurChamps m_conteneur;
  CElementStyle m_style{nullptr};
  SIZE m_taille{120, 40};
  int32_t m_nStyle = 0, m_nValeur1 = 7, m_nValeur2 = 0;
};

// A byte buffer of the boundary, as another module hands one over.
class Tampon : public ITampon {
 public:
  Tampon() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~Tampon() { free(pDonnees); }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t n) override {
    free(pDonnees);
    pDonnees = n ? malloc(n) : nullptr;
    nTaille = n;
  }
};

TEST(ContainerElementInterface, ForwardsToTheElementAndBoundsTheChildNumber) {
  auto* element = new ElementTest;
  Ajoute(element->m_conteneur, L"Premier");
  ChampSimple* second = Ajoute(element->m_conteneur, L"Second");
  auto* objet = new CInterfaceElementPositionSelection(*element);
  IElementsConteneur* commune = objet->pclGetTableCommune();

  EXPECT_EQ(commune->nAjouteReference(), 2);
  EXPECT_EQ(element->nGetReferences(), 2);
  EXPECT_EQ(commune->nLibere(), 1);
  EXPECT_EQ(commune->nGetNbChamps(), 2);
  EXPECT_STREQ(commune->pclGetChampNumero(1)->pszGetNom(), L"Premier");
  EXPECT_EQ(commune->pclGetChampNumero(2), second);
  for (int32_t nNumero : {0, 3, -1, 0x7FFFFFFF}) EXPECT_EQ(commune->pclGetChampNumero(nNumero), nullptr) << nNumero;
  EXPECT_EQ(commune->pclChercheParNom(L"second"), second);
  // Lookups inside the element stop at its own children.
  EXPECT_EQ(element->m_conteneur.pclChercheObjet(L"Absent", ox::kFindChildren), nullptr);

  objet->SetValeur2(9);
  EXPECT_EQ(objet->nGetValeur2(), 9);
  EXPECT_EQ(objet->nGetValeur1(), 7);
  int32_t nLargeur = 0, nHauteur = 0;
  objet->GetTaille(&nLargeur, &nHauteur);
  EXPECT_EQ(nLargeur, 120);
  EXPECT_EQ(nHauteur, 40);

  // The frame's bytes read back unchanged.
  Tampon avant, apres;
  objet->GetCadre(&avant);
  ASSERT_GT(avant.nTaille, 0u);
  objet->SetCadre(&avant);
  objet->GetCadre(&apres);
  ASSERT_EQ(apres.nTaille, avant.nTaille);
  EXPECT_EQ(memcmp(apres.pDonnees, avant.pDonnees, avant.nTaille), 0);

  // The style element's interface object comes with a reference of the style element, which its release gives back.
  IElementStyleCommun* style = objet->pclGetInterfaceStyle();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->pclGetElement(), &element->m_style);
  style->Libere();

  commune->RetireChamp(second);
  EXPECT_EQ(commune->nGetNbChamps(), 1);
  objet->Detruit();
  element->nLibereReference();
}

// The common table's container operations address the element's descendants depth first, give their interface
// objects with a reference, move a child in the list, and remove a child with the controls it holds.
TEST(ContainerElementInterface, TheCommonTableAddressesMovesAndRemovesDescendants) {
  auto* element = new ElementTest;
  ChampSimple* premier = Ajoute(element->m_conteneur, L"Premier");
  auto* zone = Ajoute<ConteneurTest>(element->m_conteneur, L"Zone");
  ChampSimple* interne1 = Ajoute(zone->Conteneur(), L"Interne1");
  ChampSimple* interne2 = Ajoute(zone->Conteneur(), L"Interne2");
  auto* objet = new CInterfaceElementPositionSelection(*element);
  IElementsConteneur* commune = objet->pclGetTableCommune();

  EXPECT_EQ(commune->nCompteChamps(), 4);
  const CChamp* attendus[] = {premier, zone, interne1, interne2};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(commune->pclGetDescendant(i), attendus[i]) << i;
  for (int32_t i : {-1, 4, 0x7FFFFFFF}) {
    EXPECT_EQ(commune->pclGetDescendant(i), nullptr) << i;
    EXPECT_EQ(commune->pclGetInterfaceDescendant(i), nullptr) << i;
  }
  const int32_t nAvant = interne1->nGetReferences();
  void* pclInterface = commune->pclGetInterfaceDescendant(2);
  EXPECT_EQ(interne1->nGetReferences(), nAvant + 1) << "the interface object comes with a reference";
  EXPECT_EQ(pclInterface, interne1->pclGetInterface());
  interne1->nLibereReference();
  interne1->nLibereReference();

  commune->DeplaceChamp(zone, 0);
  EXPECT_EQ(commune->pclGetChampNumero(1), zone);
  EXPECT_EQ(commune->pclGetDescendant(1), interne1) << "the zone's children follow it";
  EXPECT_EQ(commune->pclGetDescendant(3), premier);

  auto* ajoute = new ChampSimple;
  ajoute->SetNom(L"Ajoute");
  commune->AjouteChampSimple(ajoute);
  ajoute->nLibereReference();
  EXPECT_EQ(commune->nGetNbChamps(), 3);
  EXPECT_EQ(commune->pclGetChampNumero(3), ajoute);

  const auto garde = ox::Reference<ChampSimple>(interne2);
  commune->RetireArborescence(zone);
  EXPECT_EQ(commune->nGetNbChamps(), 2);
  EXPECT_EQ(commune->nCompteChamps(), 2);
  EXPECT_EQ(commune->pclChercheParNom(L"Interne2"), nullptr);
  EXPECT_EQ(interne2->pclGetConteneur(), nullptr) << "the zone's children left with it";

  // The size and style value of the element, without a host to convert them.
  objet->SetTaille(50, 60);
  int32_t nLargeur = 0, nHauteur = 0;
  objet->GetTaille(&nLargeur, &nHauteur);
  EXPECT_EQ(nLargeur, 50);
  EXPECT_EQ(nHauteur, 60);
  objet->SetValeurStyle(3);
  int32_t nStyle = 0;
  objet->GetValeurStyle(&nStyle);
  EXPECT_EQ(nStyle, 3);

  objet->Detruit();
  element->nLibereReference();
}

}  // namespace

namespace {

// The same rectangle in device pixels and at 96 dpi.
void Place(ChampSimple* pclChamp, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) {
  ox::ControlGeometry& g = pclChamp->Geometrie();
  g.nX = g.nX96 = x;
  g.nY = g.nY96 = y;
  g.nLargeur = g.nLargeur96 = nLargeur;
  g.nHauteur = g.nHauteur96 = nHauteur;
}

TEST(ContainerStacking, OverlapsFollowRectanglesLayersAndAnchoring) {
  FenetreTest fenetre;
  fenetre.Geometrie().nLargeur96 = 400;
  fenetre.Geometrie().nHauteur96 = 300;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* a = Ajoute(c, L"A");
  ChampSimple* b = Ajoute(c, L"B");
  Place(a, 0, 0, 50, 20);
  Place(b, 50, 0, 50, 20);
  EXPECT_FALSE(c.bSeChevauchent(a, b, 0));  // edges that touch do not overlap
  Place(b, 49, 0, 50, 20);
  EXPECT_TRUE(c.bSeChevauchent(a, b, 0));
  a->Empilement().nCouche = 2;
  b->Empilement().nCouche = 3;
  EXPECT_FALSE(c.bSeChevauchent(a, b, 0));
  b->Empilement().tabCouches = {2};
  EXPECT_TRUE(c.bSeChevauchent(a, b, 0));
  // A control repeated row by row, on either side, overlaps no one.
  b->Empilement() = ox::Stacking{};
  a->Empilement() = ox::Stacking{};
  for (ChampSimple* pclRepete : {a, b}) {
    pclRepete->SetGenreRepetition(4);
    EXPECT_FALSE(c.bSeChevauchent(a, b, 0));
    EXPECT_FALSE(c.bSeChevauchent(b, a, 0));
    pclRepete->SetGenreRepetition(0);
  }
  EXPECT_TRUE(c.bSeChevauchent(a, b, 0));

  // A control that moves right with a window without maximum width may reach any control to its right.
  a->Empilement() = ox::Stacking{};
  b->Empilement() = ox::Stacking{};
  Place(b, 5000, 5, 50, 20);
  EXPECT_FALSE(c.bSeChevauchent(a, b, 0));
  a->Ancrage().nDrapeaux = ox::kAnchorLeft;
  EXPECT_TRUE(c.bSeChevauchent(a, b, 0));
  fenetre.Geometrie().nLargeurMax96 = 400;
  EXPECT_FALSE(c.bSeChevauchent(a, b, 0));
}

// Inside a container, how far an anchored child may reach is bounded by the container's own sizes, not the window's.
TEST(ContainerStacking, InAContainerTheContainersSizesBoundAnAnchoredChildsReach) {
  FenetreTest fenetre;
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::ContainerBase), &pclObjet), S_OK);
  auto* pclBase = dynamic_cast<CChampConteneur*>(pclObjet);
  ASSERT_NE(pclBase, nullptr);
  pclBase->Geometrie().nLargeur96 = 200;
  pclBase->Geometrie().nHauteur96 = 100;
  CConteneurChamps& c = pclBase->Conteneur();
  ChampSimple* a = Ajoute(c, L"A");
  ChampSimple* b = Ajoute(c, L"B");
  for (ChampSimple* pclChamp : {a, b}) pclChamp->Hierarchie().pclFenetreMere = &fenetre;
  Place(a, 0, 0, 50, 20);
  Place(b, 5000, 5, 50, 20);
  a->Ancrage().nDrapeaux = ox::kAnchorLeft;
  fenetre.Geometrie().nLargeurMax96 = 400;
  EXPECT_TRUE(c.bSeChevauchent(a, b, 0)) << "the container has no maximum width";
  pclBase->Geometrie().nLargeurMax96 = 300;
  EXPECT_FALSE(c.bSeChevauchent(a, b, 0));
  for (ChampSimple* pclChamp : {a, b}) pclChamp->Hierarchie().pclFenetreMere = nullptr;
  pclObjet->nLibereReference();
}

// A copy whose native window cannot be made is refused with its name and leaves nothing behind: it is neither a
// child nor a name of the container, so that the same name can be given to the next copy.
TEST(ContainerCreation, ACopyWhoseWindowCannotBeMadeLeavesNoChildAndNoName) {
  ox::test::TypesDeTest types;
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* source = Ajoute(c, L"Source", 0, 1);
  const HWND hGone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(hGone);

  CDemandeDuplication demande;
  demande.pszNom = L"Copie";
  demande.hParent = hGone;
  CXError erreur;
  EXPECT_EQ(pclDupliqueChamp(*source, demande, &erreur), nullptr);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), uint32_t(ox::kErrorWindowNotCreated));
  EXPECT_EQ(c.nGetNbChamps(), 1);
  EXPECT_EQ(c.pclChercheParNom(L"Copie"), nullptr);

  // The name is free again: a second try fails for the same reason, not for a name in use.
  CXError encore;
  EXPECT_EQ(pclDupliqueChamp(*source, demande, &encore), nullptr);
  EXPECT_EQ(uint32_t(encore.nIdentifiant), uint32_t(ox::kErrorWindowNotCreated));
  EXPECT_EQ(c.nGetNbChamps(), 1);
}

TEST(ContainerCreation, AChildWhoseWindowCannotBeMadeStopsTheCreationWithItsName) {
  FenetreTest fenetre;
  Ajoute(fenetre.Conteneur(), L"SansFenetre");
  try {
    fenetre.Conteneur().CreeFenetresChamps(nullptr, 0);
    ADD_FAILURE() << "a child window needs a parent";
  } catch (const CXError& erreur) {
    EXPECT_EQ(uint32_t(erreur.nIdentifiant), uint32_t(ox::kErrorChildWindowNotCreated));
  }
}

}  // namespace

namespace {

// Whether the two controls are recorded as overlapping, from either side.
bool bRecouvrement(CChamp* a, CChamp* b) { return a->bChevauchementGere(b) || b->bChevauchementGere(a); }

TEST(ContainerStacking, MovingOneControlUpdatesOnlyItsOwnOverlaps) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* a = Ajoute(c, L"A");
  ChampSimple* b = Ajoute(c, L"B");
  ChampSimple* mobile = Ajoute(c, L"Mobile");
  Place(a, 0, 0, 100, 100);
  Place(b, 50, 50, 100, 100);
  Place(mobile, 120, 120, 50, 50);
  c.CalculeChevauchements(1);
  EXPECT_TRUE(bRecouvrement(a, b));
  EXPECT_TRUE(bRecouvrement(b, mobile));
  EXPECT_FALSE(bRecouvrement(a, mobile));

  // B leaves A without telling anyone; the mobile control moves onto A alone.
  Place(b, 300, 300, 10, 10);
  Place(mobile, 10, 10, 20, 20);
  c.MetAJourChevauchements(mobile);
  EXPECT_TRUE(bRecouvrement(a, mobile));
  EXPECT_FALSE(bRecouvrement(b, mobile));
  EXPECT_TRUE(bRecouvrement(a, b));  // not the mobile control's pair: left as it was

  // A move changes the current rectangle only; the design one stays on A, yet the pair goes.
  mobile->Geometrie().nX = mobile->Geometrie().nY = 200;
  c.MetAJourChevauchements(mobile);
  EXPECT_FALSE(bRecouvrement(a, mobile));
}

TEST(ContainerStacking, ALoadFindsThePairsThatEveryPairTestFinds) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  std::vector<ChampSimple*> champs;
  uint32_t graine = 12345;
  const auto hasard = [&](uint32_t n) {
    graine = graine * 1103515245u + 12345u;
    return int32_t((graine >> 8) % n);
  };
  for (int i = 0; i < 60; ++i) {
    ChampSimple* pclChamp = Ajoute(c, L"");
    pclChamp->Geometrie().nX96 = hasard(400);
    pclChamp->Geometrie().nY96 = hasard(300);
    pclChamp->Geometrie().nLargeur96 = hasard(60);
    pclChamp->Geometrie().nHauteur96 = hasard(40);
    if (i % 7 == 0) pclChamp->Ancrage().nDrapeaux = ox::kAnchorLeft;
    if (i % 11 == 0) pclChamp->Ancrage().nDrapeaux = ox::kAnchorHeight | ox::kAnchorTop;
    champs.push_back(pclChamp);
  }
  fenetre.Geometrie().nLargeur96 = 400;
  fenetre.Geometrie().nHauteur96 = 300;
  fenetre.Geometrie().nLargeurMax96 = 500;
  fenetre.Geometrie().nHauteurMax96 = 350;
  c.CalculeChevauchements(1);
  int32_t nPaires = 0;
  for (size_t i = 0; i < champs.size(); ++i)
    for (size_t j = i + 1; j < champs.size(); ++j) {
      const bool bAttendu = c.bSeChevauchent(champs[i], champs[j], 1);
      EXPECT_EQ(bRecouvrement(champs[i], champs[j]), bAttendu) << i << " " << j;
      nPaires += bAttendu;
    }
  EXPECT_GT(nPaires, 10);
}

}  // namespace

namespace {

// A popup parent window for the children's native windows, destroyed with the helper.
class FenetreNative {
 public:
  explicit FenetreNative(DWORD nStyle = WS_POPUP, int32_t x = 0, int32_t y = 0, int32_t l = 400, int32_t h = 300) {
    bEnregistreClassesFenetres(GetModuleHandleW(nullptr));
    m_h = CreateWindowExW(0, L"STATIC", L"", nStyle, x, y, l, h, nullptr, nullptr, nullptr, nullptr);
  }
  FenetreNative(const FenetreNative&) = delete;
  FenetreNative& operator=(const FenetreNative&) = delete;
  ~FenetreNative() { DestroyWindow(m_h); }
  HWND h() const { return m_h; }

 private:
  HWND m_h;
};

// The native windows of the children, from the top of the Z order down.
std::vector<HWND> OrdreNatif(HWND hParent) {
  std::vector<HWND> ordre;
  for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) ordre.push_back(h);
  return ordre;
}

TEST(ContainerStacking, NativeWindowsFollowTheStackingOrder) {
  const FenetreNative parent;
  HWND hParent = parent.h();
  ASSERT_NE(hParent, nullptr);
  FenetreTest fenetre;
  fenetre.AttacheFenetre(hParent);
  CConteneurChamps& c = fenetre.Conteneur();
  std::vector<ChampSimple*> champs;
  for (int32_t nPlan = 1; nPlan <= 3; ++nPlan) {
    ChampSimple* pclChamp = Ajoute(c, L"", ox::kTabNumberOutside, nPlan);
    Place(pclChamp, 10 * nPlan, 10, 50, 50);
    CChaine sRaison;
    ASSERT_TRUE(pclChamp->bCreeFenetre(hParent, 1, &sRaison, nullptr)) << sRaison.pszOuVide();
    champs.push_back(pclChamp);
  }
  c.EmpileToutesFenetres();
  EXPECT_EQ(OrdreNatif(hParent),
            (std::vector<HWND>{champs[2]->hGetHwnd(), champs[1]->hGetHwnd(), champs[0]->hGetHwnd()}));
  c.ChangeOrdreEmpilement(champs[0], 3);
  EXPECT_EQ(OrdreNatif(hParent).front(), champs[0]->hGetHwnd());
  c.PlaceFenetreDansEmpilement(champs[1]);
  EXPECT_EQ(OrdreNatif(hParent),
            (std::vector<HWND>{champs[0]->hGetHwnd(), champs[2]->hGetHwnd(), champs[1]->hGetHwnd()}));
  for (ChampSimple* pclChamp : champs) pclChamp->DetruitFenetre();
  fenetre.DetacheFenetre();
}

}  // namespace

namespace {

TEST(ContainerAnchoring, ChildrenOfAContainerControlFollowItsGrowthAtTheirRates) {
  const FenetreNative parent;
  HWND hParent = parent.h();
  ASSERT_NE(hParent, nullptr);
  FenetreTest fenetre;
  fenetre.AttacheFenetre(hParent);
  auto* zone = Ajoute<ConteneurTest>(fenetre.Conteneur(), L"Zone");
  const auto place = [](CChamp* pclChamp, int32_t x, int32_t y, int32_t l, int32_t h) {
    ox::ControlGeometry& g = pclChamp->Geometrie();
    g.nX = g.nX96 = x;
    g.nY = g.nY96 = y;
    g.nLargeur = g.nLargeur96 = l;
    g.nHauteur = g.nHauteur96 = h;
    g.ptReferenceHautGauche = POINT{x, y};
    g.nLargeurReference = l;
    g.nHauteurReference = h;
  };
  place(zone, 0, 0, 200, 100);
  zone->Ancrage().nDrapeaux = ox::kAnchorWidth;
  CChaine sRaison;
  ASSERT_TRUE(zone->bCreeFenetre(hParent, 1, &sRaison, nullptr)) << sRaison.pszOuVide();
  ChampSimple* enfant = Ajoute(zone->Conteneur(), L"Enfant");
  place(enfant, 10, 10, 60, 20);
  enfant->Ancrage().nDrapeaux = ox::kAnchorWidth;
  enfant->Ancrage().nTauxLargeur = 500;
  ASSERT_TRUE(enfant->bCreeFenetre(zone->hGetHwnd(), 1, &sRaison, nullptr)) << sRaison.pszOuVide();

  // The window grows by 100: the container control by 100, its child by half of that.
  for (int32_t i = 0; i < 100; ++i) {
    const int32_t nVariation = (i * 37) % 160 - 60;
    zone->AppliqueAncrage(CParamAncrage{nullptr, hParent, nVariation, 0, nullptr});
  }
  zone->AppliqueAncrage(CParamAncrage{nullptr, hParent, 100, 0, nullptr});
  EXPECT_EQ(zone->Geometrie().nLargeur, 300);
  EXPECT_EQ(enfant->Geometrie().nLargeur, 110);
  RECT rect{};
  GetWindowRect(enfant->hGetHwnd(), &rect);
  EXPECT_EQ(rect.right - rect.left, 110);

  enfant->DetruitFenetre();
  zone->DetruitFenetre();
  fenetre.DetacheFenetre();
}

}  // namespace

namespace {

TEST(ContainerStacking, APointOverAControlTransparentToTheMouseFallsThroughToTheOneBelow) {
  const FenetreNative parent(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
  HWND hParent = parent.h();
  ASSERT_NE(hParent, nullptr);
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  // Static windows answer HTTRANSPARENT to WM_NCHITTEST unless they notify.
  const auto statique = [&](const wchar_t* pszNom, int32_t nPlan, DWORD nStyle) {
    ChampSimple* pclChamp = Ajoute(c, pszNom, ox::kTabNumberOutside, nPlan);
    HWND hWnd = CreateWindowExW(0, L"STATIC", pszNom, WS_CHILD | WS_VISIBLE | nStyle, 10, 10, 100, 100, hParent,
                                nullptr, nullptr, nullptr);
    pclChamp->AttacheFenetre(hWnd);
    return pclChamp;
  };
  ChampSimple* dessous = statique(L"Dessous", 1, SS_NOTIFY);
  ChampSimple* dessus = statique(L"Dessus", 2, 0);
  ox::ReferenceSnapshot<CChamp> liste;
  c.CopieListeChamps(liste);
  int32_t nCode = -1;
  EXPECT_EQ(c.pclChampSousPoint(liste, 150, 150, &nCode), dessous);
  EXPECT_EQ(nCode, HTCLIENT);
  SetWindowLongW(dessus->hGetHwnd(), GWL_STYLE, GetWindowLongW(dessus->hGetHwnd(), GWL_STYLE) | SS_NOTIFY);
  EXPECT_EQ(c.pclChampSousPoint(liste, 150, 150, &nCode), dessus);
  EXPECT_EQ(c.pclChampSousPoint(liste, 50, 50, &nCode), nullptr);
  EXPECT_EQ(nCode, 0);
  for (ChampSimple* pclChamp : {dessous, dessus}) {
    const HWND hWnd = pclChamp->hGetHwnd();
    pclChamp->DetacheFenetre();
    DestroyWindow(hWnd);
  }
}

}  // namespace

namespace {

TEST(ContainerStacking, TopmostControlsTakeTheHighestNumbers) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  ChampSimple* barre = Ajoute(c, L"Barre", ox::kTabNumberOutside, 1);
  ChampSimple* a = Ajoute(c, L"A", ox::kTabNumberOutside, 2);
  ChampSimple* b = Ajoute(c, L"B", ox::kTabNumberOutside, 3);
  barre->m_bToujoursEnHaut = true;
  c.ClasseSuperieurs();
  EXPECT_EQ(Plans({barre, a, b}), (std::vector<int32_t>{3, 1, 2}));
  VerifieTablePlans(c);
  // In design mode the order is left as it is.
  fenetre.m_bMarquee = true;
  c.ChangeOrdreEmpilement(barre, 1);
  c.ClasseSuperieurs();
  EXPECT_EQ(barre->nPlan(), 1);
}

TEST(ContainerChildren, MarksReachEveryChild) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  Ajoute(c, L"A");
  Ajoute(c, L"B");
  EXPECT_FALSE(c.bUnEnfantMarque());
  c.DiffuseMarque(true);
  EXPECT_TRUE(c.bUnEnfantMarque());
  c.DiffuseMarque(false);
  EXPECT_FALSE(c.bUnEnfantMarque());
}

TEST(ContainerAnchoring, TheMinimumSizeGrowsByWhatGrowingChildrenNeedAtTheirRates) {
  FenetreTest fenetre;
  auto* zone = Ajoute<ConteneurTest>(fenetre.Conteneur(), L"Zone");
  zone->Geometrie().nLargeurClient = 200;
  zone->Geometrie().nHauteurClient = 100;
  ChampSimple* large = Ajoute(zone->Conteneur(), L"Large");
  large->Geometrie().nLargeurClient = 50;
  large->Geometrie().nHauteurClient = 20;
  large->Ancrage().nDrapeaux = ox::kAnchorWidth;
  large->Ancrage().nTauxLargeur = 500;
  large->m_bMinimum = true;
  large->m_minimum = SIZE{80, 20};
  ChampSimple* fixe = Ajoute(zone->Conteneur(), L"Fixe");
  fixe->m_bMinimum = true;
  fixe->m_minimum = SIZE{900, 900};  // it does not grow with the zone: its needs do not count
  SIZE taille{};
  ASSERT_TRUE(zone->bCalculeTailleMinimaleEnfants(taille, 0, 0, 0));
  // 30 more pixels at half the zone's change: the zone needs 60 more.
  EXPECT_EQ(taille.cx, 260);
  EXPECT_EQ(taille.cy, 100);
  large->m_bMinimum = false;
  EXPECT_FALSE(zone->bCalculeTailleMinimaleEnfants(taille, 0, 0, 0));
}

}  // namespace

TEST(ContainerControl, EmptyingItsOverlapListsTakesItsChildrenOutOfItsNeighboursLists) {
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
  auto* zone = Ajoute<ConteneurTest>(c, L"Zone");
  ChampSimple* voisin = Ajoute(c, L"Voisin");
  ChampSimple* enfant = Ajoute(zone->Conteneur(), L"Enfant");
  ASSERT_LT(zone->nGetOrdreEmpilement(), voisin->nGetOrdreEmpilement());
  ASSERT_LT(enfant->nGetOrdreEmpilement(), voisin->nGetOrdreEmpilement());
  voisin->AjouteChevauchement(zone);
  voisin->AjouteChevauchement(enfant);
  ASSERT_EQ(voisin->Peinture().tabDessous.size(), 2u);

  zone->VideListesChevauchement();
  EXPECT_TRUE(zone->Peinture().tabDessus.empty());
  // The neighbour keeps the container itself (it forgets it through its own operations), not the child.
  ASSERT_EQ(voisin->Peinture().tabDessous.size(), 1u);
  EXPECT_EQ(voisin->Peinture().tabDessous[0].Get(), zone);
}

TEST(ContainerControl, ItsReferenceSizeReachesItsChildrenOnlyWhenAsked) {
  FenetreTest fenetre;
  auto* zone = Ajoute<ConteneurTest>(fenetre.Conteneur(), L"Zone");
  ChampSimple* enfant = Ajoute(zone->Conteneur(), L"Enfant");
  enfant->Geometrie().nLargeur = 40;
  enfant->Geometrie().nHauteur = 30;
  enfant->SetReferenceTaille(10, 10, 0);

  zone->SetReferenceTaille(200, 100, 0);
  EXPECT_EQ(zone->Geometrie().nLargeurReference, 200);
  EXPECT_EQ(enfant->Geometrie().nLargeurReference, 10);

  zone->SetReferenceTaille(300, 150, ox::kReferenceChildrenToo | ox::kKeepSecond);
  EXPECT_EQ(zone->Geometrie().nLargeurReference, 300);
  EXPECT_EQ(zone->Geometrie().nHauteurReference, 100);
  EXPECT_EQ(enfant->Geometrie().nLargeurReference, 40) << "the child's own width";
  EXPECT_EQ(enfant->Geometrie().nHauteurReference, 10) << "the same flags keep its height";
}

// A control that keeps what its value property receives.
class ChampValeur : public ChampSimple {
 public:
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::Value) {
      ++ecritures;
      return;
    }
    ChampSimple::SetProprieteParId(nPropriete, valeur);
  }
  int ecritures = 0;
};

TEST(ContainerControl, InitialValuesReachTheChildrenUnlessOnlyItsOwnIsAsked) {
  FenetreTest fenetre;
  auto* zone = Ajoute<ConteneurTest>(fenetre.Conteneur(), L"Zone");
  auto* avec = Ajoute<ChampValeur>(zone->Conteneur(), L"Avec");
  auto* sans = Ajoute<ChampValeur>(zone->Conteneur(), L"Sans");
  avec->ValeurInitiale().SetEntier(5);

  EXPECT_FALSE(zone->bAppliqueValeurInitiale(0)) << "the answer is the container's own: it has none";
  EXPECT_EQ(avec->ecritures, 1);
  EXPECT_EQ(sans->ecritures, 0) << "an empty initial value writes nothing";
  zone->bAppliqueValeurInitiale(ox::kInitialValueOwnOnly);
  EXPECT_EQ(avec->ecritures, 1);
}

namespace {

// The width of a frame's caption beside the control: what is written reads back, and the caption shows while the
// width is above 0, unless its mode keeps it as it is. A control without a style has no such width.
TEST(FrameCaptionWidth, AWidthShowsTheCaptionBesideAndZeroHidesIt) {
  struct Case {
    int32_t mode;
    int32_t width;
    int32_t shown;
  };
  const Case cases[] = {{ox::kCaptionBeside, 40, 1}, {ox::kCaptionBeside, 0, 0}, {ox::kCaptionModeFixed, 0, 1}};
  for (const Case& c : cases) {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &object), S_OK);
    CChamp* control = object->pclGetChamp();
    // In a window that is not being marked.
    FenetreTest fenetre;
    fenetre.Conteneur().AjouteChamp(control, ox::kOptionIndex);
    object->nLibereReference();
    ASSERT_NE(control->pclGetStyle(), nullptr);
    CCadreLibelle& caption = control->pclGetStyle()->cadre();
    caption.nModeLibelle = ox::kCaptionBeside;
    caption.bLibelleVisible = 1;
    CValeur first(25);
    control->SetProprieteParId(Property::FrameCaptionWidth, first);
    caption.nModeLibelle = c.mode;
    CValeur written(c.width);
    control->SetProprieteParId(Property::FrameCaptionWidth, written);
    CValeur read;
    control->GetProprieteParId(Property::FrameCaptionWidth, read);
    // The fixed mode stores no width of its own: the one written before stays.
    EXPECT_EQ(nValeurEntier(read), c.mode == ox::kCaptionBeside ? c.width : 25) << c.mode << " " << c.width;
    EXPECT_EQ(caption.bLibelleVisible, c.shown) << c.mode << " " << c.width;
  }
  auto* bare = new ChampSimple;
  CValeur width(10);
  EXPECT_THROW(bare->SetProprieteParId(Property::FrameCaptionWidth, width), CXPropNomImplemente);
  bare->nLibereReference();
}

}  // namespace
