/*
 * Checks the two wrappers around the library's streams: the adapter that shows one as a system
 * IStream, and the holder that passes calls on to the stream it has or makes one itself. The
 * adapter is driven by GDI+ and by direct calls for reading, seeking, copying and resizing, with
 * reference counts followed to zero. The holder is tried empty, with a stream of its own making
 * and with one given to it. Streams passed to either wrapper are not deleted here, since they go
 * with it.
 */
#include "core/files/stream_holder.h"

#include <windows.h>

#include <gdiplus.h>
#include <ocidl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/file.h"
#include "core/files/file_system.h"
#include "core/files/memory_file.h"
#include "core/system/owned_handle.h"

namespace {

// A 2 x 2 RGBA picture: red, green / blue, white at half opacity.
const uint8_t kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
                        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d,
                        0x24, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
                        0x1f, 0x0c, 0x81, 0x34, 0x08, 0x34, 0x00, 0x00, 0x49, 0x49, 0x09, 0x78, 0x28, 0xa0, 0xdb, 0x77,
                        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Keeps GDI+ started for its lifetime. It is declared first in the test, so it is destroyed last,
// after the images that need the library.
class GdiPlus {
 public:
  GdiPlus() {
    Gdiplus::GdiplusStartupInput entree;
    Gdiplus::GdiplusStartup(&jeton_, &entree, nullptr);
  }
  ~GdiPlus() { Gdiplus::GdiplusShutdown(jeton_); }

 private:
  ULONG_PTR jeton_ = 0;
};

TEST(StreamAdapter, GdiPlusDecodesAPngThroughIt) {
  const GdiPlus gdiplus;
  auto* fichier = new CFichierMemoireTampon();
  ASSERT_TRUE(fichier->bOuvreCopie(kPng, sizeof kPng));
  auto* flux = new CFluxIStream(fichier);
  // A new adapter starts without a reference: this call takes the first one, and the last Release
  // can therefore answer 0.
  flux->AddRef();
  {
    // The image uses the stream for as long as it lives, so the inner block ends it before the
    // reference count is checked.
    Gdiplus::Bitmap image(flux, FALSE);
    ASSERT_EQ(image.GetLastStatus(), Gdiplus::Ok);
    ASSERT_EQ(image.GetWidth(), 2u);
    ASSERT_EQ(image.GetHeight(), 2u);
    Gdiplus::Color couleur;
    image.GetPixel(0, 0, &couleur);
    // GetValue puts the opacity in the highest byte, then red, green and blue, while the picture
    // stores red first; half opacity shows as 0x80.
    EXPECT_EQ(couleur.GetValue(), 0xFFFF0000u);
    image.GetPixel(1, 0, &couleur);
    EXPECT_EQ(couleur.GetValue(), 0xFF00FF00u);
    image.GetPixel(0, 1, &couleur);
    EXPECT_EQ(couleur.GetValue(), 0xFF0000FFu);
    image.GetPixel(1, 1, &couleur);
    EXPECT_EQ(couleur.GetValue(), 0x80FFFFFFu);
  }
  EXPECT_EQ(flux->Release(), 0u);  // the adapter and, with it, the memory file go
}

// A destination that takes only part of what it is given.
class DestinationPleine : public CFichierMemoire {
 public:
  // Reports half of the bytes as written and fails, so the caller has a partial count to pass on.
  OXBOOL OXTHISCALL bEcrit(const void*, uint32_t count, uint32_t* written) override {
    if (written) *written = count / 2;
    return 0;
  }
};

TEST(StreamAdapter, ReadsSeeksCopiesAndAnswersWhatItIs) {
  auto* source = new CFichierMemoireTampon();
  std::vector<uint8_t> octets(150'000);
  // Each byte is its offset modulo 256, which lets a single byte tell where it was read.
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i);
  ASSERT_TRUE(source->bOuvreCopie(octets.data(), uint32_t(octets.size())));
  auto* flux = new CFluxIStream(source);
  flux->AddRef();

  STATSTG etat;
  // Filled with a pattern so that the null name checked below can only have been set by Stat.
  std::memset(&etat, 0xCC, sizeof etat);
  ASSERT_EQ(flux->Stat(&etat, STATFLAG_DEFAULT), S_OK);
  EXPECT_EQ(etat.type, DWORD(STGTY_STREAM));
  EXPECT_EQ(etat.cbSize.QuadPart, 150'000u);
  EXPECT_EQ(etat.pwcsName, nullptr);

  LARGE_INTEGER deplacement{};
  deplacement.QuadPart = 100;
  ULARGE_INTEGER position{};
  ASSERT_EQ(flux->Seek(deplacement, STREAM_SEEK_SET, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 100u);
  uint8_t lu[4];
  ULONG compte = 0;
  // Moves the position from 100 to 104, which is why the copy below finds 149'896 bytes left.
  ASSERT_EQ(flux->Read(lu, 4, &compte), S_OK);
  EXPECT_EQ(lu[0], 100);

  // CopyTo with more than remains copies to the end.
  ox::ComPtr<IStream> memoire;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, memoire.put()), S_OK);
  ULARGE_INTEGER n{}, lus{}, ecrits{};
  n.QuadPart = 1'000'000;
  // Asking for a million bytes is not an error: the copy stops at the end and the two counts tell
  // how much went over.
  ASSERT_EQ(flux->CopyTo(memoire.get(), n, &lus, &ecrits), S_OK);
  EXPECT_EQ(lus.QuadPart, 150'000u - 104);
  EXPECT_EQ(ecrits.QuadPart, lus.QuadPart);
  memoire.reset();

  // A destination that refuses the bytes makes CopyTo fail.
  auto* pleine = new DestinationPleine();
  pleine->bOuvre(L"full", GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr);
  auto cible = ox::ComPtr<CFluxIStream>::Share(new CFluxIStream(pleine));
  // The copy above left the source at its end; without going back there would be nothing to
  // refuse.
  flux->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
  n.QuadPart = 1000;
  EXPECT_TRUE(FAILED(flux->CopyTo(cible.get(), n, &lus, &ecrits)));
  // The count is filled in even on failure: half of the 1000 bytes offered.
  EXPECT_EQ(ecrits.QuadPart, 500u);
  cible.reset();

  IUnknown* autre = nullptr;
  EXPECT_EQ(flux->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&autre)), E_NOINTERFACE);
  ox::ComPtr<IAccesTamponFlux> acces;
  ASSERT_EQ(flux->QueryInterface(IID_IAccesTamponFlux, acces.put_void()), S_OK);
  ULONG taille = 0;
  EXPECT_EQ(acces->Taille(&taille), S_OK);
  EXPECT_EQ(taille, 150'000u);
  void* bloc = nullptr;
  EXPECT_EQ(acces->LitBloc(0, 0, &bloc), E_INVALIDARG);
  EXPECT_EQ(acces->LitBloc(3, 1000, nullptr), E_POINTER);
  ASSERT_EQ(acces->LitBloc(3, 1000, &bloc), S_OK);
  // The second argument is the offset in the stream: 1000 modulo 256 is 232. An offset of 200'000
  // is past the 150'000 bytes and is refused.
  EXPECT_EQ(static_cast<uint8_t*>(bloc)[0], uint8_t(1000));
  acces->LibereBloc(bloc);
  EXPECT_EQ(acces->LitBloc(3, 200'000, &bloc), E_INVALIDARG);
  // This interface holds a reference to the same object, so it must go before the Release that is
  // expected to answer 0.
  acces.reset();
  EXPECT_EQ(flux->Release(), 0u);
}

TEST(StreamHolder, MakesAFileWhenItHoldsNone) {
  // With no stream held, the questions answer null, false or 0, and closing does nothing.
  CEnveloppeObjet vide;
  EXPECT_EQ(vide.pszChemin(), nullptr);
  EXPECT_FALSE(vide.bEstOuvert());
  EXPECT_EQ(vide.pclErreur(), nullptr);
  EXPECT_EQ(vide.nAcces(), 0u);
  vide.Ferme();

  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxh"));
  CEnveloppeObjet enveloppe;
  ASSERT_TRUE(enveloppe.bOuvre(nom, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
  // bCree tells whether the holder made its stream, as here, or was given one, as the destination
  // below.
  EXPECT_EQ(enveloppe.bCree, 1);
  std::vector<uint8_t> octets(200'000, 0x5A);
  ASSERT_TRUE(enveloppe.bEcrit(octets.data(), uint32_t(octets.size()), nullptr));
  ASSERT_TRUE(enveloppe.bPositionne(50'000, 0));

  auto* memoire = new CFichierMemoire();
  memoire->bOuvre(L"copy", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr);
  CEnveloppeObjet destination(memoire);
  EXPECT_EQ(destination.bCree, 0);
  // -1 copies from the current position to the end: 200'000 - 50'000 = 150'000 bytes.
  ASSERT_TRUE(enveloppe.bCopieVers(destination, -1));
  EXPECT_EQ(destination.nTaille(), 150'000);
  enveloppe.Ferme();
  bSupprimeFichier(nom);
}

// The system's callers of IStream expect SetSize to leave the seek pointer where it was.
TEST(StreamAdapter, SetSizeKeepsThePosition) {
  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxs"));
  auto* fichier = new CFichier();
  ASSERT_TRUE(fichier->bOuvre(nom, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
  // The adapter keeps the file, so the plain pointer stays usable for the direct read further
  // down, until flux is reset.
  auto flux = ox::ComPtr<CFluxIStream>::Share(new CFluxIStream(fichier));
  std::vector<uint8_t> octets(100);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i);
  ASSERT_EQ(flux->Write(octets.data(), ULONG(octets.size()), nullptr), S_OK);
  LARGE_INTEGER dix{};
  dix.QuadPart = 10;
  ASSERT_EQ(flux->Seek(dix, STREAM_SEEK_SET, nullptr), S_OK);

  // First a cut from 100 to 50 bytes, then a growth to 4096; position 10 is inside the stream both
  // times.
  for (const uint64_t taille : {50u, 4096u}) {
    ULARGE_INTEGER nouvelle{};
    nouvelle.QuadPart = taille;
    ASSERT_EQ(flux->SetSize(nouvelle), S_OK);
    STATSTG etat{};
    ASSERT_EQ(flux->Stat(&etat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(etat.cbSize.QuadPart, taille);
    ULARGE_INTEGER position{};
    // Moving by 0 from the current place only asks for the position.
    ASSERT_EQ(flux->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &position), S_OK);
    EXPECT_EQ(position.QuadPart, 10u) << taille;
  }
  // What follows is written where the pointer stood, and nothing before it moves.
  const uint8_t marque[2] = {0xEE, 0xEF};
  ASSERT_EQ(flux->Write(marque, 2, nullptr), S_OK);
  uint8_t lu[14] = {};
  ASSERT_TRUE(fichier->bLitA(0, lu, sizeof lu, nullptr));
  // Bytes 9 and 12 still hold their own offsets, so the two marks replaced exactly bytes 10 and
  // 11.
  EXPECT_EQ(lu[9], 9);
  EXPECT_EQ(lu[10], 0xEE);
  EXPECT_EQ(lu[11], 0xEF);
  EXPECT_EQ(lu[12], 12);
  // Lets the unshared file go before it is deleted by name.
  flux.reset();
  bSupprimeFichier(nom);
}

// Each operation of the holder reaches the same operation of the stream it holds; without one it answers failure.
TEST(StreamHolder, ForwardsEachOperationToTheHeldStream) {
  CEnveloppeObjet vide;
  EXPECT_FALSE(vide.bRouvre(GENERIC_READ, 0, OPEN_EXISTING, 0));
  // Sizes and positions answer -1 on failure, so that 0 remains a valid result.
  EXPECT_EQ(vide.nAllerALaFin(), -1);
  EXPECT_EQ(vide.nTaille(), -1);
  EXPECT_FALSE(vide.bVideTampons());
  EXPECT_FALSE(vide.bTronque(0, 0));
  EXPECT_FALSE(vide.bAgrandit(1));
  EXPECT_FALSE(vide.bEcritA(0, "x", 1, nullptr));
  EXPECT_FALSE(vide.bEcritFormatA("%d", 1));
  EXPECT_FALSE(vide.bVerrouille(0, 1));
  wchar_t ligne[8];
  EXPECT_FALSE(vide.bLitLigne(ligne, 8, nullptr, 0));

  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxf"));
  auto* fichier = new CFichier();
  // Shared for reading and writing, because the lock probe below opens the same file a second
  // time.
  ASSERT_TRUE(fichier->bOuvre(nom, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, 0,
                              nullptr));
  CEnveloppeObjet enveloppe(fichier);
  fichier = nullptr;  // the holder keeps it

  ASSERT_TRUE(enveloppe.bEcritFormatA("%s=%d\r\n", "un", 1));
  ASSERT_TRUE(enveloppe.bEcritFormat(L"%ls=%d\r\n", L"deux", 2));
  ASSERT_TRUE(enveloppe.bEcritA(0, "UN", 2, nullptr));
  // The first line is 6 single bytes, "un=1" and its line end; the second is 8 wide characters, 16
  // bytes. Writing "UN" at 0 replaces two bytes and adds none.
  EXPECT_EQ(enveloppe.nAllerALaFin(), 6 + 16);
  EXPECT_TRUE(enveloppe.bVideTampons());

  ASSERT_TRUE(enveloppe.bPositionne(0, 0));
  char ligneA[16] = {};
  OXBOOL coupe = 1;
  ASSERT_TRUE(enveloppe.bLitLigneA(ligneA, 16, &coupe, 0));
  EXPECT_STREQ(ligneA, "UN=1");
  EXPECT_FALSE(coupe);
  // The first line ended at byte 6, so the position stands exactly on the first wide character,
  // and "deux=2" with its terminator takes 7 of the 8 places.
  ASSERT_TRUE(enveloppe.bLitLigne(ligne, 8, &coupe, 0));
  EXPECT_STREQ(ligne, L"deux=2");

  // Growing adds to the size, 22 + 10 = 32, whereas truncating gives the new size itself; 6 keeps
  // just the first line.
  ASSERT_TRUE(enveloppe.bAgrandit(10));
  EXPECT_EQ(enveloppe.nTaille(), 32);
  ASSERT_TRUE(enveloppe.bTronque(6, 0));
  EXPECT_EQ(enveloppe.nTaille(), 6);

  // The locks are seen from a second handle of the same file.
  auto prise = [&nom](uint32_t octet) {
    ox::FileHandle autre(
        CreateFileW(nom, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    const bool libre = LockFile(autre.get(), octet, 0, 1, 0) != 0;
    if (libre) UnlockFile(autre.get(), octet, 0, 1, 0);
    return !libre;
  };
  // Bytes 0 and 2 are locked by the two different calls, and byte 1 between them must stay free.
  // Each is then released on its own while the other is checked.
  ASSERT_TRUE(enveloppe.bVerrouille(0, 1));
  ASSERT_TRUE(enveloppe.bVerrouillePlage(2, 1));
  EXPECT_TRUE(prise(0));
  EXPECT_FALSE(prise(1));
  EXPECT_TRUE(prise(2));
  ASSERT_TRUE(enveloppe.bDeverrouille(0, 1));
  EXPECT_FALSE(prise(0));
  EXPECT_TRUE(prise(2));
  ASSERT_TRUE(enveloppe.bDeverrouillePlage(2, 1));
  EXPECT_FALSE(prise(2));
  // Unlocking what is not locked is reported.
  EXPECT_FALSE(enveloppe.bDeverrouille(4, 1));
  ASSERT_NE(enveloppe.pclErreur(), nullptr);

  enveloppe.Ferme();
  // The file is opened again without its name being given, and its size shows that the cut to 6
  // bytes lasted.
  EXPECT_TRUE(enveloppe.bRouvre(GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0));
  EXPECT_EQ(enveloppe.nTaille(), 6);
  enveloppe.Ferme();
  bSupprimeFichier(nom);
}

}  // namespace
