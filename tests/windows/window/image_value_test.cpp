// The image value: it holds its window and its picture by reference, copies another value's picture, and as a
// typed value of a library object it reaches the virtual machine and comes back.
#include "windows/window/image_value.h"

#include <gtest/gtest.h>

#include <memory>

#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "support/fake_picture.h"
#include "windows/window/window.h"

namespace {

// A picture that counts its references and makes copies that count as well.
class CountedPicture final : public ox::test::FakePicture {
 public:
  explicit CountedPicture(bool copies = true) : copies_(copies) {}
  int32_t OXTHISCALL nAjouteReference() override { return ++references; }
  int32_t OXTHISCALL nLibere() override { return --references; }
  IImagePeintre* OXTHISCALL pclCopie(int32_t) override {
    if (!copies_) return nullptr;
    copy = std::make_unique<CountedPicture>();
    return copy.get();
  }
  int32_t references = 1;
  std::unique_ptr<CountedPicture> copy;

 private:
  bool copies_;
};

CFenetre* pclNouvelleFenetre() {
  CObjet* objet = nullptr;
  EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  return dynamic_cast<CFenetre*>(objet);
}

TEST(ImageValue, HoldsItsWindowAndPictureUntilTheLastRelease) {
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  CountedPicture picture;
  auto* value = new CImageValeur(fenetre);
  EXPECT_EQ(fenetre->nGetReferences(), 2);
  EXPECT_EQ(value->pclGetFenetre(), fenetre);
  EXPECT_TRUE(value->bEstVide());
  value->SetImage(&picture);
  EXPECT_EQ(picture.references, 2);
  value->SetImage(&picture);  // the same picture again keeps one reference of the value's
  EXPECT_EQ(picture.references, 2);
  EXPECT_EQ(value->AjouteReference(), 2);
  EXPECT_EQ(value->Release(), 1);
  EXPECT_EQ(picture.references, 2);
  EXPECT_EQ(value->Release(), 0);
  EXPECT_EQ(picture.references, 1);
  EXPECT_EQ(fenetre->nGetReferences(), 1);
  fenetre->nLibereReference();
}

TEST(ImageValue, CopyTakesACopyOfThePictureOrSharesItWhenNoneCanBeMade) {
  CountedPicture picture, fixed(false);
  auto* source = new CImageValeur(nullptr);
  auto* target = new CImageValeur(nullptr);
  source->SetImage(&picture);
  target->Copie(*source);
  ASSERT_NE(picture.copy, nullptr);
  EXPECT_EQ(target->pclGetImage(), picture.copy.get());
  EXPECT_EQ(picture.references, 2);

  source->SetImage(&fixed);
  EXPECT_EQ(picture.references, 1);
  target->Copie(*source);
  EXPECT_EQ(target->pclGetImage(), &fixed);
  EXPECT_EQ(fixed.references, 3);
  EXPECT_EQ(picture.copy->references, 0);

  // Copying an empty value empties the target; a value copied onto itself keeps its picture.
  target->Copie(*target);
  EXPECT_EQ(target->pclGetImage(), &fixed);
  source->Vide();
  target->Copie(*source);
  EXPECT_TRUE(target->bEstVide());
  EXPECT_EQ(fixed.references, 1);
  source->Release();
  target->Release();
}

TEST(ImageValue, TravelsAsATypedLibraryObject) {
  auto* value = new CImageValeur(nullptr);
  {
    CValeur typed;
    typed.SetType30(value);
    EXPECT_EQ(typed.nType(), 30);
    EXPECT_EQ(value->nRef, 2);
    COXUnknown* back = nullptr;
    EXPECT_EQ(typed.nGetCodeGenre(&back), 0);
    EXPECT_EQ(back, value);
  }
  EXPECT_EQ(value->nRef, 1);
  EXPECT_EQ(value->Release(), 0);
}

// Given a typed value, an image value is known again with what it carries; another library object of the same code,
// a text or an empty value is none.
TEST(ImageValue, IsKnownAgainInATypedValueAndNoOtherObjectIs) {
  struct OtherObject final : COXUnknown {
    void OXTHISCALL Detruit(uint32_t) override {}
    int32_t OXTHISCALL Release() override { return --nRef; }
  } other;
  other.nRef = 1;
  auto* value = new CImageValeur(nullptr);
  value->SetNom(L"photo.png");
  value->SetDrapeaux(ox::kImageValueAdoptable);
  CValeur typed, foreign, text(L"photo.png");
  value->StockeDans(typed);
  foreign.SetType30(&other);
  value->Release();
  const CImageValeur* back = CImageValeur::pclDepuisValeur(typed);
  ASSERT_EQ(back, value);
  EXPECT_STREQ(back->pszGetNom(), L"photo.png");
  EXPECT_EQ(back->nGetDrapeaux(), ox::kImageValueAdoptable);
  EXPECT_EQ(CImageValeur::pclDepuisValeur(foreign), nullptr);
  EXPECT_EQ(CImageValeur::pclDepuisValeur(text), nullptr);
  EXPECT_EQ(CImageValeur::pclDepuisValeur(CValeur()), nullptr);
}

}  // namespace
