/*
 * Checks a set of core helpers, from callback sorting, matrices and escape markers to listeners,
 * hash tables, drawing records, error details and borders. Tests build their own objects and
 * compare results with values worked out by hand or with a standard algorithm. Where the code
 * under test calls out, a small fake stands in for the other side and records the calls: listeners
 * write to a journal, border elements come from a fake drawing module. A few globals carry state
 * between callbacks and tests, so the counters among them are reset before use or must come back
 * to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/algorithms/callback_sort.h"
#include "core/geometry/matrix.h"
#include "core/strings/wide_string.h"
#include "core/text_markers/escape_markers.h"

namespace {

// Context handed to the sort as a void pointer. appels counts comparisons and swaps together,
// which lets the test show that neither callback ran.
struct Suite {
  std::vector<int> v;
  int appels = 0;
};
// Works on positions, not values: the sort never sees the element type and can reach the data only
// through these two callbacks.
int32_t Compare(void* c, int32_t i, int32_t j) {
  auto& s = *static_cast<Suite*>(c);
  ++s.appels;
  return s.v[size_t(i)] < s.v[size_t(j)] ? -1 : s.v[size_t(i)] > s.v[size_t(j)] ? 1 : 0;
}
void Echange(void* c, int32_t i, int32_t j) {
  auto& s = *static_cast<Suite*>(c);
  ++s.appels;
  std::swap(s.v[size_t(i)], s.v[size_t(j)]);
}

TEST(CallbackSort, SortsEveryShape) {
  // The fixed seed makes the random shape the same on each run, so a failure can be reproduced.
  std::mt19937 hasard(7);
  for (const int n : {0, 1, 2, 7, 8, 9, 50, 1000, 100'000}) {
    // Four shapes: random values below 1000 (with many duplicates in the large sizes), ascending,
    // descending, and all equal to 5.
    for (int forme = 0; forme < 4; ++forme) {
      Suite s;
      for (int i = 0; i < n; ++i)
        s.v.push_back(forme == 0 ? int(hasard() % 1000) : forme == 1 ? i : forme == 2 ? n - i : 5);
      std::vector<int> attendu = s.v;
      std::sort(attendu.begin(), attendu.end());
      TrieParRappel(&s, n, Compare, Echange);
      ASSERT_EQ(s.v, attendu) << n << " " << forme;
      // With nothing to order, the sort must not touch positions at all: for n = 0 even position 0
      // would be outside the vector.
      if (n < 2) EXPECT_EQ(s.appels, 0);
    }
  }
}

TEST(Matrix, Factories) {
  CMatrice m;
  // The offsets sit in the last column. The two checks move the point (1, 1): 1 + 0 + 5 = 6 and 0
  // + 1 - 2 = -1.
  MatriceTranslation(m, 5, -2);
  EXPECT_EQ(m(0, 0) * 1 + m(0, 1) * 1 + m(0, 2), 6);
  EXPECT_EQ(m(1, 0) * 1 + m(1, 1) * 1 + m(1, 2), -1);
  // A quarter turn has cosine 0 and sine 1, with the minus sign at (0, 1). The cosine of a rounded
  // pi / 2 is not exactly 0 in floating point, hence the tolerance.
  MatriceRotation(m, std::numbers::pi / 2);
  EXPECT_NEAR(m(0, 0), 0, 1e-12);
  EXPECT_NEAR(m(0, 1), -1, 1e-12);
  EXPECT_NEAR(m(1, 0), 1, 1e-12);
  EXPECT_EQ(m(2, 2), 1);
  MatriceEchelle(m, 2, 3);
  EXPECT_EQ(m(1, 1), 3);
  // A matrix of dimension 4 has 16 elements, so index 15 is its last. Assigning a matrix of
  // dimension 3 changes the dimension and copies 3 x 3 = 9 elements, leaving the rest of the
  // storage as it was.
  CMatrice grande(4);
  grande.rElements[15] = 42;
  grande = *pMatriceIdentite();
  EXPECT_EQ(grande.nDimension, 3);
  EXPECT_EQ(grande.rElements[15], 42);  // beyond the 9 copied elements
  EXPECT_EQ(pMatriceNulle()->rElements[0], 0);
}

// The literals are cut after \x1B because a hex escape takes as many hex digits as follow: \x1BCy
// in one piece would be read as the single character 0x1BC and then y. Letters such as V are not
// hex digits and need no cut.
TEST(EscapeMarkers, Sections) {
  CChaine d(L"unchanged");
  // There is an opening mark but no closing one, so extraction fails and must leave the
  // destination alone.
  EXPECT_FALSE(
      bExtraitEntreMarques(L"a\x1B"
                           L"Kb",
                           d, ox::kMarqueK, ox::kMarqueK));
  EXPECT_STREQ(d.psz(), L"unchanged");
  EXPECT_TRUE(
      bContientMarqueC(L"x\x1B"
                       L"Cy"));
  EXPECT_FALSE(
      bContientMarqueB(L"x\x1B"
                       L"Cy"));
  // Between its marks a K section is unescaped: backslash n becomes a line feed and a doubled
  // backslash becomes one. An unknown pair such as backslash q keeps both characters.
  std::wstring section;
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\nb\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\nb");
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\\\b\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\\b");
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\qb\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\\qb");
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\0b\x1B"
                            L"K",
                            section));
  // Backslash 0 gives a real null character inside the text, so the expected string needs its
  // explicit length of 3; built from the pointer alone it would stop after a.
  EXPECT_EQ(section, std::wstring(L"a\0b", 3));
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"K\x1B"
                            L"K",
                            section));
  // Two marks with nothing between them are a valid, empty section, not a failure.
  EXPECT_TRUE(section.empty());
  // The marks work in pairs: x lies between the first two and z between the last two, while y lies
  // outside and is dropped. The sections found are joined into xz.
  ASSERT_TRUE(bExtraitMarqueV(L"\x1BVx\x1BVy\x1BVz\x1BV", d));
  EXPECT_STREQ(d.psz(), L"xz");
  ASSERT_TRUE(bExtraitMarqueV(L"\x1BVx\x1BV", d));
  EXPECT_STREQ(d.psz(), L"x");
  ASSERT_TRUE(
      bExtraitMarqueA(L"\x1B"
                      L"A(abc)",
                      &d));
  EXPECT_STREQ(d.psz(), L"abc");
  // Without the closing parenthesis there is no section, whereas an empty pair of parentheses
  // below succeeds with an empty text.
  EXPECT_FALSE(
      bExtraitMarqueA(L"\x1B"
                      L"A(",
                      &d));
  ASSERT_TRUE(
      bExtraitMarqueA(L"\x1B"
                      L"A()",
                      &d));
  EXPECT_STREQ(d.pszOuVide(), L"");
}

}  // namespace

#include <windows.h>

#include "core/listeners/listener_list.h"

namespace {

// Writes each call to a journal shared by several listeners, so the test checks the order across
// them as well as for each one. The journal is held by reference and must outlive the listener.
struct Ecouteur : IEcouteur {
  explicit Ecouteur(std::vector<std::string>& journal, std::string nom) : journal_(journal), nom_(std::move(nom)) {}
  void Prend() override { journal_.push_back("take " + nom_); }
  void Relache() override { journal_.push_back("release " + nom_); }
  void Notifie() override { journal_.push_back("notify " + nom_); }
  std::vector<std::string>& journal_;
  std::string nom_;
};

// Global so that both the message pump and the function given to the list can reach the window
// without a parameter.
HWND gFenetre = nullptr;
// Plays the part of the application's main window: the posted message carries in its WPARAM what
// TraiteMessage needs to find its work.
LRESULT CALLBACK Procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == ox::kMessageDiffuseEcouteurs) {
    CListeEcouteursApplication::TraiteMessage(w);
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

// Empties the window's queue without waiting and returns how many listener messages it saw. Other
// messages are dispatched too but not counted.
int Pompe() {
  int traites = 0;
  MSG msg;
  while (PeekMessageW(&msg, gFenetre, 0, 0, PM_REMOVE)) {
    traites += msg.message == ox::kMessageDiffuseEcouteurs;
    DispatchMessageW(&msg);
  }
  return traites;
}

TEST(Listeners, NotifiedLaterOnTheMainWindowInTheirOrder) {
  WNDCLASSW classe{};
  classe.lpfnWndProc = Procedure;
  classe.hInstance = GetModuleHandleW(nullptr);
  classe.lpszClassName = L"OxListenerTest";
  RegisterClassW(&classe);
  // A message-only window: it is never shown, yet it has a queue that posted messages can reach.
  // The class must be registered first.
  gFenetre = CreateWindowW(L"OxListenerTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, classe.hInstance, nullptr);
  ASSERT_NE(gFenetre, nullptr);
  CListeEcouteursApplication::FixeFenetrePrincipale([] { return gFenetre; });

  std::vector<std::string> journal;
  Ecouteur a(journal, "a"), b(journal, "b"), c(journal, "c");
  // Created with new because the list is reference counted and goes away with its last reference,
  // released near the end of this test.
  auto* liste = new CListeEcouteursApplication();
  liste->AjouteEcouteurA(&a);
  liste->AjouteEcouteurA(&b);
  // A null listener is ignored: the journal shows two takes, and the pump later sees two messages.
  liste->AjouteEcouteurA(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"take a", "take b"}));
  // The creator's own reference plus two messages not yet handled makes 3. The messages keep the
  // list alive until they are processed.
  EXPECT_EQ(liste->nReferences(), 3);  // one per pending message
  EXPECT_EQ(Pompe(), 2);
  // Each listener is released straight after its own notification, before the next one is
  // notified.
  EXPECT_EQ(journal, (std::vector<std::string>{"take a", "take b", "notify a", "release a", "notify b", "release b"}));
  EXPECT_EQ(liste->nReferences(), 1);

  // Without a main window the listener waits; destroying the container releases it unnotified.
  CListeEcouteursApplication::FixeFenetrePrincipale(nullptr);
  journal.clear();
  // The take still happens at once, but no message is posted, so the pump below finds nothing.
  liste->AjouteEcouteurB(&c);
  EXPECT_EQ(Pompe(), 0);
  // No message holds a reference here, so this is the last one and the list is destroyed on this
  // line.
  liste->LibereReference();
  EXPECT_EQ(journal, (std::vector<std::string>{"take c", "release c"}));
  DestroyWindow(gFenetre);
}

TEST(PointerArray, GrowsAndZeroes) {
  CTableauPointeurs tableau(4);
  int x = 0;
  EXPECT_EQ(tableau.nAjoute(&x), 0);
  // Room for the one element plus the 4 given to the constructor.
  EXPECT_EQ(tableau.nCapacite, 5);
  // Asking for an element past the end extends the array: index 9 brings the count to 10. The new
  // slots are null, and element 0 survives the growth.
  void** slot = tableau.pElement(9);
  EXPECT_EQ(tableau.nNombre, 10);
  EXPECT_EQ(*slot, nullptr);
  EXPECT_EQ(tableau[0], &x);
  // A count of 0 also gives the storage back, so slot is no longer valid from here on.
  tableau.FixeNombre(0);
  EXPECT_EQ(tableau.nCapacite, 0);
  EXPECT_EQ(tableau.pDonnees, nullptr);
}

}  // namespace

#include "core/indexed/indexed_hash_map.h"

namespace {

// Counts hash calls. It is shared by the tests that use Hache, so reset it before checking it.
int gHachages = 0;
uint32_t Hache(uintptr_t cle) {
  ++gHachages;
  // The product is cut to its low 32 bits.
  return uint32_t(cle * 2654435761u);
}
// Follows the convention of comparison functions, where 0 means equal, despite its name.
int32_t Egal(uintptr_t a, uintptr_t b) { return a == b ? 0 : 1; }

// The caller owns the table. Both callbacks are set before the first entry goes in, because adding
// and searching depend on them.
CTableHachageIndexee* Nouvelle() {
  auto* table = new CTableHachageIndexee();
  table->Initialise(7, false);
  table->SetFonctionHachage(Hache);
  table->SetFonctionComparaison(Egal);
  return table;
}

TEST(IndexedHashMap, GrowsAtTheNinthAndShrinksBelowAQuarter) {
  std::unique_ptr<CTableHachageIndexee> table(Nouvelle());
  // Asking for 7 gives 8 entries over 17 buckets. Here and after growth the capacity is half the
  // bucket count, rounded down: 17 / 2 = 8 and 53 / 2 = 26.
  EXPECT_EQ(table->nCapacite(), 8u);
  EXPECT_EQ(table->nSeaux(), 17u);
  gHachages = 0;
  // An empty table answers without hashing the key at all.
  EXPECT_FALSE(table->bCherche(3, nullptr, nullptr));
  EXPECT_EQ(gHachages, 0);
  for (uintptr_t k = 1; k <= 8; ++k) table->Ajoute(k, k * 10);
  EXPECT_EQ(table->nCapacite(), 8u);
  // Eight entries still fit; the ninth triggers the growth. The loop after it shows that the
  // entries were carried over to the new buckets.
  table->Ajoute(9, 90);
  EXPECT_EQ(table->nCapacite(), 26u);
  EXPECT_EQ(table->nSeaux(), 53u);
  for (uintptr_t k = 1; k <= 9; ++k) {
    uintptr_t v = 0;
    ASSERT_TRUE(table->bCherche(k, &v, nullptr));
    EXPECT_EQ(v, k * 10);
  }
  // Five removals out of nine leave 4 entries, and the sixth leaves 3, which is below the limit
  // and brings the table back to its first size.
  for (uintptr_t k = 1; k <= 5; ++k) ASSERT_TRUE(table->bSupprime(k, nullptr, nullptr));
  EXPECT_EQ(table->nNombre(), 4u);
  EXPECT_EQ(table->nCapacite(), 26u);  // 17 / 4 = 4: not below
  ASSERT_TRUE(table->bSupprime(6, nullptr, nullptr));
  EXPECT_EQ(table->nCapacite(), 8u);
  EXPECT_EQ(table->nSeaux(), 17u);
  for (uintptr_t k = 7; k <= 9; ++k) EXPECT_TRUE(table->bCherche(k, nullptr, nullptr)) << k;
  EXPECT_FALSE(table->bCherche(6, nullptr, nullptr));
  table->Ajoute(7, 777);  // equal keys: the newest is found
  uintptr_t v = 0;
  ASSERT_TRUE(table->bCherche(7, &v, nullptr));
  EXPECT_EQ(v, 777u);
}

TEST(IndexedHashMap, WalksRemoveWithoutShrinking) {
  std::unique_ptr<CTableHachageIndexee> table(Nouvelle());
  for (uintptr_t k = 1; k <= 40; ++k) table->Ajoute(k, k);
  // Kept to show that removing entries during a walk does not shrink the table, which would move
  // the entries the walk is still going through.
  const uint32_t capacite = table->nCapacite();
  uint32_t position = 0;
  uintptr_t valeur = 0;
  int vues = 0;
  bool premier = true;
  // With true as second argument each pair is removed as it is handed out, so the table is empty
  // when the walk ends.
  while (table->bSuivant(position, true, &valeur, nullptr)) {
    ++vues;
    if (premier) {
      // Tried once, just after the first removal: there is no value to set at position 0, and the
      // call says so instead of writing.
      EXPECT_FALSE(table->bSetValeur(0, 1, nullptr));
      premier = false;
    }
  }
  EXPECT_EQ(vues, 40);
  EXPECT_EQ(table->nNombre(), 0u);
  EXPECT_EQ(table->nCapacite(), capacite);
  // A walk that runs to its end closes itself. One that stops early, as the next one does, has to
  // be closed with FinParcours.
  EXPECT_EQ(table->nParcours(), 0);
  table->Ajoute(5, 50);
  position = 0;
  ASSERT_TRUE(table->bSuivant(position, false, &valeur, nullptr));
  uintptr_t ancienne = 0;
  // Replaces the value at the walk's current position and hands back the old one, 50, without
  // changing the key.
  ASSERT_TRUE(table->bSetValeur(position, 55, &ancienne));
  EXPECT_EQ(ancienne, 50u);
  table->FinParcours();
  ASSERT_TRUE(table->bCherche(5, &valeur, nullptr));
  EXPECT_EQ(valeur, 55u);
  // Many entries through growth and shrinking stay findable.
  for (uintptr_t k = 100; k < 5100; ++k) table->Ajoute(k, k + 1);
  // Leaves the keys 5000 to 5099 and the earlier key 5, so the table goes through several sizes in
  // both directions before the check.
  for (uintptr_t k = 100; k < 5000; ++k) ASSERT_TRUE(table->bSupprime(k, nullptr, nullptr));
  for (uintptr_t k = 5000; k < 5100; ++k) {
    ASSERT_TRUE(table->bCherche(k, &valeur, nullptr)) << k;
    ASSERT_EQ(valeur, k + 1);
  }
}

}  // namespace

#include "core/records/drawing_descriptions.h"

namespace {

TEST(Records, FigureAndFillDescriptions) {
  CDescFigure figure;
  EXPECT_EQ(figure.tabOperations.nNombre(), 0);
  EXPECT_EQ(figure.nMot1, 1);
  // Position (10, 20), width 30, height 40. It is stored as a polygon: the point count 4, then the
  // corners in order, the opposite one at 10 + 30 = 40 and 20 + 40 = 60.
  figure.AjouteRectangle(10, 20, 30, 40);
  ASSERT_EQ(figure.tabOperations.nNombre(), 1);
  EXPECT_EQ(figure.tabOperations[0], CDescFigure::kPolygone);
  const std::vector<double> attendu = {4, 10, 20, 40, 20, 40, 60, 10, 60};
  EXPECT_EQ(std::vector<double>(figure.tabValeurs.begin(), figure.tabValeurs.begin() + figure.tabValeurs.nNombre()),
            attendu);
  CDescFigure vide;
  // With no points the null pointer is not read, and just the count 0 is stored.
  vide.AjoutePolygone(nullptr, 0);
  EXPECT_EQ(vide.tabValeurs.nNombre(), 1);
  vide.AjouteLigne(1, 2, 3, 4);
  vide.AjouteArc(0, 0, 4, 4, 270, 90);
  // 1 value for the empty polygon, 4 for the line and 6 for the arc. Neither of the last two
  // stores a count.
  EXPECT_EQ(vide.tabValeurs.nNombre(), 11);
  const CDescRemplissage remplissage;
  EXPECT_EQ(remplissage.mTransformation(2, 2), 1);
  const uint32_t rouge = 0xFF;
  const CDescRemplissage autre(&rouge, 128);
  EXPECT_EQ(autre.mTransformation(0, 0), 0);
  EXPECT_EQ(autre.nOpacite, 128);
  const CDescCouleur couleur(&rouge);
  EXPECT_EQ(couleur.nTaille, 24u);
  EXPECT_EQ(couleur.nGenre, 6);
}

TEST(Records, DrawingParameterRecords) {
  // The record takes the global default colour when it is constructed. The old value is put back
  // before any check, so a failure here cannot affect other tests.
  const uint32_t precedente = ox::gnCouleurParDefaut;
  ox::gnCouleurParDefaut = 0x00123456;
  const CParamDessinTexte texte(7, 9);
  ox::gnCouleurParDefaut = precedente;
  // The record is compared as raw 32-bit words, so this table fixes the layout of the fields as
  // well as their values. The first word is the size, 18 x 4 = 72 bytes, and the arguments 7 and 9
  // are stored in reverse order.
  const int32_t attendu[18] = {72, 9, 7, 1, 0, 1, 0, 0, 0x00123456, -1, 0, 0, -1, 0, 0, -1, -1, 0};
  int32_t mots[18];
  std::memcpy(mots, &texte, sizeof mots);
  EXPECT_TRUE(std::equal(mots, mots + 18, attendu));

  CParamImageSource image;
  EXPECT_EQ(image.nTaille, sizeof(CParamImageSource));
  EXPECT_EQ(image.nCouleur, 0xFF00FFu);
  EXPECT_EQ(image.nMot7, 2);
  EXPECT_EQ(image.nMot9, 255);
  // LibereTexte takes care of this memory and sets the pointer to null, which is what makes a
  // second call harmless.
  image.pszTexte = static_cast<wchar_t*>(malloc(8));
  image.LibereTexte();
  EXPECT_EQ(image.pszTexte, nullptr);
  image.LibereTexte();  // nothing left to free
}

TEST(Records, FontDescription) {
  CEnregPolice police;
  LOGFONTW lf;
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
  // At 96 dots per inch, 13 pixels are 13 x 72 / 96 = 9.75 points, rounded to 10. Going back, 10 x
  // 96 / 72 = 13.33 gives 13 again.
  lf.lfHeight = -13;
  lf.lfWeight = 600;
  // LOGFONT counts tenths of a degree while the record keeps whole degrees, so 455 becomes 45 and
  // comes back as 450.
  lf.lfOrientation = 455;
  police.DepuisLogFont(lf);
  EXPECT_EQ(police.nTaillePoints, 10);
  EXPECT_EQ(police.nStylePolice, 0);
  EXPECT_EQ(police.nAnglePolice, 45);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfOrientation, 450);
  // The record keeps a style, not the exact weight: 600 did not count as bold above, while 900
  // does and comes back as 700.
  lf.lfWeight = 900;
  police.DepuisLogFont(lf);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfWeight, 700);
  // LOGFONT has room for 32 characters with the final null, so a name of 40 is cut to 31.
  police.SetNom(std::wstring(40, L'f').c_str());
  EXPECT_EQ(std::wstring(police.szNomPolice), std::wstring(31, L'f'));
}

}  // namespace

#include "core/errors/error.h"
#include "core/records/error_detail.h"
#include "core/streams/memory_stream.h"

namespace {

// A versioned block written by hand: size, header size 12, version, lowest reader version, body.
struct Bloc {
  CFluxMemoire& flux;
  uint32_t debut;
  // Remembers where the block starts and reserves the size word with a 0.
  Bloc(CFluxMemoire& f, uint32_t version, uint32_t lecteur) : flux(f), debut(f.nPosition()) {
    f.EcritEntier(0), f.EcritEntier(12), f.EcritEntier(version), f.EcritEntier(lecteur);
  }
  // Writes the real size over the reserved word, then returns to the end. The scope of a Bloc
  // variable is therefore the extent of the block in the stream.
  ~Bloc() {
    const uint32_t fin = flux.nPosition();
    flux.Positionne(int32_t(debut), ox::kSeekFromStart);
    flux.EcritEntier(fin - debut);
    flux.Positionne(int32_t(fin), ox::kSeekFromStart);
  }
};

// Version 0 stops after the entries, version 1 adds a flag and an optional counted buffer, and
// version 2 adds one more word. Fields can only be appended, since an older reader uses the
// block's size to skip what follows.
void EcritInfo(CFluxMemoire& f, uint32_t version, uint32_t lecteur, int entrees, bool tampon, bool plus = false) {
  Bloc bloc(f, version, lecteur);
  f.EcritEntier64(77);
  f.EcritChaineUTF8(L"first", false);
  f.EcritEntier(5);
  f.EcritChaineUTF8(L"second", false);
  f.EcritEntier(22);
  f.EcritEntier(11);
  f.EcritEntier(uint32_t(entrees));
  for (int i = 0; i < entrees; ++i) {
    Bloc entree(f, 0, 0);
    f.EcritChaineUTF8((L"message " + std::to_wstring(i)).c_str(), false);
    f.EcritChaineUTF8(L"detail", false);
    f.EcritEntier(uint32_t(i + 1));
  }
  if (version >= 1) {
    f.EcritEntier(tampon ? 1 : 0);
    if (tampon) f.EcritEntier(3), f.Ecrit("abc", 3);
  }
  if (version >= 2) f.EcritEntier(0xDEADBEEF);
  if (plus) f.EcritEntier(0x12345678);  // a newer writer's field
}

TEST(ErrorDetail, ReadsEachVersionAndSkipsWhatItDoesNotKnow) {
  struct Cas {
    uint32_t version;
    bool tampon, plus;
  };
  for (const Cas c : {Cas{0, false, false}, Cas{1, false, false}, Cas{1, true, false}, Cas{2, true, true}}) {
    CFluxMemoire flux;
    EcritInfo(flux, c.version, 0, 2, c.tampon, c.plus);
    // Written outside the block, so it can be read correctly only if bLit leaves the stream
    // exactly at the block's end.
    flux.EcritEntier(0xCAFE);
    flux.Positionne(0, ox::kSeekFromStart);
    CInfoErreur info;
    CXError erreur;
    ASSERT_TRUE(info.bLit(flux, &erreur)) << c.version;
    EXPECT_EQ(info.nValeur, 77);
    EXPECT_STREQ(info.sTexte2.psz(), L"second");
    EXPECT_EQ(info.nMot2b, 22);
    EXPECT_EQ(info.nMot2a, 11);
    ASSERT_EQ(info.tabEntrees.nNombre(), 2);
    EXPECT_STREQ(info.tabEntrees[1]->sMessage.psz(), L"message 1");
    EXPECT_EQ(info.tampon.nTaille(), c.tampon ? 3u : 0u);
    EXPECT_EQ(flux.LitEntier(), 0xCAFEu) << c.version;  // the block's end
  }
}

TEST(ErrorDetail, AByteCountPastTheBlockTakesNothingOfTheNextOne) {
  CFluxMemoire flux;
  {
    Bloc bloc(flux, 1, 0);
    flux.EcritEntier64(1);
    flux.EcritChaineUTF8(L"first", false);
    flux.EcritEntier(3);
    flux.EcritChaineUTF8(L"second", false);
    flux.EcritEntier(0);
    flux.EcritEntier(0);
    flux.EcritEntier(0);
    flux.EcritEntier(1);
    // The reader must limit this count to the block: taking the 8 bytes would swallow the text
    // written after it, which the test then reads back whole.
    flux.EcritEntier(8);  // eight bytes said, none in this block
  }
  flux.Ecrit("next blk", 8);
  flux.Positionne(0, ox::kSeekFromStart);
  CInfoErreur info;
  CXError erreur;
  ASSERT_TRUE(info.bLit(flux, &erreur));
  EXPECT_EQ(info.tampon.nTaille(), 0u);
  char suite[8] = {};
  ASSERT_EQ(flux.nLit(suite, 8), 8u);
  EXPECT_EQ(std::string(suite, 8), "next blk");
}

TEST(ErrorDetail, ANewerReaderIsNeeded) {
  CFluxMemoire flux;
  // Lowest reader version 2 makes bLit fail, report kErreurVersionBloc and leave the object empty.
  EcritInfo(flux, 3, 2, 1, false);
  flux.Positionne(0, ox::kSeekFromStart);
  CInfoErreur info;
  CXError erreur;
  EXPECT_FALSE(info.bLit(flux, &erreur));
  uint32_t identifiant = 0;
  std::memcpy(&identifiant, &erreur.nIdentifiant, sizeof identifiant);
  EXPECT_EQ(identifiant, uint32_t(ox::kErreurVersionBloc));
  EXPECT_EQ(info.tabEntrees.nNombre(), 0);
  EXPECT_EQ(info.sTexte1.psz(), nullptr);
}

TEST(ErrorDetail, EntriesAndCopies) {
  CInfoErreur a, b;
  a.AjouteEntree(L"one");
  a.AjouteEntree(L"two");
  a.AjouteEntree(L"three");
  // Numbers start at 1, so the entry at index 2 has number 3.
  EXPECT_EQ(a.tabEntrees[2]->nNumero, 3);
  b.AjouteEntree(L"mine");
  b.nValeur = 5;
  a.nValeur = 9;
  // Copie adds entries after the existing ones and does not replace the nValeur already set in b.
  b.Copie(a);
  ASSERT_EQ(b.tabEntrees.nNombre(), 4);
  EXPECT_STREQ(b.tabEntrees[0]->sMessage.psz(), L"mine");
  EXPECT_STREQ(b.tabEntrees[3]->sMessage.psz(), L"three");
  EXPECT_EQ(b.nValeur, 5);
}

TEST(ErrorDetail, AListGoesIntoTheMap) {
  CFluxMemoire flux;
  {
    Bloc liste(flux, 0, 0);
    flux.EcritEntier(2);
    EcritInfo(flux, 1, 0, 1, false);
    EcritInfo(flux, 0, 0, 0, false);
  }
  flux.Positionne(0, ox::kSeekFromStart);
  CTableHachageIndexee table;
  table.Initialise(7, false);
  // The shift drops the low 4 bits, so keys differing just there share a hash; the comparison
  // still tells them apart.
  table.SetFonctionHachage([](uintptr_t c) { return uint32_t(c >> 4); });
  table.SetFonctionComparaison([](uintptr_t a, uintptr_t b) { return a == b ? 0 : 1; });
  CXError erreur;
  ASSERT_TRUE(bLitListeInfoErreur(table, flux, &erreur));
  EXPECT_EQ(table.nNombre(), 2u);
  uint32_t position = 0;
  uintptr_t valeur = 0;
  while (table.bSuivant(position, true, &valeur, nullptr)) delete reinterpret_cast<CInfoErreur*>(valeur);
}

}  // namespace

#include <set>

#include "core/indexed/hash_table_walk.h"

namespace {

// The hash is the key itself, so the bucket of a key can be worked out by hand as key % 11.
class TableEntiers : public CTableHachage {
 public:
  using CTableHachage::CTableHachage;
  uint32_t nHache(Cle cle) const override { return uint32_t(cle); }
  bool bEgal(Cle a, Cle b) const override { return a == b; }
};

TEST(HashTableWalk, VisitsEveryPairOnceInBucketOrder) {
  TableEntiers vide(11);
  // Storage is allocated by a separate call, made before the table is filled or walked.
  vide.Alloue();
  EXPECT_TRUE(CParcoursTableHachage(vide).bFini());
  TableEntiers table(11);
  table.Alloue();
  // Fifty pairs in 11 buckets force several into the same one: keys 0 and 33, for example, both
  // fall in bucket 0.
  for (uintptr_t k = 0; k < 50; ++k) table.Ajoute(k * 3, k);
  std::set<uintptr_t> vus;
  uint32_t dernierSeau = 0;
  for (CParcoursTableHachage parcours(table); !parcours.bFini(); parcours.Suivant()) {
    const auto* paire = parcours.pPaire();
    ASSERT_NE(paire, nullptr);
    // insert reports false for a key already in the set, so a pair visited twice fails here.
    EXPECT_TRUE(vus.insert(paire->key).second);
    // Within a bucket the order is left open; the bucket number just must not go down from one
    // pair to the next.
    EXPECT_GE(table.nHache(paire->key) % 11, dernierSeau);
    dernierSeau = table.nHache(paire->key) % 11;
  }
  EXPECT_EQ(vus.size(), 50u);
}

}  // namespace

#include <map>

#include <ox220obj/drawing_module.h>

#include "core/records/border.h"

namespace {

// Raised by each element's constructor and lowered by its destructor: a value of 0 at the end
// shows that the borders released what they had created.
int elementsVivants = 0;

// Sides and corners of a drawing module, as plain values; version 1 elements are not told their owner.
template <typename Interface>
struct Element : Interface {
  // Read by the border to decide whether the element is told its owner.
  int32_t version = 2;
  IProprietaireElement* proprietaire = nullptr;
  struct Copie final : ICopieElement {
    Element* element;
    // The cast relies on both sides being the same kind of element. Inside this struct Copie names
    // the struct, while element->Copie calls the element's own method.
    void OXTHISCALL CopieDe(ICopieElement* autre) override { element->Copie(*static_cast<Copie*>(autre)->element); }
  } copie;
  Element() {
    // The copy object is part of the element and points back to it, so it is valid exactly as long
    // as the element is.
    copie.element = this;
    ++elementsVivants;
  }
  virtual ~Element() { --elementsVivants; }
  virtual void Copie(Element& autre) = 0;
  // There is no count: a single release destroys the element. The virtual destructor makes this
  // correct from the base class.
  int32_t OXTHISCALL nLibere() override {
    delete this;
    return 0;
  }
  ICopieElement* OXTHISCALL pclGetCopie() override { return &copie; }
  int32_t OXTHISCALL nVersion() override { return version; }
  // Keeps the pointer without taking a reference; otherwise the border and its elements would keep
  // each other alive.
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
  // Copies the drawing values but not the owner or the version, so a copied side still belongs to
  // its own border.
  void Copie(Element& autre) override {
    auto& a = static_cast<Cote&>(autre);
    style = a.style, epaisseur = a.epaisseur, couleur.valeur = a.couleur.valeur;
  }
  // Goes back to the initial style 1, width 0 and colour 0, whatever the two arguments are.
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
  template <typename T>
  struct Classe final : IClasseElement {
    // Stamped on the elements created from now on; those already made keep theirs.
    int32_t version = 2;
    IElementBordure* OXTHISCALL pclCreeElement() override {
      auto* e = new T;
      e->version = version;
      return e;
    }
  };
  Classe<Cote> cotes;
  Classe<Coin> coins;
  std::vector<std::wstring> cles;

  void OXSTDCALL Libere() override {}
  IPeintre* OXSTDCALL pclCreePeintre(HDC, uint32_t) override { return nullptr; }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC, HDC, uint32_t) override { return nullptr; }
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t) override { return nullptr; }
  // Records the key before looking it up, so the test can check both the number and the order of
  // requests. The class objects belong to the factory and are not to be freed.
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t* cle, int32_t zero) override {
    EXPECT_EQ(zero, 0);
    cles.emplace_back(cle);
    if (cles.back() == ox::kCleClasseTrait) return &cotes;
    if (cles.back() == ox::kCleClasseCoin) return &coins;
    return nullptr;
  }
};

// Valid only for a border whose elements were created by Fabrique, and not for one without
// elements, whose pointers are null.
Cote& CoteDe(const CBordure& b, int i) { return *static_cast<Cote*>(b.pCotes[i]); }
Coin& CoinDe(const CBordure& b, int i) { return *static_cast<Coin*>(b.pCoins[i]); }

// Keeps in maps what a border exports, so the same object can then serve as the source of an
// import.
struct Description final : IDescriptionBordure {
  std::map<uint32_t, stCoteBordure> cotes;
  std::map<int32_t, stCoinBordure> coins;
  bool q25 = false, q30 = false;
  // The count is checked first because operator[] would create a missing side. The pointer
  // returned stays valid while other sides are added, as map entries do not move.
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
    // Without a factory there is nothing to create, and the border goes on using its own fields.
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
    CoteDe(bordure, 3).couleur.valeur = RGB(0, 0, 255);
    // A border with elements asks its sides. Three are red and one is blue, so there is no common
    // colour and a special value is returned.
    EXPECT_EQ(bordure.nCouleur(), CBordure::kCouleursDifferentes);
    bordure.SetCouleur(CBordure::kCouleursDifferentes);  // the sides keep theirs
    EXPECT_EQ(CoteDe(bordure, 0).couleur.valeur, uint32_t(RGB(255, 0, 0)));
    EXPECT_EQ(bordure.nCouleurBordure, CBordure::kCouleursDifferentes);
    bordure.SetStyle(4);
    bordure.SetEpaisseur(1.5);
    EXPECT_EQ(bordure.nStyle(), 4);
    EXPECT_EQ(CoteDe(bordure, 2).epaisseur, 1.5);
    CoteDe(bordure, 1).style = 2;
    // For style and corner measures the answer for mixed elements is -1.
    EXPECT_EQ(bordure.nStyle(), -1);
    bordure.SetMesureCoin2(3.0);
    EXPECT_EQ(CoinDe(bordure, 1).m2, 3.0);
    CoinDe(bordure, 0).m2 = 1.0;
    EXPECT_EQ(bordure.dMesureCoin2(), -1.0);

    // A copy between two borders with elements goes element by element.
    CBordure copie;
    copie.CreeElements(&fabrique);
    copie.CopieDe(bordure);
    EXPECT_EQ(CoteDe(copie, 1).style, 2);
    EXPECT_EQ(CoinDe(copie, 0).m2, 1.0);
    // To a border without elements, through the getters.
    CBordure plate;
    // The getters give the common value where there is one, 1.5 for the width, and the mixed
    // markers for colour and style, which are stored as they are.
    plate.CopieDe(bordure);
    EXPECT_EQ(plate.nCouleurBordure, CBordure::kCouleursDifferentes);
    EXPECT_EQ(plate.nStyleBordure, -1);
    EXPECT_EQ(plate.dEpaisseurBordure, 1.5);

    bordure.Initialise();
    EXPECT_EQ(CoteDe(bordure, 1).style, 1);
    EXPECT_EQ(CoinDe(bordure, 0).m2, 0.0);
  }
  // The inner scope has ended, so the borders are destroyed by now.
  EXPECT_EQ(elementsVivants, 0);
}

TEST(Border, ElementsHoldTheirBorderThroughItsOwnerInterfaces) {
  Fabrique fabrique;
  // Created with new because the last release at the end of this part deletes it.
  auto* bordure = new CBordure;
  bordure->CreeElements(&fabrique);
  IProprietaireElement* proprietaire = CoteDe(*bordure, 0).proprietaire;
  ASSERT_NE(proprietaire, nullptr);
  EXPECT_NE(CoinDe(*bordure, 0).proprietaire, nullptr);
  EXPECT_EQ(proprietaire->pclGetProprietaire(), bordure);  // and a reference with it
  // The elements do not count: one reference is the creator's, the other came with
  // pclGetProprietaire. The calls below go 2, 1, 2, 1, 0 through the owner interface.
  EXPECT_EQ(bordure->nReferences(), 2);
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
  // Each case gives style and width, then the expected kind and exported width. The exported width
  // is not always the one set: style 11 turns 1 into 2, style 5 turns 1 into 3, and style 8 turns
  // 4 into 2.
  for (const Cas c : {Cas{11, 1, 3, 2.0}, Cas{5, 1, 1, 3.0}, Cas{1, 0.0, 1, 0.0}, Cas{8, 4, 4, 2.0}}) {
    CBordure bordure;
    Fabrique fabrique;
    bordure.CreeElements(&fabrique);
    bordure.SetStyle(c.style);
    bordure.SetEpaisseur(c.epaisseur);
    Description description;
    bordure.ExporteDescription(&description);
    // Checked before indexing, since reading a missing side from the map would silently add a
    // default one.
    ASSERT_EQ(description.cotes.size(), 4u);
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
  // 1 + 8 = 9, the value that must come back after the import.
  bordure.nMasqueCotes = 1 | 8;
  Description description;
  bordure.ExporteDescription(&description);
  EXPECT_EQ(description.coins[0].d1, 6.0);  // the second measure first
  // This kind of border is given a factory, so the import can create elements to receive the
  // corners.
  CBordureSource lue(&fabrique);
  lue.ImporteDescription(&description);
  ASSERT_TRUE(lue.bCoinsPresents());
  // The import swaps the two measures back, so the order used in the description does not show.
  EXPECT_EQ(lue.dMesureCoin1(), 4.0);
  EXPECT_EQ(lue.dMesureCoin2(), 6.0);
  EXPECT_EQ(lue.nMasqueCotes, 9u);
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
  // Compared by address after the import: the same element must be there with new values, not a
  // replacement.
  IElementCoin* coin = garde.pCoins[2];
  garde.ImporteDescription(&description);
  EXPECT_EQ(garde.pCoins[2], coin);
  EXPECT_EQ(garde.dMesureCoin1(), 4.0);
  EXPECT_EQ(garde.dMesureCoin2(), 6.0);
}

}  // namespace
