// The window's description block: a block assembled by hand loads into the window's fields; a window saved
// packed and read back has the same fields and children; versions out of range and blocks cut at any offset are
// refused with their errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_fixture.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/stream_group_element.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/style_list.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/description_fixture.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace {

using ox::test::Assembleur;
using ox::test::Bytes;
using ox::test::ChampSimple;
using ox::test::Contenu;
using ox::test::Fenetre;
using ox::test::Fixture;
using ox::test::nCharge;

// Creator given to the control factory. The caller receives the object with the reference that new
// gave it and has to release it.
HRESULT CreeChampSimple(CObjet** objet) {
  *objet = new ChampSimple;
  return S_OK;
}

TEST(WindowDescription, AHandAssembledBlockFillsTheWindow) {
  Fenetre f;
  // nCharge answers an error code, zero for success. The assertion ends the test here, since the
  // fields below mean nothing after a failed load.
  ASSERT_EQ(nCharge(*f.p, Fixture()), 0u);
  CFenetre& w = *f.p;
  EXPECT_STREQ(w.pszGetNom(), L"FEN_Commande");
  EXPECT_TRUE(w.Ouverture().bChargee());
  EXPECT_EQ(w.Ouverture().nEtatOuverture, 2);
  EXPECT_EQ(w.Ouverture().nModeAffichage, 5);  // centred opening state, no display mode given
  EXPECT_EQ(w.Ouverture().nValeurChargement, 0);
  EXPECT_STREQ(w.TitreIcones().sTitreDescription.pszOuVide(), L"Order");
  // One title in the block fills two fields: the one kept from the description and the one in use
  // start out equal.
  EXPECT_STREQ(w.TitreIcones().sTitre.pszOuVide(), L"Order");
  EXPECT_STREQ(w.TitreIcones().sIcone.pszOuVide(), L"icon.ico");
  EXPECT_EQ(w.Menus().bBarreEtat, 1);
  EXPECT_EQ(w.Cadre().bBoutonIconiser, 0);
  EXPECT_STREQ(w.Liens().sFichierAide.pszOuVide(), L"help.chm");
  EXPECT_EQ(w.Taille().nLargeurDescription, 320);
  EXPECT_EQ(w.Taille().nHauteurDescription, 120);
  // The window's working width starts from the design width, so both hold 320 after a load.
  EXPECT_EQ(w.Geometrie().nLargeur96, 320);
  EXPECT_STREQ(w.Description().sImageGrippe.pszOuVide(), L"grip.png");
  ASSERT_EQ(w.Menus().pclBarreEtat->nGetNbCases(), 1);
  const CCaseBarreEtat& cell = *w.Menus().pclBarreEtat->pclGetCase(0);
  EXPECT_STREQ(cell.pszGetNom(), L"Message");
  EXPECT_STREQ(cell.sTexte.pszOuVide(), L"Ready");
  EXPECT_EQ(cell.nLargeur, 150);
  EXPECT_EQ(cell.nBordure, 3);
  EXPECT_EQ(cell.nGenreContenu, 2);
  // Asserted, not just expected, because the next line indexes the second point.
  ASSERT_EQ(w.Cadre().ptsForme.size(), 2u);
  EXPECT_EQ(w.Cadre().ptsForme[1].x, 300);
  ASSERT_EQ(w.Liens().tabObjetsNommes.nNombre(), 1);
  // The list holds named elements of a general type; the dynamic cast proves that the reader built
  // a stream group and yields null for anything else.
  auto* group = dynamic_cast<CElementGroupeFlux*>(w.Liens().tabObjetsNommes[0]);
  ASSERT_NE(group, nullptr);
  EXPECT_STREQ(group->pszGetNom(), L"Flux1");
  EXPECT_STREQ(group->sAdresse.pszOuVide(), L"tcp://example");
  EXPECT_EQ(group->Noms().size(), 2u);
  EXPECT_EQ(w.PeintureFenetre().nOpacite, 80);
  EXPECT_EQ(w.Effets().nDureeEffetOuverture, 700);
  EXPECT_EQ(w.Description().bDZRActif, 0);
  EXPECT_STREQ(w.Description().sTexte2Version7024.pszOuVide(), L"two");
  EXPECT_EQ(w.Cadre().nMargeFormeY, 6);
  EXPECT_EQ(w.Cadre().rcMargesCadre.bottom, 4);
  EXPECT_EQ(w.Description().rcVersion7032.left, 9);
  ASSERT_NE(w.Description().pclListeStyles, nullptr);
  EXPECT_EQ(w.Description().pclListeStyles->Entrees(), (std::vector<int32_t>{3, 4}));
  EXPECT_TRUE(w.Options().bContient(5));
  EXPECT_TRUE(w.Options().bContient(100));
  // The count shows that 5 and 100 are the only members, which the two checks before it cannot
  // show.
  EXPECT_EQ(w.Options().nCompte(), 2);
  EXPECT_EQ(w.Description().nValeurVersion7117, 17);
  EXPECT_EQ(w.Description().nPourcentage, 150);
  EXPECT_STREQ(w.Description().sTexteVersion7126.pszOuVide(), L"t7126");
  EXPECT_EQ(w.PeintureFenetre().nCouleurFenetre1, 0xF4000001u);
  EXPECT_EQ(w.PeintureFenetre().nCouleurFenetre2, 0xFF000002u);
  EXPECT_EQ(w.Description().nValeurVersion7154, 54);
}

TEST(WindowDescription, VersionsCarryTheirOwnItems) {
  // 7200 has the first colour only; a shape followed by another marker keeps no points.
  Fenetre f;
  ASSERT_EQ(nCharge(*f.p, Fixture(7200, 12)), 0u);
  // The block gives no second colour here, so the field is filled from the first: it ends in 1,
  // where the test above reads its own 2.
  EXPECT_EQ(f->PeintureFenetre().nCouleurFenetre2, 0xFF000001u);
  // The default block yields 54 for this item, yet 7200 reads as 0. A higher version does not
  // contain everything that a lower one has, so the reader has to decide item by item.
  EXPECT_EQ(f->Description().nValeurVersion7154, 0);
  EXPECT_TRUE(f->Cadre().ptsForme.empty());
  Fenetre g;
  ASSERT_EQ(nCharge(*g.p, Fixture(7255)), 0u);
  // The item is read at the very version it is named for, the lower edge of its range.
  EXPECT_EQ(g->Description().nValeurVersion7255, 55);
}

TEST(WindowDescription, VersionsOutOfRangeAreRefused) {
  // Each row overwrites one 32-bit word of a good header: the format kind at 0, the format version
  // at 4, the description version at 8. In 0x00050007 only the high half is too old, so both
  // halves of the format version count.
  const struct {
    uint32_t offset;
    uint32_t value;
    uint32_t error;
  } cases[] = {
      {0, 3, ox::kErrorInvalidDescription},  // format kind
      {4, 0x00050007, ox::kErrorRecordTooOld}, {4, 0x00060005, ox::kErrorRecordTooOld},
      {4, 0x00060008, ox::kErrorRecordTooNew}, {8, 7000, ox::kErrorRecordTooOld},
      {8, 7351, ox::kErrorRecordTooNew},
  };
  for (const auto& c : cases) {
    // A fresh copy for each row keeps the damage to a single word, so the error can only come from
    // that word.
    Bytes bytes = Fixture();
    // Copied byte by byte because the buffer is plain bytes and promises no alignment for a 32-bit
    // write.
    memcpy(&bytes[c.offset], &c.value, sizeof c.value);
    Fenetre f;
    EXPECT_EQ(nCharge(*f.p, bytes), c.error) << c.value;
  }
  Fenetre f;
  // An empty block has no header to judge, and is reported as invalid, not as too old.
  EXPECT_EQ(nCharge(*f.p, Bytes{}), static_cast<uint32_t>(ox::kErrorInvalidDescription));
  Fenetre g;
  // 7350 still loads while 7351 is refused above, which pins the upper limit from both sides.
  EXPECT_EQ(nCharge(*g.p, Fixture(7350)), 0u);
}

TEST(WindowDescription, ABlockCutAtAnyOffsetIsAnError) {
  const Bytes bytes = Fixture();
  // The length runs from 0 to one byte short of the whole, so each proper prefix is tried and the
  // complete block is not. A new window for each length keeps a half-loaded one from influencing
  // the next.
  for (size_t n = 0; n < bytes.size(); ++n) {
    Fenetre f;
    EXPECT_NE(nCharge(*f.p, Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(n))), 0u) << n;
  }
}

TEST(WindowDescription, CountsAndSetMembersAreChecked) {
  // The position of the option set's members: just before the two colours and the value of 7154.
  const Bytes good = Fixture();
  Assembleur menus(7155);
  menus.MenusVides();
  // Counted back from the end: the controls, the empty menus, three words of 4 bytes (two colours
  // and the value of 7154), then the set's two members of one byte each.
  const size_t members = good.size() - 12 /* controls */ - menus.Octets().size() - 12 /* colours, 7154 */ - 2;
  // The byte before the members is their count. If the fixture's tail changes, this stops the test
  // before it damages some other byte and passes for the wrong reason.
  ASSERT_EQ(good[members - 1], 2);
  Bytes bad = good;
  // Members go up to 127, which the packed save below stores and reads back, so 128 is the first
  // value to be refused.
  bad[members] = 128;
  Fenetre f;
  EXPECT_EQ(nCharge(*f.p, bad), static_cast<uint32_t>(ox::kErrorInvalidDescription));
  bad = good;
  // The count now promises 200 members where 2 follow. Only a failure is required here, not a
  // particular error code.
  bad[members - 1] = 200;
  Fenetre g;
  EXPECT_NE(nCharge(*g.p, bad), 0u);
}

TEST(WindowDescription, APackedSaveReadsBackWithTheSameFieldsAndChildren) {
  // The reader creates child controls through the factory by their type, so the registration has
  // to be alive while the copy loads. It lasts as long as this local does.
  const ox::FactoryRegistration registration(ChampSimple::kType, &CreeChampSimple);
  Fenetre source;
  ASSERT_EQ(nCharge(*source.p, Fixture()), 0u);
  CFenetre& s = *source.p;
  // These fields are changed after the load, so the save has to take them from the window and
  // cannot merely repeat the bytes it was loaded from.
  s.Description().bCadreEtendu = 1;
  s.Description().sFenetresLiees.Affecte(L"A\r\nB\r\n");
  s.Memorisation().bMemoriseTaillePosition = 0;
  // The highest member a set accepts, so the round trip covers the edge of the range.
  s.Options().Ajoute(127);
  auto* child = new ChampSimple;
  child->SetNom(L"Child");
  // The layouts refer to a control by this number, which is checked again in the copy.
  child->SetIdentifiant(0x00A0000000000042ull);
  s.Conteneur().AjouteChamp(child, ox::kOptionIndex);
  child->nLibereReference();  // the container keeps the only reference
  auto* layouts = new CListeAgencements;
  for (int32_t width : {800, 1280}) {
    // Adopt takes over the reference that the call returns, without adding one, and gives it up at
    // the end of each pass; the list keeps its layout.
    const auto layout = ox::Reference<CDispositionChamps>::Adopt(layouts->pclNouvelAgencement());
    // The two layouts are 800 x 600 and 1280 x 960, with the child at x = 80 and x = 128.
    layout->SetTaille96(width, width * 3 / 4);
    const CValeur x(width / 10);
    layout->SetValeur(child, ox::kCleX, &x);
  }
  // The second layout is made current because index 0 could also be what a list that lost the
  // value would answer.
  layouts->SetCourant(1);
  // The list is handed over to the window: the test never releases it.
  s.Description().pclSousBloc = layouts;

  CFluxMemoire flux;
  s.EcritBloc(flux, true);
  flux.nRembobine();
  const Bytes saved = Contenu(flux);

  Fenetre copy;
  ASSERT_EQ(nCharge(*copy.p, saved), 0u);
  CFenetre& c = *copy.p;
  EXPECT_STREQ(c.pszGetNom(), L"FEN_Commande");
  EXPECT_STREQ(c.TitreIcones().sTitreDescription.pszOuVide(), L"Order");
  EXPECT_EQ(c.Description().bCadreEtendu, 1);
  EXPECT_STREQ(c.Description().sFenetresLiees.pszOuVide(), L"A\r\nB\r\n");
  EXPECT_EQ(c.Memorisation().bMemoriseTaillePosition, 0);
  // Compares the whole set, so the 127 added above has to come back together with 5 and 100.
  EXPECT_EQ(c.Options(), s.Options());
  EXPECT_EQ(c.PeintureFenetre().nOpacite, 80);
  EXPECT_EQ(c.Taille().nLargeurDescription, 320);
  EXPECT_EQ(c.Cadre().ptsForme.size(), 2u);
  EXPECT_EQ(c.Menus().pclBarreEtat->nGetNbCases(), 1);
  EXPECT_EQ(c.Liens().tabObjetsNommes.nNombre(), 1);
  ASSERT_NE(c.Description().pclSousBloc, nullptr);
  ASSERT_EQ(c.Description().pclSousBloc->nNombre(), 2);
  EXPECT_EQ(c.Description().pclSousBloc->nGetCourant(), 1);
  {
    const auto layout = ox::Reference<CDispositionChamps>::Adopt(c.Description().pclSousBloc->pclAgencement(1));
    EXPECT_EQ(layout->nGetLargeur(), 1280);
    ASSERT_EQ(layout->nGetNbChamps(), 1);
    // The layout in the copy still names the child by its identifier, the link that a pointer
    // could not carry through a stream.
    EXPECT_EQ(layout->pclGetChamp(0)->nIdentifiant, 0x00A0000000000042ull);
  }
  ASSERT_EQ(c.Conteneur().nGetNbChamps(), 1);
  EXPECT_STREQ(c.Conteneur().pclGetChamp(0)->pszGetNom(), L"Child");

  // Written again, the copy gives the same bytes.
  CFluxMemoire again;
  c.EcritBloc(again, true);
  again.nRembobine();
  // Equal bytes also cover the fields that have no check of their own: one lost on reading would
  // be written with another value and differ here.
  EXPECT_EQ(Contenu(again), saved);
}

// An opacity is a percentage: one outside it, set by code or read from a damaged record, saves and reads back as
// the nearest bound (a record's extreme word overflowed the opacity's reading and the layered window's alpha).
TEST(WindowDescription, AnOpacityOutsideAPercentageReadsAsItsBound) {
  // The extremes of the type are there because arithmetic on them overflows when the value is not
  // bounded first; 55 shows that a value in range passes unchanged.
  for (const auto& [opacity, read] :
       std::vector<std::pair<int32_t, int32_t>>{{INT32_MIN, 0}, {-40, 0}, {55, 55}, {250, 100}, {INT32_MAX, 100}}) {
    Fenetre source;
    ASSERT_EQ(nCharge(*source.p, Fixture()), 0u);
    // Written straight into the field, so no property setter can bound it beforehand. The test
    // sees only the round trip, not which half of it applies the bound.
    source.p->PeintureFenetre().nOpacite = opacity;
    CFluxMemoire flux;
    source.p->EcritBloc(flux, true);
    flux.nRembobine();
    Fenetre copy;
    ASSERT_EQ(nCharge(*copy.p, Contenu(flux)), 0u);
    EXPECT_EQ(copy.p->PeintureFenetre().nOpacite, read) << opacity;
  }
}

TEST(WindowDescription, APackedBlockCutAnywhereIsAnError) {
  Fenetre source;
  ASSERT_EQ(nCharge(*source.p, Fixture()), 0u);
  CFluxMemoire flux;
  source->EcritBloc(flux, true);
  flux.nRembobine();
  const Bytes saved = Contenu(flux);
  // Same sweep as for the assembled block, now on the packed form: even a stream that lacks only
  // its last byte has to be refused.
  for (size_t n = 0; n < saved.size(); ++n) {
    Fenetre f;
    EXPECT_NE(nCharge(*f.p, Bytes(saved.begin(), saved.begin() + static_cast<ptrdiff_t>(n))), 0u) << n;
  }
}

// A shape kept at another design size is dropped only when a native window can give the region again; without one
// its points are saved as they are.
TEST(WindowDescription, AResizedShapeSavedWithoutANativeWindowKeepsItsPoints) {
  Fenetre source;
  ASSERT_EQ(nCharge(*source.p, Fixture()), 0u);
  ASSERT_EQ(source.p->Cadre().ptsForme.size(), 2u);
  // The design width goes from 320 to 420, so it no longer matches the size that the shape was
  // made for.
  source.p->Taille().nLargeurDescription += 100;
  CFluxMemoire flux;
  source.p->EcritBloc(flux, false);
  flux.nRembobine();
  Fenetre copy;
  ASSERT_EQ(nCharge(*copy.p, Contenu(flux)), 0u);
  EXPECT_EQ(copy.p->Cadre().ptsForme.size(), 2u);
}

TEST(WindowDescription, AWindowWithAStatusBarAndNoCellsGetsTheDefaultCell) {
  Fenetre source;
  ASSERT_EQ(nCharge(*source.p, Fixture()), 0u);
  // The bar itself stays and only its cells go, which is the state that brings in the default
  // cell.
  source->Menus().pclBarreEtat->VideCases();
  CFluxMemoire flux;
  source->EcritBloc(flux, false);
  Fenetre copy;
  ASSERT_EQ(nCharge(*copy.p, Contenu(flux)), 0u);
  ASSERT_EQ(copy->Menus().pclBarreEtat->nGetNbCases(), 1);
  const CCaseBarreEtat& cell = *copy->Menus().pclBarreEtat->pclGetCase(0);
  EXPECT_STREQ(cell.pszGetNom(), L"Case1");
  EXPECT_EQ(cell.nPoids, 1000);
  // The default cell's identifier is derived from its window's: a window numbered 100 would give
  // its cell 102.
  EXPECT_EQ(cell.nGetIdentifiant(), copy->nGetIdentifiant() + 2);
}

// A stream group answers its settings as properties; stopping or starting it before any stream control obtained the
// stream service only changes its flag; it finds a stream control of its window by the name it holds.
TEST(StreamGroup, PropertiesAndStreamControlsOfTheWindow) {
  Fenetre f;
  // The static cast checks nothing: it relies on pclAjouteElementNomme making stream groups. The
  // next line only rules out null.
  auto* group = static_cast<CElementGroupeFlux*>(f.p->pclAjouteElementNomme(L"Live"));
  ASSERT_NE(group, nullptr);
  // Reads through the property interface and fails with the property's number when the group does
  // not answer it.
  const auto value = [&](Property property) {
    CValeur value;
    EXPECT_TRUE(group->bGetProprieteParId(property, value, nullptr)) << int(property);
    return value;
  };
  const auto number = [&](Property property) { return nValeurEntier(value(property)); };
  const auto text = [&](Property property) {
    CValeur holder;
    // The returned text may lie in holder or in the temporary value, and both end with this call,
    // so it is copied into a string within the same expression.
    return std::wstring(pszValeurEnChaine(value(property), holder));
  };
  const auto write = [&](Property property, CValeur value) {
    EXPECT_TRUE(group->bSetProprieteParId(property, value, nullptr)) << int(property);
  };
  EXPECT_EQ(number(Property::Type), 64);
  EXPECT_EQ(number(Property::Stopped), 0) << "a new group runs";
  EXPECT_EQ(number(Property::OptionWordA), 0x8008);
  EXPECT_EQ(number(Property::TimeLimit), 120000);
  write(Property::Stopped, CValeur(int32_t(1)));
  EXPECT_EQ(number(Property::Stopped), 1);
  // The property is the inverse of the field: writing 1 to Stopped clears bEnCours, and writing 0
  // sets it again.
  EXPECT_EQ(group->bEnCours, 0);
  write(Property::Stopped, CValeur(int32_t(0)));
  EXPECT_EQ(group->bEnCours, 1);
  write(Property::OptionWordB, CValeur(int32_t(7)));
  write(Property::TimeLimit, CValeur(int32_t(500)));
  write(Property::Address, CValeur(L"tcp://cameras/1"));
  write(Property::SecondaryText, CValeur(L"100 %% [%d]"));
  EXPECT_EQ(number(Property::OptionWordB), 7);
  EXPECT_EQ(number(Property::TimeLimit), 500);
  EXPECT_EQ(text(Property::Address), L"tcp://cameras/1");
  // Percent signs and brackets come back untouched: the text is stored as given and is not run
  // through any formatting on the way.
  EXPECT_EQ(text(Property::SecondaryText), L"100 %% [%d]");
  group->nIdSession = 42;
  EXPECT_EQ(number(Property::Value), 42) << "the group's value is its session";
  EXPECT_EQ(group->pclGetParent(), static_cast<CObjet*>(f.p));

  // Only a stream control of the window answers for a name the group holds.
  auto* camera = new ChampSimple(ox::nIdType(ox::ControlType::Stream));
  auto* button = new ChampSimple;
  camera->SetNom(L"Camera");
  button->SetNom(L"Send");
  f.p->Conteneur().AjouteChamp(camera, ox::kOptionIndex);
  f.p->Conteneur().AjouteChamp(button, ox::kOptionIndex);
  group->SetNoms(L"Camera;;Send;camera");
  // Four parts leave two names: the empty one is skipped, and camera repeats Camera, since adding
  // ignores case. The first spelling is the one that is kept.
  ASSERT_EQ(group->Noms().size(), 2u);
  EXPECT_EQ(group->pclGetChampFlux(0), camera);
  EXPECT_EQ(group->pclGetChampFlux(1), nullptr) << "a button is no stream control";
  // Two names are held, so 2 is the first index past the end; it and a negative index answer null.
  EXPECT_EQ(group->pclGetChampFlux(2), nullptr);
  EXPECT_EQ(group->pclGetChampFlux(-1), nullptr);
  // The joined names are rebuilt from the names held; removing compares letter by letter.
  EXPECT_STREQ(group->sGetNoms().pszOuVide(), L"Camera;Send");
  group->SupprimeNom(L"send");
  EXPECT_STREQ(group->sGetNoms().pszOuVide(), L"Camera;Send") << "a name in another case stays";
  group->SupprimeNom(L"Send");
  // A null name is accepted and removes nothing.
  group->SupprimeNom(nullptr);
  EXPECT_STREQ(group->sGetNoms().pszOuVide(), L"Camera");
  group->SupprimeNom(L"Camera");
  EXPECT_STREQ(group->sGetNoms().pszOuVide(), L"");
  // The test kept its own references until here because it compares and names the controls after
  // adding them; from now on the container's references hold them.
  camera->nLibereReference();
  button->nLibereReference();

  // A group that the factory made belongs to no window.
  CElementGroupeFlux unowned(nullptr, L"");
  unowned.AjouteNom(L"Camera");
  // The name is held, but without a window there are no controls to search, so the answer is null
  // and not a failure.
  EXPECT_EQ(unowned.pclGetChampFlux(0), nullptr);
  EXPECT_EQ(unowned.nGetNombreElements(), 0);
  EXPECT_EQ(unowned.pclGetParent(), nullptr);
}

}  // namespace
