// Which cue text an edit shows and what its tooltip says, without a window: the application's own cue text, the
// sentence built from the bounds, the mandatory-input text, and the bounds put before the control's own tooltip;
// and the edit's other answers that need no window: the value kind read off a mask, the VM type of its value,
// its font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/edit.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/grouped/grouped_edit.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/fonts/font.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

using ox::authoring::EditKind;
using ox::authoring::EditPart;

// An edit loaded from the own part of a description.
class Edit {
 public:
  explicit Edit(const EditPart& part) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
    edit_ = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    ox::authoring::RecordWriter out;
    part.WriteOwn(out);
    const std::vector<uint8_t> own = out.Take();
    CFluxMemoire flux;
    edit_->SauveDescription(flux, edit_);
    flux.Ecrit(own.data(), uint32_t(own.size()));
    flux.nRembobine();
    nLitMot(flux);
    edit_->ChargeDescriptionType(flux);
  }
  ~Edit() { edit_->nLibereReference(); }
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;
  CChampSaisie* operator->() const { return edit_; }

  std::wstring Bounds() const {
    CChaine texte;
    edit_->GetTexteBornes(texte);
    return texte.pszOuVide();
  }
  std::wstring Tooltip() const {
    CChaine texte;
    edit_->GetBulle(texte);
    return texte.pszOuVide();
  }

 private:
  CChampSaisie* edit_ = nullptr;
};

EditPart Numeric(const wchar_t* minimum, const wchar_t* maximum) {
  EditPart part;
  part.Kind(EditKind::kNumeric).Mask(L"-99999");
  part.vmType = 8;
  part.minimum = minimum;
  part.maximum = maximum;
  return part;
}

TEST(EditCue, TheBoundsSentenceNamesTheBoundsThatAreSet) {
  struct Case {
    const wchar_t* minimum;
    const wchar_t* maximum;
    int32_t zeroIsEmpty;
    const wchar_t* sentence;
  };
  const Case cases[] = {
      {L"1", L"10", 1, L"Between 1 and 10"},
      {L"", L"10", 1, L"At most 10"},
      {L"5", L"", 1, L"At least 5"},
      // A lower bound of zero that counts as empty still reads "0".
      {L"0", L"10", 1, L"Between 0 and 10"},
      {L"0", L"10", 0, L"Between 0 and 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.minimum) + L".." + c.maximum);
    EditPart part = Numeric(c.minimum, c.maximum);
    part.zeroIsEmpty = c.zeroIsEmpty;
    Edit edit(part);
    EXPECT_TRUE(edit->bBornesApplicables());
    EXPECT_TRUE(edit->bIndicationAutomatique());
    EXPECT_TRUE(edit->bAIndication());
    EXPECT_EQ(edit.Bounds(), c.sentence);
  }
}

TEST(EditCue, AnEditHasACueTextOfItsOwnOrAnAutomaticOneWhereItApplies) {
  struct Case {
    const char* what;
    EditPart part;
    bool automatic;
    bool cue;
  };
  EditPart own;
  own.Cue(L"Your name");
  EditPart mandatoryText;
  mandatoryText.mandatory = 1;
  EditPart boundedWithoutAuto = Numeric(L"1", L"10");
  boundedWithoutAuto.autoHint = 0;
  EditPart boundedText;
  boundedText.minimum = L"a";
  EditPart ownOverBounds = Numeric(L"1", L"10");
  ownOverBounds.Cue(L"Quantity");
  const Case cases[] = {
      {"own text", own, false, true},
      {"mandatory text edit", mandatoryText, true, true},
      {"bounds, automatic cue off", boundedWithoutAuto, false, false},
      {"bounds on a text edit", boundedText, false, false},
      {"own text over bounds", ownOverBounds, false, true},
      {"plain edit", EditPart{}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Edit edit(c.part);
    EXPECT_EQ(edit->bIndicationAutomatique(), c.automatic);
    EXPECT_EQ(edit->bAIndication(), c.cue);
  }
  Edit mandatory(mandatoryText);
  EXPECT_EQ(mandatory.Bounds(), L"Input required");
}

TEST(EditCue, TheTooltipPutsTheBoundsBeforeTheControlsOwnTooltip) {
  EditPart part = Numeric(L"1", L"10");
  part.boundsHint = 1;
  Edit edit(part);
  EXPECT_TRUE(edit->bBulleBornes());
  EXPECT_TRUE(edit->bABulle());
  EXPECT_EQ(edit.Tooltip(), L"Between 1 and 10");
  edit->SetBulle(L"How many", 0);
  EXPECT_EQ(edit.Tooltip(), L"Between 1 and 10\r\nHow many");
  EXPECT_STREQ(edit->pszGetBulleAffichee(), L"Between 1 and 10\r\nHow many");
  // The control keeps its own text: composing again adds the bounds once.
  edit->InscritBulle(0);
  EXPECT_STREQ(edit->pszGetBulle(), L"How many");
  EXPECT_EQ(edit.Tooltip(), L"Between 1 and 10\r\nHow many");

  // A mandatory edit without bounds opens its tooltip with the mandatory-input text.
  EditPart mandatory;
  mandatory.mandatory = 1;
  mandatory.boundsHint = 1;
  Edit required(mandatory);
  EXPECT_EQ(required.Tooltip(), L"Input required");

  // Without the bounds flag the tooltip is the control's own.
  EditPart plain = Numeric(L"1", L"10");
  Edit unflagged(plain);
  EXPECT_FALSE(unflagged->bABulle());
  unflagged->SetBulle(L"How many", 0);
  EXPECT_EQ(unflagged.Tooltip(), L"How many");
}

// The control layer asks the edit itself: whether it has a tip (its bounds alone are one), whether it takes input
// (not greyed, not read-only; a grouped edit never does), and its drawing state.
TEST(EditCue, TheControlLayerAsksTheEditForItsTipItsInputAndItsDrawingState) {
  EditPart part = Numeric(L"1", L"10");
  part.boundsHint = 1;
  Edit edit(part);
  CChamp& champ = *edit.operator->();
  EXPECT_TRUE(champ.bABulle());
  EXPECT_TRUE(champ.bSaisieAutorisee());
  EXPECT_EQ(champ.nGetEtatImage(), 0);
  struct Case {
    int32_t nEtat;
    bool bSaisie;
    int32_t nDessin;
  };
  for (const Case& c : {Case{ox::kStateGreyed, false, 2}, Case{ox::kStateNoInput, false, 0},
                        Case{ox::kStateNoInputGreyed, false, 2}, Case{ox::kStateActive, true, 0}}) {
    champ.SetEtat(c.nEtat);
    EXPECT_EQ(champ.bSaisieAutorisee(), c.bSaisie) << c.nEtat;
    EXPECT_EQ(champ.nGetEtatImage(), c.nDessin) << c.nEtat;
  }

  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kGroupedEditType, &pclObjet), S_OK);
  CChamp* pclGroupe = pclObjet->pclGetChamp();
  EXPECT_FALSE(pclGroupe->bSaisieAutorisee());
  pclGroupe->nLibereReference();
}

TEST(EditOther, AMaskTextMakesADateATimeOrADurationEditOnlyWithoutDigits) {
  struct Case {
    const wchar_t* mask;
    EditKind kindBefore;
    const wchar_t* formatBefore;
    int32_t kind;
    const wchar_t* format;
  };
  const Case cases[] = {
      {L"JJ/MM/AAAA", EditKind::kText, L"", kEditDate, L"AAAAMMJJ"},
      {L"MM/DD/YY", EditKind::kText, L"", kEditDate, L"AAAAMMJJ"},
      {L"AA99", EditKind::kText, L"", kEditText, L""},
      {L"HH:MM", EditKind::kText, L"", kEditTime, L"HHMMSS"},
      {L"+HH:MM", EditKind::kText, L"", kEditDuration, L""},
      {L"HH:MM0", EditKind::kText, L"", kEditText, L""},
      // A date edit keeps a storage format of its own when its mask is a date again.
      {L"JJ/MM/AA", EditKind::kDate, L"JJMMAAAA", kEditDate, L"JJMMAAAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EditPart part;
    part.Kind(c.kindBefore);
    part.storageFormat = c.formatBefore;
    Edit edit(part);
    edit->m_clMasqueSaisie.SetChaine(c.mask);
    edit->DeduitTypeSaisieDuMasque();
    EXPECT_EQ(edit->m_eTypeSaisie, c.kind);
    EXPECT_STREQ(edit->pszGetFormatStockage(), c.format);
  }
  // An integer mask code is no text: the kind stays.
  Edit coded(EditPart{});
  coded->m_clMasqueSaisie.SetEntier(3);
  coded->DeduitTypeSaisieDuMasque();
  EXPECT_EQ(coded->m_eTypeSaisie, kEditText);
}

TEST(EditOther, TheValuePropertyIsDeclaredAsADateATimeOrADateAndTime) {
  EditPart date;
  date.Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  Edit dateEdit(date);
  EXPECT_EQ(dateEdit->nGetTypeValeur(1), 24);
  EXPECT_EQ(dateEdit->nGetTypeValeur(2), 31);
  EditPart stamp;
  stamp.Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA HH:MM");
  stamp.storageFormat = L"AAAAMMJJHHmmSS";
  Edit stampEdit(stamp);
  EXPECT_EQ(stampEdit->nGetTypeValeur(1), 26);
  EditPart time;
  time.Kind(EditKind::kTime).Mask(L"HH:MM");
  Edit timeEdit(time);
  EXPECT_EQ(timeEdit->nGetTypeValeur(1), 25);
  Edit textEdit(EditPart{});
  EXPECT_EQ(textEdit->nGetTypeValeur(1), 31);
}

TEST(EditOther, SettingTheFontWithTheKeepColourKeepsTheTextColour) {
  Edit edit(EditPart{});
  LOGFONTW font{};
  font.lfHeight = -20;
  wcscpy_s(font.lfFaceName, L"Arial");
  edit->SetPolice(font, 0x0000FF);
  ASSERT_NE(edit->pclGetPolice(), nullptr);
  EXPECT_EQ(edit->pclGetPolice()->nGetCouleur(), 0x0000FFu);
  font.lfHeight = -24;
  edit->SetPolice(font, 0xFBADC0DE);
  EXPECT_EQ(edit->pclGetPolice()->nGetCouleur(), 0x0000FFu);
  LOGFONTW back{};
  edit->pclGetPolice()->GetLogFont(back);
  EXPECT_EQ(back.lfHeight, -24);
}

// The language's text colour is the colour the edit paints its text in, and reads back as it was set.
TEST(EditOther, TheTextColourPropertyIsTheFontsColour) {
  Edit edit(EditPart{});
  ASSERT_NE(edit->pclGetPolice(), nullptr);
  CValeur red(int32_t(RGB(200, 0, 0)));
  edit->SetProprieteParId(Property::TextColour, red);
  EXPECT_EQ(edit->pclGetPolice()->nGetCouleur(), RGB(200, 0, 0));
  CValeur answer;
  edit->GetProprieteParId(Property::TextColour, answer);
  EXPECT_EQ(nValeurEntier(answer), int32_t(RGB(200, 0, 0)));
}

TEST(EditOther, OnlyAPasswordTextEditIsAPassword) {
  EditPart password;
  password.Password();
  Edit secret(password);
  EXPECT_FALSE(secret->bPasMotDePasse());
  Edit plain(EditPart{});
  EXPECT_TRUE(plain->bPasMotDePasse());
}

}  // namespace
}  // namespace ox::test
