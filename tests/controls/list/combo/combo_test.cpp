// The combo box as an object: what its creation makes, its description record in every version it reads, records
// assembled by hand, and what its interface object changes.
#include <windows.h>
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <ox220obj/combo_interface.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/combo.h"
#include "controls/edit/edit/edit.h"
#include "controls/image_view.h"
#include "controls/list/combo/combo.h"
#include "controls/list/combo/combo_controller.h"
#include "controls/list/combo/combo_interface.h"
#include "controls/list/combo/combo_view.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "hidden_value_rows.h"
#include "support/compatible_bitmap.h"
#include "support/saved_description.h"

namespace ox::test {
namespace {

using ox::authoring::ComboInputValue;
using ox::authoring::ComboPart;
using ox::authoring::ImageView;
using ox::authoring::ImageViewPart;
using ox::authoring::ListBars;

constexpr uint32_t kErrorTooOld = 10014;
constexpr uint32_t kErrorTooNew = 10084;
constexpr uint32_t kErrorCut = 10011;

CChampCombo* NewCombo() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampCombo*>(static_cast<CChamp*>(pclObjet)) : nullptr;
}

// An own part with a value other than the default in every field of the current version.
ComboPart Full() {
  ComboPart part(L"Town");
  part.Rows(L"Bali\r\nBerne");
  part.buttonWidth = 19;
  part.editable = 1;
  part.completion = 0;
  part.ownDropDownWidth = 1;
  part.nullWhenEmpty = 1;
  part.popupWindow = L"WIN_Towns";
  part.sizeMemorable = 0;
  part.rememberSize = 1;
  part.rememberInputHistory = 1;
  part.valueOfRow = 1;
  part.rememberSelectionHistory = 1;
  part.setting = 42;
  return part;
}

// The system keeps the pens, brush and region of its first drop-down button for the whole process.
TEST(WarmUp, TheSystemsDropDownButton) {
  CompatibleBitmap image(17, 21);
  for (UINT state : {0u, UINT(DFCS_INACTIVE), UINT(DFCS_FLAT)}) {
    RECT rect{0, 0, 17, 21};
    EXPECT_TRUE(DrawFrameControl(image.Dc(), &rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state));
  }
}

class Combo : public ::testing::Test {
 protected:
  void SetUp() override { combo = NewCombo(); }
  void TearDown() override {
    if (combo) combo->nLibereReference();
  }
  CChampCombo* combo = nullptr;
};

TEST_F(Combo, AComboMadeByItsTypeOwnsAListDropDownAndMakesItsEditPartOnlyWhenAsked) {
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->nGetType(), 14);
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->nGetType(), 7);
  EXPECT_EQ(list->m_pclComboProprietaire, combo);
  EXPECT_STREQ(list->pszGetNomClasse(), L"ComboLBox");
  EXPECT_EQ(list->m_nModeAscenseurHorizontal, kListBarNever);
  EXPECT_EQ(combo->m_ligne.nLigneCourante, -1);
  EXPECT_EQ(combo->m_nLargeurBouton, 15);
  EXPECT_TRUE(combo->bEstSaisissable());
  EXPECT_EQ(combo->pclGetSaisie(), nullptr);
  ASSERT_NE(combo->pclSaisieActive(), nullptr);
  EXPECT_EQ(combo->pclGetSaisie()->nGetType(), 2);
}

TEST_F(Combo, EveryFieldOfTheCurrentRecordIsReadAndWrittenBackByteForByte) {
  const std::vector<uint8_t> own = OwnPart(Full());
  ASSERT_EQ(Load(*combo, own), 0u);
  EXPECT_EQ(combo->m_nLargeurBouton, 19);
  EXPECT_EQ(combo->m_completion.bCompletionAuto, 0);
  EXPECT_EQ(combo->m_deroulement.bLargeurListePropre, 1);
  EXPECT_EQ(combo->m_bNullSiVide, 1);
  EXPECT_EQ(Text(CValeur(combo->m_deroulement.sFenetrePopup.pszOuVide())), L"WIN_Towns");
  EXPECT_EQ(combo->m_tailleListe.bTailleListeMemorisable, 0);
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSaisie, 1);
  EXPECT_EQ(combo->m_ligne.bValeurDeLigne, 1);
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSelection, 1);
  EXPECT_EQ(combo->m_nReglageSupplementaire, 42);
  ASSERT_NE(combo->pclGetSaisie(), nullptr);
  EXPECT_EQ(combo->pclGetListe()->m_sContenuInitial.pszOuVide(), std::wstring(L"Bali\r\nBerne"));
  EXPECT_EQ(Saved(*combo), own);
}

// Fields 20 to 22: the typed value and the mask reach the combo, and through it its drop-down and edit part.
TEST_F(Combo, TheTypedValueAndTheMaskOfTheRecordAreHandedToBothParts) {
  ComboPart part = Full();
  part.inputValue = ComboInputValue{false, 0, L"99"};
  part.inputMask = L"999";
  ASSERT_EQ(Load(*combo, OwnPart(part)), 0u);
  EXPECT_EQ(Text(combo->m_valParametreSaisie), L"99");
  EXPECT_EQ(Text(CValeur(combo->m_sMasqueSaisie.pszOuVide())), L"999");
  EXPECT_EQ(Text(combo->pclGetListe()->m_valMasque), L"999");
  CValeur editMask;
  combo->pclGetSaisie()->GetProprieteParId(Property::InputMask, editMask);
  EXPECT_EQ(Text(editMask), L"99");
  // An integer typed value is written in its integer form.
  part.inputValue = ComboInputValue{true, 12, L""};
  CChampCombo* other = NewCombo();
  ASSERT_EQ(Load(*other, OwnPart(part)), 0u);
  EXPECT_EQ(nValeurEntier(other->m_valParametreSaisie), 12);
  other->nLibereReference();
}

TEST_F(Combo, VersionsOutsideTwoTo103AreRefusedBeforeAnyFieldIsRead) {
  combo->m_nLargeurBouton = 33;
  struct Case {
    uint32_t version;
    uint32_t error;
  };
  for (const Case& c : {Case{1, kErrorTooOld}, Case{104, kErrorTooNew}, Case{0, kErrorTooOld}}) {
    std::vector<uint8_t> own = OwnPart(Full());
    memcpy(own.data(), &c.version, sizeof c.version);
    EXPECT_EQ(Load(*combo, own), c.error) << c.version;
  }
  EXPECT_EQ(combo->m_nLargeurBouton, 33);
}

TEST_F(Combo, AVersionTwoRecordGivesTheDropDownTheLegacyHeightAndNoSizeMemory) {
  ComboPart part(L"Town");
  part.version = 2;
  part.editable = 0;
  part.legacyHeight = 130;
  part.rememberInputHistory = 1;  // not in a version-2 record
  ASSERT_EQ(Load(*combo, OwnPart(part)), 0u);
  EXPECT_EQ(combo->pclGetListe()->Geometrie().nY96, 130);
  EXPECT_EQ(combo->m_tailleListe.bTailleListeMemorisable, 0);
  EXPECT_EQ(combo->m_tailleListe.bMemoriserTailleListe, 0);
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSaisie, 0);
  EXPECT_FALSE(combo->bEstSaisissable());
  EXPECT_EQ(combo->pclGetSaisie(), nullptr);
  // From version 9 the legacy height is only written.
  ComboPart nine(L"Town");
  nine.version = 9;
  nine.legacyHeight = 130;
  CChampCombo* other = NewCombo();
  ASSERT_EQ(Load(*other, OwnPart(nine)), 0u);
  EXPECT_EQ(other->pclGetListe()->Geometrie().nY96, 0);
  other->nLibereReference();
}

TEST_F(Combo, AVersionTenRecordWithoutInputSettingsEmptiesTheTypedValueAndTheMask) {
  combo->m_valParametreSaisie = CValeur(L"kept");
  combo->m_sMasqueSaisie.Affecte(L"kept");
  ComboPart part(L"Town");
  part.version = 10;
  ASSERT_EQ(Load(*combo, OwnPart(part)), 0u);
  EXPECT_EQ(combo->m_valParametreSaisie.nCode(), 0);
  EXPECT_TRUE(combo->m_sMasqueSaisie.bVide());
  // Nothing to hand on: the library writes field 20 as 0 and field 23 after it.
  const std::vector<uint8_t> saved = Saved(*combo);
  int32_t last[2] = {};
  memcpy(last, saved.data() + saved.size() - sizeof last, sizeof last);
  EXPECT_EQ(last[0], 0);
  EXPECT_EQ(last[1], 0);
}

// A record of version 50 assembled by hand around the drop-down's own bytes: every field of version 12, then eight
// bytes of a later build inside the block, which the reader skips; the same block declared too short is refused.
TEST_F(Combo, AHandMadeRecordOfALaterVersionLoadsAndItsNewFieldsAreSkipped) {
  ox::authoring::RecordWriter dropDown;
  ComboPart(L"Town").dropDown.Write(dropDown);
  const std::vector<uint8_t> list = dropDown.Take();
  std::vector<uint8_t> b;
  auto word = [&](uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(w >> (8 * i)));
  };
  word(50);
  const size_t sizeAt = b.size();
  word(0);
  b.insert(b.end(), list.begin(), list.end());
  for (uint32_t w : {21u, 0u, 100u, 1u, 1u, 1u, 0u, 0u}) word(w);  // fields 4 to 11, not editable
  b.push_back(0);                                                  // field 13: the empty text, one byte
  for (uint32_t w : {1u, 1u, 1u, 0u, 0u, 0u, 0u, 7u}) word(w);     // fields 14 to 20, then 23
  word(0xAAAAAAAA);
  word(0xBBBBBBBB);
  const uint32_t size = uint32_t(b.size() - sizeAt);
  memcpy(b.data() + sizeAt, &size, sizeof size);
  ASSERT_EQ(Load(*combo, b), 0u);
  EXPECT_EQ(combo->m_nLargeurBouton, 21);
  EXPECT_EQ(combo->m_deroulement.bLargeurListePropre, 1);
  EXPECT_EQ(combo->m_bNullSiVide, 1);
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSaisie, 1);
  EXPECT_EQ(combo->m_nReglageSupplementaire, 7);

  const uint32_t shortSize = size - 12;
  memcpy(b.data() + sizeAt, &shortSize, sizeof shortSize);
  CChampCombo* other = NewCombo();
  EXPECT_EQ(Load(*other, b), kErrorCut);
  other->nLibereReference();
}

TEST_F(Combo, ADropDownWrittenAsAnImageListViewRebuildsTheDropDownOfThatKind) {
  ComboPart part(L"Town");
  part.dropDownKind = 1;
  part.dropDown = ImageView(L"Town");
  part.List().horizontal = ListBars::kNever;
  part.dropDown.Own<ImageViewPart>().ImageSize(48, 32);
  std::vector<uint8_t> own = OwnPart(part);
  // The drop-down's type word follows the version and the block size.
  uint32_t type = 0;
  memcpy(&type, own.data() + 8, sizeof type);
  ASSERT_EQ(type, 27u);
  EXPECT_EQ(Load(*combo, own), 0u);
  EXPECT_EQ(combo->m_nTypeListe, 1);
  ASSERT_NE(combo->pclGetListe(), nullptr);
  ASSERT_EQ(combo->pclGetListe()->nGetType(), 27);
  // The rest of the record was read past the image view's own block.
  const auto* images = static_cast<const CChampListeImage*>(combo->pclGetListe());
  EXPECT_EQ(images->m_nLargeurImage, 48);
  EXPECT_EQ(images->m_nHauteurImage, 32);
  EXPECT_EQ(combo->m_bSaisissable, 1);
}

TEST_F(Combo, TheInterfaceObjectSetsTheOptionsAndMakesTheEditPartWhenTypingIsSwitchedOn) {
  auto* face = static_cast<IInterfaceChampCombo*>(static_cast<IInterfaceChampType*>(combo->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  face->SetSaisissable(OXFALSE);
  EXPECT_EQ(combo->pclGetSaisie(), nullptr);
  face->SetSaisissable(OXTRUE);
  EXPECT_NE(combo->pclGetSaisie(), nullptr);
  face->SetSaisissable(OXFALSE);
  EXPECT_NE(combo->pclGetSaisie(), nullptr);  // kept, and ignored
  EXPECT_EQ(face->bGetSaisissable(), OXFALSE);

  face->SetFenetrePopup(L"WIN_Pick");
  EXPECT_TRUE(combo->bAPopup());
  EXPECT_STREQ(face->pszGetFenetrePopup(), L"WIN_Pick");
  face->SetFenetrePopup(L"");
  EXPECT_FALSE(combo->bAPopup());
  EXPECT_EQ(face->pszGetFenetrePopup(), nullptr);

  // The kind it already has changes nothing: the same drop-down, with its rows.
  CChampListe* list = combo->pclGetListe();
  face->nAjouteLigne(L"Bali");
  face->SetTypeListe(0);
  EXPECT_EQ(combo->pclGetListe(), list);
  EXPECT_EQ(face->nGetNbLignes(), 1);
  face->SetReglage(5);
  EXPECT_EQ(face->nGetReglage(), 5);
  EXPECT_EQ(face->nRequeteCombo1(1, 2), 0);
  face->nLibere();
}

TEST_F(Combo, OnlyAComboThatTakesTypingPassesItsFocusOnAndCarriesItsValueInAFormCopy) {
  ASSERT_TRUE(combo->bEstSaisissable());
  EXPECT_TRUE(combo->bValeurCopiable());
  EXPECT_TRUE(combo->bFiltreFocus(WM_SETFOCUS));
  combo->SetSaisissable(false);
  EXPECT_FALSE(combo->bValeurCopiable());
  EXPECT_FALSE(combo->bFiltreFocus(WM_KILLFOCUS));
}

TEST_F(Combo, RowsMoveTheCurrentRowWhenAnEarlierRowIsInsertedOrDeleted) {
  for (const wchar_t* row : {L"Bali", L"Berne", L"Cork", L"Dax"}) combo->AjouteLigneTexte(row);
  struct Case {
    bool editable;
    bool insert;
    int32_t row;
    int32_t expected;
  };
  for (const Case& c : {Case{false, true, 1, 3}, Case{false, false, 0, 1}, Case{true, false, 0, 1},
                        Case{false, false, 2, -1}, Case{false, true, 3, 2}}) {
    combo->m_bSaisissable = c.editable ? 1 : 0;
    combo->m_ligne.nLigneCourante = 2;
    if (c.insert) {
      combo->InsereLigne(L"New", c.row);
    } else {
      combo->SupprimeLigne(c.row);
    }
    EXPECT_EQ(combo->m_ligne.nLigneCourante, c.expected) << c.editable << c.insert << c.row;
    // Back to four rows.
    if (c.insert) {
      combo->pclGetListe()->SupprimeLigne(c.row, 0);
    } else {
      combo->pclGetListe()->nInsereTexte(L"Again", c.row);
    }
  }
}

TEST_F(Combo, TheKindAndTheOptionBitsFollowTypingAndCompletion) {
  struct Case {
    bool editable;
    bool completion;
    int32_t kind;
    int32_t bits;
  };
  for (const Case& c : {Case{true, true, 10001, 0xC0}, Case{false, true, 10002, 0x80}, Case{true, false, 10001, 0x40},
                        Case{false, false, 10002, 0}}) {
    combo->m_bSaisissable = c.editable ? 1 : 0;
    combo->m_completion.bCompletionAuto = c.completion ? 1 : 0;
    CValeur kind;
    combo->GetProprieteParId(Property::Type, kind);
    EXPECT_EQ(nValeurEntier(kind), c.kind);
    CValeur options;
    combo->GetProprieteParId(Property::Options, options);
    EXPECT_EQ(nValeurEntier(options) & 0xC0, c.bits);
  }
  // Writing property 65 sets both switches from its two bits.
  CValeur both(0xC0);
  combo->SetProprieteParId(Property::Options, both);
  EXPECT_EQ(combo->m_bSaisissable, 1);
  EXPECT_EQ(combo->m_completion.bCompletionAuto, 1);
}

TEST_F(Combo, AListBoxDropDownIgnoresTheImageViewsPropertiesAndANullWhenEmptyComboReadsNull) {
  CValeur text(L"ignored");
  combo->SetProprieteParId(Property::DropDownText107, text);
  CValeur result;
  combo->GetProprieteParId(Property::DropDownText107, result);
  EXPECT_EQ(Text(result), L"");
  combo->GetProprieteParId(Property::DropDownText109, result);
  EXPECT_EQ(nValeurEntier(result), 0);

  combo->m_bSaisissable = 0;
  CValeur on(1);
  combo->SetProprieteParId(Property::EmptyIfNull, on);
  EXPECT_EQ(combo->m_bNullSiVide, 1);
  EXPECT_TRUE(combo->bValeurNulle());
  CValeur value;
  combo->TransmetValeur(value);
  EXPECT_TRUE(value.bNull());
  EXPECT_EQ(Text(value), L"");
}

TEST_F(Combo, AComboWithoutTypingShowsTheRowOfASubscriptAndKeepsItsCurrentRow) {
  combo->m_bSaisissable = 0;
  for (const wchar_t* row : {L"Bali", L"Berne", L"Cork"}) combo->AjouteLigneTexte(row);
  CChaine shown;
  combo->GetTexteAffichePourValeur(CValeur(3), shown);
  EXPECT_EQ(std::wstring(shown.pszOuVide()), L"Cork");
  combo->SelectionneLigne(1);
  EXPECT_EQ(combo->nGetLigneCourante(), 1);
  CValeur displayed;
  combo->GetValeurAffichee(displayed);
  EXPECT_EQ(Text(displayed), L"Berne");
  combo->SelectionneLigne(-1);
  EXPECT_EQ(combo->nGetLigneCourante(), -1);
  combo->GetValeurAffichee(displayed);
  EXPECT_EQ(Text(displayed), L"");
}

TEST_F(Combo, AnEditPartMadeForAComboWithoutTypingTakesTheTextsThatGoWhereverItExists) {
  combo->m_bSaisissable = 0;
  combo->CreeChampSaisie();
  CChampSaisie* edit = combo->pclGetSaisie();
  ASSERT_NE(edit, nullptr);
  // The cue text goes to the edit part and is read from it; the selected text goes there too, but a combo without
  // typing answers it empty.
  CValeur cue(L"Pick a town");
  combo->SetProprieteParId(Property::CueText, cue);
  CValeur result;
  edit->GetProprieteParId(Property::CueText, result);
  EXPECT_EQ(Text(result), L"Pick a town");
  combo->GetProprieteParId(Property::CueText, result);
  EXPECT_EQ(Text(result), L"Pick a town");
  CValeur selected(L"Ber");
  combo->SetProprieteParId(Property::SelectedText, selected);
  combo->GetProprieteParId(Property::SelectedText, result);
  EXPECT_EQ(Text(result), L"");
}

TEST_F(Combo, TheButtonWidthAndTheRememberedDropDownSizeFollowADpiChange) {
  combo->m_nLargeurBouton = 15;
  combo->m_tailleListe.nLargeurListeUtilisateur = 240;
  combo->m_tailleListe.nHauteurListeUtilisateur = 180;
  const stEchelle to144{0, 1, 1, 96, 144};
  combo->ChangeEchelle(to144);
  EXPECT_EQ(combo->m_nLargeurBouton, 23);  // 22.5, rounded
  EXPECT_EQ(combo->m_tailleListe.nLargeurListeUtilisateur, 360);
  EXPECT_EQ(combo->m_tailleListe.nHauteurListeUtilisateur, 270);
}

// A move keeps the combo's own height whatever height it asks; a combo that its container places takes the place
// it is given as it is.
TEST_F(Combo, AMoveKeepsTheCombosHeightUnlessItsContainerPlacesIt) {
  combo->Geometrie().nHauteur = 24;
  CControleurCombo controller(combo);
  for (bool placed : {false, true}) {
    if (placed) combo->Geometrie().nDrapeauxPlacement |= kPlacedByContainer;
    WINDOWPOS position{nullptr, nullptr, 5, 6, 120, 60, SWP_NOZORDER | SWP_NOACTIVATE};
    controller.OnPositionEnCours(0, reinterpret_cast<LPARAM>(&position));
    EXPECT_EQ(position.cx, 120) << placed;
    EXPECT_EQ(position.cy, placed ? 60 : 24) << placed;
  }
}

TEST_F(Combo, TheDropDownFollowsTheCombosOwnerWindowAndLendsItsScrollBars) {
  CChampCombo* other = NewCombo();
  ASSERT_NE(other, nullptr);
  combo->SetFenetreMere(other);
  EXPECT_EQ(combo->pclGetListe()->pclGetChampFenetreMere(), other);
  combo->SetFenetreMere(nullptr);
  EXPECT_EQ(combo->pclGetListe()->pclGetChampFenetreMere(), nullptr);
  other->nLibereReference();
  for (int32_t direction : {kScrollBarHorizontal, kScrollBarVertical})
    EXPECT_EQ(combo->pclGetBarreDefilement(direction), combo->pclGetListe()->pclGetBarreDefilement(direction));
}

TEST_F(Combo, MarkingTheComboTellsTheOpeningThatItWasHandled) {
  combo->m_deroulement.bOuvertureTraitee = 0;
  CValeur on(1);
  combo->SetProprieteParId(Property::Checked, on);
  EXPECT_EQ(combo->m_deroulement.bOuvertureTraitee, 1);
  EXPECT_NE(combo->EtatAffichage().nDrapeauxFenetre & kWindowFlagMark, 0u);
  CValeur off(0);
  combo->SetProprieteParId(Property::Checked, off);
  EXPECT_EQ(combo->EtatAffichage().nDrapeauxFenetre & kWindowFlagMark, 0u);
}

TEST_F(Combo, ThePresentationCopyAssignsTheFramesAndTakesTheRowColoursAndTheFontsOnlyWithOptionOne) {
  CChampCombo* other = NewCombo();
  ASSERT_NE(other, nullptr);
  CElementStyleCombo* mine = combo->pclGetStyleCombo();
  CElementStyleCombo* theirs = other->pclGetStyleCombo();
  ASSERT_TRUE(mine && theirs);
  // A frame of another geometry keeps its kind and takes the background; a button frame likewise.
  mine->cadreChamp.nGenre = kFrameLine;
  mine->cadreChamp.nLargeur = 1;
  theirs->cadreChamp.nGenre = kFrameSunken3D;
  theirs->cadreChamp.nLargeur = 2;
  theirs->cadreChamp.nCouleurFond = RGB(200, 10, 10);
  mine->cadreBouton.nGenre = kFrameLine;
  mine->cadreBouton.nLargeur = 1;
  theirs->cadreBouton.nGenre = kFrameSunken3D;
  theirs->cadreBouton.nLargeur = 2;
  theirs->cadreBouton.nCouleurFond = RGB(10, 200, 10);
  theirs->nCouleurTexte = RGB(1, 2, 3);
  theirs->nCouleurFleche = RGB(4, 5, 6);
  theirs->liste().ligne.styleNormal.SetCouleurFond(RGB(7, 8, 9));
  theirs->liste().ligne.styleSecond.SetCouleur(RGB(9, 8, 7));
  LOGFONTW font{};
  theirs->liste().ligne.styleNormal.police().GetLogFont(font);
  font.lfHeight = -31;
  theirs->liste().ligne.styleNormal.police().SetLogFont(&font);
  combo->CopieStyle(*other, 0);
  EXPECT_EQ(mine->cadreChamp.nGenre, kFrameLine);
  EXPECT_EQ(mine->cadreChamp.nCouleurFond, RGB(200, 10, 10));
  EXPECT_EQ(mine->cadreBouton.nGenre, kFrameLine);
  EXPECT_EQ(mine->cadreBouton.nCouleurFond, RGB(10, 200, 10));
  EXPECT_EQ(mine->nCouleurTexte, RGB(1, 2, 3));
  EXPECT_EQ(mine->nCouleurFleche, RGB(4, 5, 6));
  EXPECT_EQ(mine->liste().ligne.styleNormal.nGetCouleurFond(), RGB(7, 8, 9));
  EXPECT_EQ(mine->liste().ligne.styleSecond.nGetCouleur(), RGB(9, 8, 7));
  LOGFONTW copied{};
  mine->liste().ligne.styleNormal.police().GetLogFont(copied);
  EXPECT_NE(copied.lfHeight, -31);
  // With option 1 the border comes whole and the fonts too; an image frame whose picture no window resolves stays
  // out, the button frame takes it.
  theirs->cadreChamp.nGenre = kFrameImage;
  theirs->cadreChamp.SetNomImage(L"missing.png");
  theirs->cadreBouton.nGenre = kFrameSunken3D;
  combo->CopieStyle(*other, 1);
  EXPECT_EQ(mine->cadreChamp.nGenre, kFrameLine);
  EXPECT_EQ(mine->cadreBouton.nGenre, kFrameSunken3D);
  mine->liste().ligne.styleNormal.police().GetLogFont(copied);
  EXPECT_EQ(copied.lfHeight, -31);
  other->nLibereReference();
}

TEST_F(Combo, TheColoursGoToTheDropDownAndTheEditPartWhileTheBackgroundWaitsForTheEditWindow) {
  // Without typing, the background goes to the list style; the combo's own frame keeps its colour in the edit
  // state (no window).
  combo->SetSaisissable(false);
  CElementStyleCombo* style = combo->pclGetStyleCombo();
  ASSERT_NE(style, nullptr);
  const uint32_t frame = style->cadre().nCouleurFond;
  CValeur red(int32_t(RGB(200, 0, 0)));
  combo->SetProprieteParId(Property::BackgroundColour, red);
  EXPECT_EQ(style->liste().ligne.styleNormal.nGetCouleurFond(), RGB(200, 0, 0));
  EXPECT_EQ(style->cadre().nCouleurFond, frame);
  CValeur answer;
  CValeur listAnswer;
  combo->GetProprieteParId(Property::BackgroundColour, answer);
  combo->pclGetListe()->GetProprieteParId(Property::BackgroundColour, listAnswer);
  EXPECT_EQ(nValeurEntier(answer), int32_t(RGB(200, 0, 0)));
  EXPECT_EQ(nValeurEntier(listAnswer), int32_t(RGB(200, 0, 0)));
  // The text colour is read from the drop-down, and an edit part takes it.
  combo->SetSaisissable(true);
  CChampSaisie* edit = combo->pclSaisieActive();
  ASSERT_NE(edit, nullptr);
  CValeur blue(int32_t(RGB(0, 0, 200)));
  combo->SetProprieteParId(Property::TextColour, blue);
  uint32_t list = 0;
  uint32_t part = 0;
  combo->pclGetListe()->GetCouleurTrait(list);
  edit->GetCouleurTrait(part);
  EXPECT_EQ(list, RGB(0, 0, 200));
  EXPECT_EQ(part, RGB(0, 0, 200));
  combo->GetProprieteParId(Property::TextColour, answer);
  EXPECT_EQ(nValeurEntier(answer), int32_t(RGB(0, 0, 200)));
  // An edit part without its window keeps its background.
  const uint32_t before = edit->pclGetStyleSaisie()->cadreChamp.nCouleurFond;
  CValeur green(int32_t(RGB(0, 200, 0)));
  combo->SetProprieteParId(Property::BackgroundColour, green);
  EXPECT_EQ(edit->pclGetStyleSaisie()->cadreChamp.nCouleurFond, before);
}

// The pixels of a small picture, row by row.
std::vector<COLORREF> Pixels(HDC dc, int width, int height) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  return pixels;
}

// Drawn into a context (a print, a picture of the control), the button of a combo in the system's look is the
// system's own drop-down button, greyed with the combo; a look of the combo's own draws its button frame instead.
TEST_F(Combo, InTheSystemsLookTheButtonDrawnIntoAContextIsTheSystemsOwn) {
  ASSERT_NE(combo, nullptr);
  combo->CreeVue();
  auto* view = dynamic_cast<CVueChampCombo_Win32*>(combo->pclGetVue());
  ASSERT_NE(view, nullptr);
  constexpr int kWidth = 17, kHeight = 21;
  const RECT rect{0, 0, kWidth, kHeight};
  const auto button = [&](bool greyed) {
    CompatibleBitmap image(kWidth, kHeight);
    CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0);
    view->DessineBouton(contexte, rect, greyed);
    return Pixels(image.Dc(), kWidth, kHeight);
  };
  const auto system = [&](UINT state) {
    CompatibleBitmap image(kWidth, kHeight);
    RECT local = rect;
    DrawFrameControl(image.Dc(), &local, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
    return Pixels(image.Dc(), kWidth, kHeight);
  };
  ASSERT_TRUE(combo->pclGetStyleCombo()->bOption());
  EXPECT_EQ(button(false), system(0));
  EXPECT_EQ(button(true), system(DFCS_INACTIVE));
  EXPECT_NE(button(true), system(0));
  combo->pclGetStyleCombo()->SetOption(false);
  EXPECT_NE(button(false), system(0));
}

TEST_F(Combo, TheCaptionGoesToTheEditPartWhenItExists) {
  CValeur caption(L"Town");
  combo->SetProprieteParId(Property::Caption, caption);
  CChampSaisie* edit = combo->pclSaisieActive();
  ASSERT_NE(edit, nullptr);
  CValeur result;
  combo->GetProprieteParId(Property::Caption, result);
  EXPECT_EQ(Text(result), L"Town");
  CValeur second(L"City");
  combo->SetProprieteParId(Property::Caption, second);
  edit->GetProprieteParId(Property::Caption, result);
  EXPECT_EQ(Text(result), L"City");
}

TEST_F(Combo, TheDropDownAnswersAsItsComboForItsNameCodePageChecksumMaskAndEmptyValue) {
  combo->SetNom(L"Towns");
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  list->SetNom(L"ListOfTowns");
  EXPECT_STREQ(list->pszGetNomVisible(), L"Towns");
  EXPECT_EQ(list->nGetPageCodeListe(), combo->nGetPageCode());
  CChaine fromList, fromCombo;
  list->sGetChecksum(fromList);
  combo->sGetChecksum(fromCombo);
  EXPECT_TRUE(fromList.bEgal(fromCombo.pszOuVide()));
  // An empty mask on the drop-down is the combo's typed value.
  combo->m_valParametreSaisie = CValeur(L"999");
  list->bAppliqueMasque(CValeur(L""), nullptr);
  EXPECT_EQ(Text(list->m_valMasque), L"999");
  // A combo whose empty value is null reads the text of no row as null.
  CValeur value;
  list->GetValeurLigne(-1, value, false, 0);
  EXPECT_FALSE(value.bNull());
  combo->m_bNullSiVide = 1;
  list->GetValeurLigne(-1, value, false, 0);
  EXPECT_TRUE(value.bNull());
}

// The value that stands for no selection: the combo's own empty value when it was given one, else its kind's.
TEST_F(Combo, AnEmptyValueOfItsOwnStandsForNoSelectionInPlaceOfTheKinds) {
  CValeur value;
  combo->GetValeurVide(value);
  EXPECT_EQ(Text(value), L"");
  EXPECT_FALSE(combo->bAValeurVidePropre());

  combo->SetValeurVidePropre(CValeur(int32_t{-7}));
  EXPECT_TRUE(combo->bAValeurVidePropre());
  for (const int32_t editable : {0, 1}) {
    combo->m_bSaisissable = editable;
    combo->GetValeurVide(value);
    EXPECT_TRUE(value.bEstNumerique()) << editable;
    EXPECT_EQ(nValeurEntier(value), -7) << editable;
  }
  // A value without a type takes it away again.
  combo->SetValeurVidePropre(CValeur());
  EXPECT_FALSE(combo->bAValeurVidePropre());
  combo->m_bSaisissable = 0;
  combo->GetValeurVide(value);
  EXPECT_FALSE(value.bEstNumerique());
}

TEST_F(Combo, ASortedDropDownHasItsComboInsertTheRowAndNotesEmptyHiddenValuesAndMarkedTexts) {
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  list->m_bTrie = 1;
  list->m_bValeurMemorisee = 1;
  combo->m_bSaisissable = 0;
  for (const wchar_t* row : {L"Berne", L"Cork", L"Dax"}) combo->AjouteLigneTexte(row);
  combo->m_ligne.nLigneCourante = 1;
  // A row sorted in before the combo's row moves it down, as an insertion by the combo does.
  EXPECT_EQ(combo->AjouteLigneTexte(L"Anvers"), 0);
  EXPECT_EQ(combo->m_ligne.nLigneCourante, 2);
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"Anvers");
  EXPECT_EQ(list->m_bValeurCacheeVide, 0);
  EXPECT_EQ(list->m_bTextesMarques, 0);
  CChaine hidden(L"Zug");
  ox::AjouteValeurCachee(hidden, L"");
  combo->AjouteLigneTexte(hidden.pszOuVide());
  EXPECT_EQ(list->m_bValeurCacheeVide, 1);
  const wchar_t marked[] = {L'Y', 0x1B, L'C', L'D', L'o', 0};
  combo->AjouteLigneTexte(marked);
  EXPECT_EQ(list->m_bTextesMarques, 1);
  EXPECT_EQ(list->nGetNbLignes(), 6);
}

// Rows that carry a hidden value: a value written to the combo chooses the row of that hidden value.
TEST_F(Combo, AValueWrittenToAComboOfHiddenValuesChoosesTheRowThatHoldsIt) {
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  list->m_bValeurCachee = 1;
  combo->m_bSaisissable = 0;
  AddTownsWithHiddenValues(*combo);
  ASSERT_EQ(combo->m_ligne.bTexteBalise, 1);
  struct Case {
    const wchar_t* value;
    int64_t row;
  };
  for (const Case& c : {Case{L"CK", 1}, Case{L"DX", 2}, Case{L"BE", 0}, Case{L"Nowhere", -1}}) {
    combo->SetValeur(CValeur(c.value));
    EXPECT_EQ(combo->m_ligne.nLigneCourante, c.row) << c.value;
    EXPECT_EQ(list->nGetLigneEnCours(), c.row) << c.value;
  }
}

// The menu's sort puts the rows in order and keeps the row that was chosen, wherever it goes.
TEST_F(Combo, SortingFromTheMenuKeepsTheChosenRow) {
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  combo->m_bSaisissable = 0;
  for (const wchar_t* row : {L"Dax", L"Berne", L"Cork"}) combo->AjouteLigneTexte(row);
  combo->SelectionneLigne(0);
  ASSERT_TRUE(combo->bExecuteCommandeMenuAuto(ox::kComboCommandSort));
  std::vector<std::wstring> rows;
  for (int64_t i = 0; i < list->nGetNbLignes(); ++i) rows.emplace_back(list->pszGetTexteLigne(i));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"Berne", L"Cork", L"Dax"}));
  EXPECT_EQ(combo->m_ligne.nLigneCourante, 2);
  EXPECT_EQ(list->nGetLigneEnCours(), 2);
}

}  // namespace
}  // namespace ox::test
