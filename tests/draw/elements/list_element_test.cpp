// List, image list view, edit and combo box style records: hand-made records of the older forms, byte-for-byte
// round trips, cuts that fail with 10011, and the row height and text margin at the owner's resolution.
#include "draw/elements/list_element.h"

#include <gtest/gtest.h>

#include "draw/elements/edit_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/table_element.h"
#include "draw/text/text_style.h"
#include "element_records.h"

namespace {

// A control at a given resolution that owns frames.
class Owner : public ox::FrameOwner {
 public:
  explicit Owner(int dpi) : m_dpi(dpi) {}
  int32_t nDpiDepuis96(int32_t length) const override { return MulDiv(length, m_dpi, 96); }
  bool bAFenetreSysteme() const override { return false; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override { return nullptr; }

 private:
  int m_dpi;
};

constexpr uint32_t kCutError = 10011;

Record& Base(Record& r, uint32_t option = 1) {
  return r.Word(7005).Text(L"").Caption().Word(option).Word(12).Word(0).Word(0);
}
Record& Style(Record& r) {
  CStyleTexte style;
  style.Ecrit(r.stream);
  return r;
}
Record& Bars(Record& r) {
  CElementStyleEtats bars(nullptr);
  bars.Ecrit(r.stream);
  return r;
}

// Every cut of the element's own record fails with 10011, except at the lengths that are whole older records;
// the stream keeps every byte it held.
template <typename Element>
void ExpectCutsFail(Element& element, std::initializer_list<size_t> complete = {}) {
  CFluxMemoire out;
  element.Ecrit(out);
  const Bytes written = BytesOf(out);
  for (size_t n = 0; n < written.size(); ++n) {
    if (std::find(complete.begin(), complete.end(), n) != complete.end()) continue;
    Stream cut(Bytes(written.begin(), written.begin() + ptrdiff_t(n)));
    Element target(nullptr);
    EXPECT_EQ(ErrorOf([&] { target.Lit(cut.stream); }), kCutError) << n;
    EXPECT_EQ(cut.stream.nTaille(), n);
  }
}

template <typename Element>
void ExpectRoundTrip(Element& element) {
  CFluxMemoire first;
  element.Ecrit(first);
  Stream in(BytesOf(first));
  Element copy(nullptr);
  copy.Lit(in.stream);
  EXPECT_EQ(in.stream.nReste(), 0u);
  CFluxMemoire second;
  copy.Ecrit(second);
  EXPECT_EQ(BytesOf(second), BytesOf(first));
}

TEST(ListElement, HandMadeRecordsOfEveryForm) {
  Record current;
  Base(current);
  current.Word(5);
  Style(current);
  Style(current).Word(20).Frame(ox::kFrameRaised3D);
  Bars(current).Word(8).Word(7);
  auto list = ReadBefore<CElementStyleListe>(current.bytes());
  EXPECT_EQ(list->ligne.nHauteur, 20);
  EXPECT_EQ(list->cadreLigne.nGenre, ox::kFrameRaised3D);
  EXPECT_EQ(list->nGetMargeTexte(), 7);
  EXPECT_EQ(list->ligne.styleNormal.nGetMarge(), 7);
  CFluxMemoire out;
  list->Ecrit(out);
  EXPECT_EQ(BytesOf(out), current.bytes());

  // A margin past any row's width, or below nothing, is the nearest bound.
  for (const uint32_t margin : {0x7FFFFFFFu, 0x80000000u}) {
    Record damaged;
    Base(damaged);
    damaged.Word(5);
    Style(damaged);
    Style(damaged).Word(20).Frame(ox::kFrameRaised3D);
    Bars(damaged).Word(8).Word(margin);
    auto bounded = ReadBefore<CElementStyleListe>(damaged.bytes());
    EXPECT_EQ(bounded->nGetMargeTexte(), margin == 0x7FFFFFFFu ? 0x4000 : 0);
    EXPECT_EQ(bounded->ligne.styleNormal.nGetMarge(), bounded->nGetMargeTexte());
  }

  // Version 2: the scroll bars but no block; the margin keeps its value. The base's option reaches the bars.
  Record v2;
  Base(v2, 0).Word(2);
  Style(v2);
  Style(v2).Word(16).Frame();
  Bars(v2);
  auto older = ReadBefore<CElementStyleListe>(v2.bytes());
  EXPECT_EQ(older->ligne.nHauteur, 16);
  EXPECT_EQ(older->nMargeTexte, 0);
  EXPECT_FALSE(older->etats.bOption());

  // No version word (the first text style follows the base record): no scroll bars.
  Record v1;
  Base(v1);
  Style(v1);
  Style(v1).Word(17).Frame();
  EXPECT_EQ(ReadBefore<CElementStyleListe>(v1.bytes())->ligne.nHauteur, 17);

  // A newer writer's extra bytes after the margin are skipped.
  Record newer;
  Base(newer).Word(5);
  Style(newer);
  Style(newer).Word(20).Frame();
  Bars(newer).Word(16).Word(3).Word(0xAAAA).Word(0xBBBB);
  EXPECT_EQ(ReadBefore<CElementStyleListe>(newer.bytes())->nGetMargeTexte(), 3);
}

TEST(ListElement, WrittenRecordsReadBackAndCutsFail) {
  CElementStyleListe list(nullptr);
  list.SetHauteurLigne(22);
  list.SetMargeTexte(4);
  list.cadre2.SetGenre(ox::kFrameEtched);  // frames 2 to 4 are not recorded by the list
  list.etats.nMargeH = 3;
  ExpectRoundTrip(list);
  ExpectCutsFail(list);

  CElementStyleVueImages view(nullptr);
  view.tuile2.nCouleurFond = 0x123456;
  view.nCouleurD = 0x654321;
  view.SetHauteurLigne(40);
  ExpectRoundTrip(view);
  ExpectCutsFail(view);
  auto read = ReadBefore<CElementStyleVueImages>([&] {
    CFluxMemoire out;
    view.Ecrit(out);
    return BytesOf(out);
  }());
  EXPECT_EQ(read->tuile2.nCouleurFond, 0x123456u);
  EXPECT_EQ(read->nCouleurD, 0x654321u);
  EXPECT_EQ(read->ligne.nHauteur, 40);
}

TEST(ListElement, ImageListViewVersionsAndThePlainListForm) {
  Stream old(Record().Word(799).bytes());
  CElementStyleVueImages view(nullptr);
  EXPECT_EQ(ErrorOf([&] { view.Lit(old.stream); }), 10014u);

  // With the plain-list flag the record is the list's alone, without the version 800.
  view.bListeSeule = 1;
  view.SetHauteurLigne(30);
  CFluxMemoire plain;
  view.Ecrit(plain);
  CElementStyleListe list(nullptr);
  list.SetHauteurLigne(30);
  CFluxMemoire listOnly;
  list.Ecrit(listOnly);
  EXPECT_EQ(BytesOf(plain), BytesOf(listOnly));
}

TEST(ListElement, RowHeightAndMarginAtTheOwnersResolution) {
  Owner at144(144), at96(96);
  CElementStyleListe list(nullptr);
  list.SetChampProprietaire(&at96);
  list.SetHauteurLigne(0);
  EXPECT_EQ(list.ligne.nHauteur, 1);
  list.SetChampProprietaire(&at144);
  EXPECT_EQ(list.SetMargeTexte(10), 15);
  EXPECT_EQ(list.ligne.styleNormal.nGetMarge(), 15);
  EXPECT_EQ(list.ligne.styleSecond.nGetMarge(), 15);
  EXPECT_EQ(list.nGetMargeTexte(), 10);
  list.SetHauteurLigne(30);
  EXPECT_EQ(list.ligne.nHauteur, 20);
  EXPECT_EQ(list.nGetHauteurLigne(), 30);
}

// A margin read or set before the element knows its control is a 96-dpi length: the owner's coming lays it out
// at the owner's resolution, in every text style that the element's rows and headers draw with.
TEST(ListElement, AMarginSetBeforeTheOwnerComesFollowsItsResolution) {
  Owner at144(144);
  CElementStyleListe list(nullptr);
  EXPECT_EQ(list.SetMargeTexte(10), 10);
  list.SetChampProprietaire(&at144);
  EXPECT_EQ(list.ligne.styleNormal.nGetMarge(), 15);
  EXPECT_EQ(list.ligne.styleSecond.nGetMarge(), 15);
  EXPECT_EQ(list.nGetMargeTexte(), 10);

  CElementStyleTable table(nullptr);
  table.SetMargeTexte(10);
  table.SetChampProprietaire(&at144);
  for (CStyleTexte* style :
       {&table.ligne.styleNormal, &table.ligne.styleSecond, &table.styleEntete, &table.styleEntete2})
    EXPECT_EQ(style->nGetMarge(), 15);
  EXPECT_EQ(table.nGetMargeTexte(), 10);
  // The owner going back to 96 dpi, or leaving, gives the stored length again.
  table.SetChampProprietaire(nullptr);
  EXPECT_EQ(table.styleEntete.nGetMarge(), 10);
  EXPECT_EQ(table.nGetMargeTexte(), 10);
}

TEST(ListElement, RowAttributes) {
  CAttributsLigne row(nullptr);
  EXPECT_EQ(row.nGetNiveauReplieMin(), -1);
  for (int n : {4, 2, 4}) row.AjouteNiveauReplie(n);
  EXPECT_EQ(row.nGetNiveauReplieMin(), 2);
  row.RetireNiveauReplie(2);
  EXPECT_EQ(row.nGetNiveauReplieMin(), 4);
  row.RetireNiveauReplie(4);
  EXPECT_EQ(row.nGetNiveauReplieMin(), -1);
  row.AjouteNiveauReplie(INT32_MAX);
  EXPECT_EQ(row.nGetNiveauReplieMin(), -1);

  EXPECT_FALSE(row.bGetNomDetail(nullptr));
  row.sNomDetail.Affecte(L"row.png");
  CChaine name;
  EXPECT_TRUE(row.bGetNomDetail(&name));
  EXPECT_STREQ(name.psz(), L"row.png");

  CAttributsLigne copy(nullptr);
  row.nHauteur = 33;
  row.nIndice = 5;
  row.styleSecond.SetCouleur(0x112233);
  copy.Copie(row);
  EXPECT_EQ(copy.nHauteur, 33);
  EXPECT_EQ(copy.nIndice, -1);
  EXPECT_EQ(copy.styleSecond.nGetCouleur(), 0x112233u);
  EXPECT_FALSE(copy.bGetNomDetail(nullptr));
}

Record& EditHead(Record& r, uint32_t version) {
  Base(r).Word(version);
  CPolice font;
  font.Ecrit(r.stream);
  return r.Frame(ox::kFrameSunken3D).Word(0x0000FF);
}

TEST(EditElement, HandMadeRecordsOfEveryForm) {
  // The word after the base record is no version: font, frame and colour only, from that word on.
  Record old;
  Base(old);
  CPolice font;
  font.SetCouleur(0x00AA00);
  font.Ecrit(old.stream);
  old.Frame(ox::kFrameEtched).Word(0x0000FF);
  auto plain = ReadBefore<CElementStyleSaisie>(old.bytes());
  EXPECT_EQ(plain->police.nGetCouleur(), 0x00AA00u);
  EXPECT_EQ(plain->cadreChamp.nGenre, ox::kFrameEtched);
  EXPECT_EQ(plain->nCouleurTexte, 0x0000FFu);

  // Version 1 without and with the second text style.
  Record without;
  EditHead(without, 1);
  Bars(without).Word(8).Word(0);
  auto none = ReadBefore<CElementStyleSaisie>(without.bytes());
  EXPECT_EQ(none->pclStyleSecondaireExistant(), nullptr);
  Record with;
  EditHead(with, 1);
  Bars(with).Word(0).Word(1);
  CStyleTexte second;
  second.SetCouleur(0x445566);
  second.Ecrit(with.stream);
  auto some = ReadBefore<CElementStyleSaisie>(with.bytes());
  ASSERT_NE(some->pclStyleSecondaireExistant(), nullptr);
  EXPECT_EQ(some->pclStyleSecondaireExistant()->nGetCouleur(), 0x445566u);

  // Version 3: the picture frame reads back as kind 1 whatever its record says.
  Record v3;
  EditHead(v3, 3);
  Bars(v3).Word(0).Word(0).Word(9).Frame(ox::kFrameRaised3D).Word(130);
  Record name;
  name.Text(L"pic.png");
  v3.Word(4 + name.stream.nTaille()).Text(L"pic.png");
  auto full = ReadBefore<CElementStyleSaisie>(v3.bytes());
  EXPECT_EQ(full->nMotChamp, 9);
  EXPECT_EQ(full->cadreImage.nGenre, ox::kFrameBackground);
  EXPECT_STREQ(full->cadreImage.sImage.psz(), L"pic.png");

  // The current form, written back byte for byte: the outer block's size word counts to the end.
  Record current;
  EditHead(current, 3);
  Bars(current);
  const size_t sizeWord = current.stream.nTaille();
  current.Word(0).Word(0).Word(9);
  CCadreAvecImage image;
  CCadre::Ecrit(current.stream, image);
  current.Word(130).Word(4 + name.stream.nTaille()).Text(L"pic.png");
  Bytes patched = current.bytes();
  const uint32_t size = uint32_t(patched.size() - sizeWord);
  memcpy(patched.data() + sizeWord, &size, 4);
  auto same = ReadBefore<CElementStyleSaisie>(patched);
  CFluxMemoire out;
  same->Ecrit(out);
  EXPECT_EQ(BytesOf(out), patched);
}

TEST(EditElement, WrittenRecordsReadBackAndCutsFail) {
  CElementStyleSaisie edit(nullptr);
  edit.SetStyleSecondaire(true);
  edit.nMotChamp = 3;
  edit.SetNomImage(L"field.png");
  ExpectRoundTrip(edit);
  ExpectCutsFail(edit);
  CElementStyleSaisie bare(nullptr);
  ExpectRoundTrip(bare);
  ExpectCutsFail(bare);
}

TEST(EditElement, SecondStyleImageNameAndSize) {
  CElementStyleSaisie edit(nullptr);
  edit.nCouleurTexte = 0x00FF00;
  edit.police.SetCouleur(0x0000FF);
  edit.SetStyleSecondaire(true);
  CStyleTexte* second = edit.pclStyleSecondaireExistant();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->nGetCouleurFond(), 0x00FF00u);
  EXPECT_EQ(second->nGetCouleur(), 0x808080u);
  EXPECT_FALSE(second->bMultiligne());

  edit.SetNomImage(L"a.png");
  edit.cadreImage.bCharge = 1;
  edit.SetNomImage(L"a.png");
  EXPECT_EQ(edit.cadreImage.bCharge, 1);
  edit.SetNomImage(L"A.png");
  EXPECT_EQ(edit.cadreImage.bCharge, 0);

  edit.nom().Affecte(L"abc");
  EXPECT_EQ(edit.nTailleMemoire(1), 3u);
  EXPECT_EQ(edit.nTailleMemoire(0), CElementStyle(nullptr).nTailleMemoire(0) + 3 + 1876);
}

TEST(EditElement, DefaultPictureIsTheLibrarysSixteenPixelBitmap) {
  const CElementStyleSaisie edit(nullptr);
  const HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(edit.cadreImage.nIdImageDefaut));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 16);
  DeleteObject(bitmap);
}

TEST(ComboElement, OlderRecordsTheDropDownListAndOptions) {
  // An edit element's record alone: the combo's parts keep their defaults and the next record follows.
  CElementStyleSaisie edit(nullptr);
  edit.nMotChamp = 4;
  Record old;
  edit.Ecrit(old.stream);
  auto combo = ReadBefore<CElementStyleCombo>(old.bytes());
  EXPECT_EQ(combo->nMotChamp, 4);
  EXPECT_EQ(combo->cadreBouton.nGenre, ox::kFrameRaisedLightInner);
  EXPECT_EQ(combo->nCouleurFleche, 0xF4000000u);

  // An image list view as drop-down list writes its list part only, read back the same by a plain list.
  CElementStyleCombo images(nullptr);
  images.SetListeImages(true);
  images.liste().SetHauteurLigne(26);
  images.nReglage = 2;
  images.nCouleurFleche = 0x0000FF;
  CFluxMemoire withImages;
  images.Ecrit(withImages);
  auto plain = ReadBefore<CElementStyleCombo>(BytesOf(withImages));
  EXPECT_EQ(plain->liste().ligne.nHauteur, 26);
  EXPECT_EQ(plain->nReglage, 2);
  EXPECT_EQ(plain->nCouleurFleche, 0x0000FFu);
  CFluxMemoire again;
  plain->Ecrit(again);
  EXPECT_EQ(BytesOf(again), BytesOf(withImages));

  images.SetOption(false);
  EXPECT_FALSE(images.partieSaisie().bOption());
  EXPECT_FALSE(images.liste().bOption());
  EXPECT_FALSE(images.liste().etats.bOption());
}

TEST(ComboElement, HandMadeRecordOfTheCurrentVersion) {
  // The closed combo's edit record, the version, the edit part's and the list's records, the setting, the
  // button frame and the arrow colour.
  CElementStyleSaisie closed(nullptr);
  closed.nMotChamp = 1;
  CElementStyleSaisie edit(nullptr);
  edit.nMotChamp = 2;
  CElementStyleListe list(nullptr);
  list.SetHauteurLigne(23);
  Record record;
  closed.Ecrit(record.stream);
  record.Word(6001);
  edit.Ecrit(record.stream);
  list.Ecrit(record.stream);
  record.Word(5).Frame(ox::kFrameBump).Word(0x0000FF);
  auto combo = ReadBefore<CElementStyleCombo>(record.bytes());
  EXPECT_EQ(combo->nMotChamp, 1);
  EXPECT_EQ(combo->partieSaisie().nMotChamp, 2);
  EXPECT_EQ(combo->liste().ligne.nHauteur, 23);
  EXPECT_EQ(combo->nReglage, 5);
  EXPECT_EQ(combo->cadreBouton.nGenre, ox::kFrameBump);
  EXPECT_EQ(combo->nCouleurFleche, 0x0000FFu);
  CFluxMemoire out;
  combo->Ecrit(out);
  EXPECT_EQ(BytesOf(out), record.bytes());
}

TEST(ComboElement, WrittenRecordsReadBackAndCutsFail) {
  CElementStyleCombo combo(nullptr);
  combo.partieSaisie().nMotChamp = 7;
  combo.cadreBouton.nCouleurFond = 0x222222;
  ExpectRoundTrip(combo);
  CFluxMemoire edit;
  combo.CElementStyleSaisie::Ecrit(edit);
  ExpectCutsFail(combo, {edit.nTaille()});  // the edit part alone is a combo of the older form
}

}  // namespace
