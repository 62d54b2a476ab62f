// The border with four sides and four corners, its elements and their owner interfaces.
#include "core/records/border.h"

#include <gtest/gtest.h>

#include <map>

#include <ox220obj/drawing_module.h>

namespace {

// Checks a border that delegates to four side and four corner elements obtained from a drawing
// module, and falls back on its own fields when it has none. Cote, Coin and Fabrique stand for
// that module, and Description for the storage that export writes and import reads. This counter
// follows the elements' constructors and destructors, so a test can tell whether the borders
// released what they were given. It is shared by the whole file, so each test must leave it at
// zero for the next.
int elementsVivants = 0;

// Sides and corners of a drawing module, as plain values; version 1 elements are not told their owner.
template <typename Interface>
struct Element : Interface {
  int32_t version = 2;
  IProprietaireElement* proprietaire = nullptr;
  // Copying goes through this inner object, which leads back to its element. The cast in CopieDe
  // is valid only between elements of the same kind: a side copies a side, a corner a corner.
  struct Copie final : ICopieElement {
    Element* element;
    void OXTHISCALL CopieDe(ICopieElement* autre) override { element->Copie(*static_cast<Copie*>(autre)->element); }
  } copie;
  Element() {
    copie.element = this;
    ++elementsVivants;
  }
  // Virtual because nLibere deletes through this base, while the object is a Cote or a Coin.
  virtual ~Element() { --elementsVivants; }
  virtual void Copie(Element& autre) = 0;
  // Elements are not counted: a single release destroys them, so their border must release each
  // one exactly once.
  int32_t OXTHISCALL nLibere() override {
    delete this;
    return 0;
  }
  ICopieElement* OXTHISCALL pclGetCopie() override { return &copie; }
  int32_t OXTHISCALL nVersion() override { return version; }
  // Keeps the pointer without taking a reference. The border owns the element, and a counted
  // reference back would keep both alive.
  void OXTHISCALL SetProprietaire(IProprietaireElement* p) override { proprietaire = p; }
};

struct Cote final : Element<IElementTrait> {
  struct Couleur final : ICouleurElement {
    uint32_t valeur = 0;
    uint32_t OXTHISCALL nGetCouleur() override { return valeur; }
    void OXTHISCALL SetCouleur(uint32_t c) override { valeur = c; }
  } couleur;
  int32_t style = 1;
  double epaisseur = 0;
  void Copie(Element& autre) override {
    auto& a = static_cast<Cote&>(autre);
    style = a.style, epaisseur = a.epaisseur, couleur.valeur = a.couleur.valeur;
  }
  // Style 1 and zero width are the values that Initialise is later expected to bring back.
  void OXTHISCALL Reinitialise(int32_t, int32_t) override { style = 1, epaisseur = 0, couleur.valeur = 0; }
  int32_t OXTHISCALL nGetStyle() override { return style; }
  void OXTHISCALL SetStyle(int32_t v) override { style = v; }
  double OXTHISCALL dGetEpaisseur() override { return epaisseur; }
  void OXTHISCALL SetEpaisseur(double v) override { epaisseur = v; }
  ICouleurElement* OXTHISCALL pclGetCouleur() override { return &couleur; }
};

struct Coin final : Element<IElementCoin> {
  double m1 = 0, m2 = 0;
  void Copie(Element& autre) override { m1 = static_cast<Coin&>(autre).m1, m2 = static_cast<Coin&>(autre).m2; }
  void OXTHISCALL Reinitialise(int32_t, int32_t) override { m1 = m2 = 0; }
  double OXTHISCALL dGetMesure1() override { return m1; }
  void OXTHISCALL SetMesure1(double v) override { m1 = v; }
  double OXTHISCALL dGetMesure2() override { return m2; }
  void OXTHISCALL SetMesure2(double v) override { m2 = v; }
};

// A drawing module that knows the two classes of border elements and records the keys it is asked for.
struct Fabrique final : IFabriquePeintre {
  // One template serves both kinds, as they differ only in the type created.
  template <typename T>
  struct Classe final : IClasseElement {
    int32_t version = 2;
    IElementBordure* OXTHISCALL pclCreeElement() override {
      auto* e = new T;
      // The version is fixed at creation. Changing it in the class later affects new elements
      // only.
      e->version = version;
      return e;
    }
  };
  Classe<Cote> cotes;
  Classe<Coin> coins;
  std::vector<std::wstring> cles;

  // Nothing to free: the factory is a local variable of each test, and its classes are its
  // members.
  void OXSTDCALL Libere() override {}
  IPeintre* OXSTDCALL pclCreePeintre(HDC, uint32_t) override { return nullptr; }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC, HDC, uint32_t) override { return nullptr; }
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t) override { return nullptr; }
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t* cle, int32_t zero) override {
    EXPECT_EQ(zero, 0);
    cles.emplace_back(cle);
    // The key was copied into a std::wstring, so this compares characters and not addresses.
    if (cles.back() == ox::kCleClasseTrait) return &cotes;
    if (cles.back() == ox::kCleClasseCoin) return &coins;
    return nullptr;
  }
};

// These casts hold only for elements made by Fabrique, and the slot must not be null.
Cote& CoteDe(const CBordure& b, int i) { return *static_cast<Cote*>(b.pCotes[i]); }
Coin& CoinDe(const CBordure& b, int i) { return *static_cast<Coin*>(b.pCoins[i]); }

struct Description final : IDescriptionBordure {
  std::map<uint32_t, stCoteBordure> cotes;
  std::map<int32_t, stCoinBordure> coins;
  bool q25 = false, q30 = false;
  // The count test comes first because operator[] would insert an empty side for a missing key,
  // and both the null answer and the number of sides would be lost.
  const stCoteBordure* pLitCote(uint32_t m) override { return cotes.count(m) ? &cotes[m] : nullptr; }
  void EcritCote(uint32_t m, const stCoteBordure& c) override { cotes[m] = c; }
  const stCoinBordure* pLitCoin(int32_t i) override { return coins.count(i) ? &coins[i] : nullptr; }
  void EcritCoin(int32_t i, const stCoinBordure& c) override { coins[i] = c; }
  bool bQuestion25() override { return q25; }
  bool bQuestion30() override { return q30; }
};

TEST(Border, OwnFieldsAndElements) {
  {
    CBordure seule;
    seule.SetCouleur(0x123456);
    seule.SetEpaisseur(2.5);
    EXPECT_EQ(seule.nCouleur(), 0x123456u);
    EXPECT_EQ(seule.dEpaisseur(), 2.5);
    // Without a factory no element is made, and the border goes on using its own fields.
    seule.CreeElements(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(seule.pCotes[i] == nullptr && seule.pCoins[i] == nullptr);

    CBordure bordure;
    Fabrique fabrique;
    bordure.CreeElements(&fabrique);
    ASSERT_TRUE(bordure.bCotesPresents());
    ASSERT_TRUE(bordure.bCoinsPresents());
    // One request of the factory per element, sides first.
    ASSERT_EQ(fabrique.cles.size(), 8u);
    EXPECT_EQ(fabrique.cles[3], ox::kCleClasseTrait);
    EXPECT_EQ(fabrique.cles[4], ox::kCleClasseCoin);
    bordure.SetCouleur(RGB(255, 0, 0));
    // Written directly into one side, without the border knowing. The getter must therefore
    // compare the sides instead of returning the colour last set.
    CoteDe(bordure, 3).couleur.valeur = RGB(0, 0, 255);
    EXPECT_EQ(bordure.nCouleur(), CBordure::kCouleursDifferentes);
    bordure.SetCouleur(CBordure::kCouleursDifferentes);  // the sides keep theirs
    EXPECT_EQ(CoteDe(bordure, 0).couleur.valeur, uint32_t(RGB(255, 0, 0)));
    // The marker for differing colours is kept in the border's own field but not pushed down to
    // the sides.
    EXPECT_EQ(bordure.nCouleurBordure, CBordure::kCouleursDifferentes);
    bordure.SetStyle(4);
    bordure.SetEpaisseur(1.5);
    EXPECT_EQ(bordure.nStyle(), 4);
    EXPECT_EQ(CoteDe(bordure, 2).epaisseur, 1.5);
    CoteDe(bordure, 1).style = 2;
    // Styles that differ are reported as -1, and corner measures likewise as -1.0.
    EXPECT_EQ(bordure.nStyle(), -1);
    bordure.SetMesureCoin2(3.0);
    EXPECT_EQ(CoinDe(bordure, 1).m2, 3.0);
    CoinDe(bordure, 0).m2 = 1.0;
    EXPECT_EQ(bordure.dMesureCoin2(), -1.0);

    // A copy between two borders with elements goes element by element.
    CBordure copie;
    copie.CreeElements(&fabrique);
    copie.CopieDe(bordure);
    // Style 2 on this side alone proves a copy element by element. Going through the getter would
    // have given -1 for them all.
    EXPECT_EQ(CoteDe(copie, 1).style, 2);
    EXPECT_EQ(CoinDe(copie, 0).m2, 1.0);
    // To a border without elements, through the getters.
    CBordure plate;
    plate.CopieDe(bordure);
    EXPECT_EQ(plate.nCouleurBordure, CBordure::kCouleursDifferentes);
    // With nowhere to keep four styles, the plain border receives the marker, while the common
    // width of 1.5 arrives intact.
    EXPECT_EQ(plate.nStyleBordure, -1);
    EXPECT_EQ(plate.dEpaisseurBordure, 1.5);

    bordure.Initialise();
    EXPECT_EQ(CoteDe(bordure, 1).style, 1);
    EXPECT_EQ(CoinDe(bordure, 0).m2, 0.0);
  }
  // Read after the inner block, when the borders are destroyed. A value above zero would mean an
  // element was not released.
  EXPECT_EQ(elementsVivants, 0);
}

TEST(Border, ElementsHoldTheirBorderThroughItsOwnerInterfaces) {
  Fabrique fabrique;
  // On the heap, because releasing the last reference deletes the border.
  auto* bordure = new CBordure;
  bordure->CreeElements(&fabrique);
  IProprietaireElement* proprietaire = CoteDe(*bordure, 0).proprietaire;
  ASSERT_NE(proprietaire, nullptr);
  EXPECT_NE(CoinDe(*bordure, 0).proprietaire, nullptr);
  EXPECT_EQ(proprietaire->pclGetProprietaire(), bordure);  // and a reference with it
  EXPECT_EQ(bordure->nReferences(), 2);
  // The border starts with one reference and the call above added one, so this release returns 1.
  // The next lines go to 2, then 1, then 0.
  EXPECT_EQ(proprietaire->nLibere(), 1);
  EXPECT_EQ(proprietaire->nAjouteReference(), 2);
  proprietaire->nLibere();
  proprietaire->nLibere();  // the last reference: the border and its elements go
  EXPECT_EQ(elementsVivants, 0);

  // Elements of the first version are not told.
  fabrique.cotes.version = fabrique.coins.version = 1;
  CBordure ancienne;
  ancienne.CreeElements(&fabrique);
  EXPECT_EQ(CoteDe(ancienne, 0).proprietaire, nullptr);
  EXPECT_EQ(CoinDe(ancienne, 0).proprietaire, nullptr);
}

TEST(Border, ExportKindsAndWidths) {
  struct Cas {
    int32_t style;
    double epaisseur;
    int32_t genre;
    double largeur;
  };
  // The exported width depends on the style as well as on the width set: style 5 with width 1
  // gives 3.0, and style 8 with width 4 gives 2.0.
  for (const Cas c : {Cas{11, 1, 3, 2.0}, Cas{5, 1, 1, 3.0}, Cas{1, 0.0, 1, 0.0}, Cas{8, 4, 4, 2.0}}) {
    CBordure bordure;
    Fabrique fabrique;
    bordure.CreeElements(&fabrique);
    bordure.SetStyle(c.style);
    bordure.SetEpaisseur(c.epaisseur);
    Description description;
    bordure.ExporteDescription(&description);
    ASSERT_EQ(description.cotes.size(), 4u);
    // Sides are keyed by their mask bit, so 1 is a side's bit and not the second index.
    EXPECT_EQ(description.cotes[1].nGenre, c.genre) << c.style;
    EXPECT_EQ(description.cotes[1].dLargeur, c.largeur) << c.style;
  }
}

TEST(Border, CornersSurviveExportAndImport) {
  CBordure bordure;
  Fabrique fabrique;
  bordure.CreeElements(&fabrique);
  bordure.SetMesureCoin1(4.0);
  bordure.SetMesureCoin2(6.0);
  // Bits 1 and 8 make the 9 expected after the import.
  bordure.nMasqueCotes = 1 | 8;
  Description description;
  bordure.ExporteDescription(&description);
  EXPECT_EQ(description.coins[0].d1, 6.0);  // the second measure first
  // This kind of border keeps a factory, so an import can create the elements it lacks.
  CBordureSource lue(&fabrique);
  lue.ImporteDescription(&description);
  ASSERT_TRUE(lue.bCoinsPresents());
  EXPECT_EQ(lue.dMesureCoin1(), 4.0);
  EXPECT_EQ(lue.dMesureCoin2(), 6.0);
  EXPECT_EQ(lue.nMasqueCotes, 9u);
  // With both questions answered yes, the import makes no elements even though a factory is
  // available.
  description.q25 = description.q30 = true;  // no elements: the first corner sets the border's fields
  CBordureSource sans(&fabrique);
  sans.ImporteDescription(&description);
  EXPECT_EQ(sans.pCoins[0], nullptr);
  EXPECT_EQ(sans.dCoin1, 4.0);
  EXPECT_EQ(sans.dCoin2, 6.0);
  CBordure sansFabrique;  // a plain border has no factory to make elements with
  description.q25 = description.q30 = false;
  sansFabrique.ImporteDescription(&description);
  EXPECT_EQ(sansFabrique.pCotes[0], nullptr);
  // One whose elements were made elsewhere keeps them: they take the description's values.
  CBordure garde;
  garde.CreeElements(&fabrique);
  IElementCoin* coin = garde.pCoins[2];
  garde.ImporteDescription(&description);
  // The same pointer shows that the element was updated in place and not replaced.
  EXPECT_EQ(garde.pCoins[2], coin);
  EXPECT_EQ(garde.dMesureCoin1(), 4.0);
  EXPECT_EQ(garde.dMesureCoin2(), 6.0);
}

}  // namespace
