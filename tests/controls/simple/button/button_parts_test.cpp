// The pieces under the button: the split of paths, the state animations and their block.
#include <gtest/gtest.h>

#include <string>

#include "controls/base/state_images.h"
#include "core/errors/error.h"
#include "core/files/path_split.h"
#include "core/objects/owned_objects.h"
#include "core/streams/integer_transfer.h"
#include "core/streams/memory_stream.h"
#include "core/strings/character_buffer.h"
#include "draw/fonts/dpi_source.h"
#include "draw/frames/anchored_zone.h"

namespace ox::test {
namespace {

// An expected part that the path lacks is written as an empty string and not as null, because
// EXPECT_STREQ counts the two as different.
struct PathCase {
  std::wstring path;
  const wchar_t* drive;
  const wchar_t* directory;
  const wchar_t* name;
  const wchar_t* extension;
};

TEST(PathSplit, PartsOfEachKindOfPath) {
  // In each row the four parts put end to end give the path back, separators and dot included. The
  // drive column also holds a whole share such as \\server\share, while a lone \\server has no
  // share and so falls to the directory and the name. The last dot starts the extension:
  // my.file.name gives my.file and .name.
  const PathCase cases[] = {
      {L"C:", L"C:", L"", L"", L""},
      {L"C:\\dir\\file.txt", L"C:", L"\\dir\\", L"file", L".txt"},
      {L"\\\\server", L"", L"\\\\", L"server", L""},
      {L"\\\\server\\share", L"\\\\server\\share", L"", L"", L""},
      {L"//server/share/a/b.c", L"//server/share", L"/a/", L"b", L".c"},
      {L"folder/my.file.name", L"", L"folder/", L"my.file", L".name"},
      {L"noext", L"", L"", L"noext", L""},
      {L".hidden", L"", L"", L"", L".hidden"},
      {L"\\root.ini", L"", L"\\", L"root", L".ini"},
      {L"", L"", L"", L"", L""},
  };
  for (const PathCase& c : cases) {
    // The buffers are left uninitialised, so a part that the split did not write would show up as
    // garbage here and not as the empty string that the table expects.
    wchar_t drive[kPathPartCapacity], directory[kPathPartCapacity], name[kPathPartCapacity],
        extension[kPathPartCapacity];
    SepareChemin(c.path.c_str(), drive, directory, name, extension);
    EXPECT_STREQ(drive, c.drive) << c.path;
    EXPECT_STREQ(directory, c.directory) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
    EXPECT_STREQ(extension, c.extension) << c.path;
  }
}

TEST(PathSplit, ALongPathEmptiesEveryPartAndTheLongestIsSplit) {
  wchar_t name[kPathPartCapacity] = L"x", extension[kPathPartCapacity] = L"x";
  // 256 letters and the four of .txt make 260, the longest length that is still split. One more
  // letter makes 261, and then both parts must come back empty although the call before filled
  // them.
  const std::wstring longest = std::wstring(256, L'a') + L".txt";  // 260 characters
  // The drive and the directory are passed as null, for a caller that wants the last two parts
  // alone.
  SepareChemin(longest.c_str(), nullptr, nullptr, name, extension);
  EXPECT_EQ(std::wstring(name), std::wstring(256, L'a'));
  EXPECT_STREQ(extension, L".txt");
  const std::wstring tooLong = longest + L"x";
  SepareChemin(tooLong.c_str(), nullptr, nullptr, name, extension);
  EXPECT_STREQ(name, L"");
  EXPECT_STREQ(extension, L"");
  wchar_t joined[kPathPartCapacity];
  SepareCheminDansChaine(L"D:\\images\\ok.png", joined, name, extension);
  EXPECT_STREQ(joined, L"D:\\images\\");
  EXPECT_STREQ(name, L"ok");
}

TEST(StateAnimations, TheBlockIs112BytesAndReadsBack) {
  CAnimationsEtats table;
  EXPECT_FALSE(table.bEstAnimee());
  table.pclGetEtat(ox::kImagePressed)->SetImages(3);
  table.pclGetEtat(ox::kImagePressed)->SetBoucle(true);
  // A duration below 1 is kept as 1 and, further down, an image count below 0 is kept as 0, so the
  // setters correct a bad number and do not refuse it.
  table.pclGetEtat(ox::kImageHover)->SetDuree(-5);
  EXPECT_TRUE(table.bEstAnimee());
  EXPECT_EQ(table.pclGetEtat(ox::kImageHover)->nGetDuree(), 1);
  table.pclGetEtat(ox::kImageNormal)->SetImages(-2);
  EXPECT_EQ(table.pclGetEtat(ox::kImageNormal)->nGetImages(), 0);
  CFluxMemoire stream;
  // The second argument gives the direction: 0 writes the table and 1 reads it. The stream keeps
  // one position for both, which is why it is rewound in between.
  table.Serialise(stream, 0);
  EXPECT_EQ(stream.nTaille(), ox::kStateAnimationBlockBytes);
  stream.nRembobine();
  CAnimationsEtats read;
  read.Serialise(stream, 1);
  EXPECT_EQ(read.pclGetEtat(ox::kImagePressed)->nGetImages(), 3);
  EXPECT_TRUE(read.pclGetEtat(ox::kImagePressed)->bGetBoucle());
  EXPECT_EQ(read.pclGetEtat(ox::kImageHover)->nGetDuree(), 1);
  EXPECT_EQ(stream.nReste(), 0u);
  // The table's own save and load go through a byte buffer.
  CTampon buffer;
  table.Sauve(buffer);
  EXPECT_EQ(buffer.nTaille(), ox::kStateAnimationBlockBytes);
  CAnimationsEtats loaded;
  loaded.Charge(buffer);
  EXPECT_EQ(loaded.pclGetEtat(ox::kImagePressed)->nGetImages(), 3);
  EXPECT_TRUE(loaded.pclGetEtat(ox::kImagePressed)->bGetBoucle());
  const CAnimationsEtats& constant = loaded;
  // States are numbered from 1 to kStateRecords. Through the constant table a number on either
  // side of that range gives null, so a caller with an unchecked number has to test the pointer.
  EXPECT_EQ(constant.pclGetEtat(0), nullptr);
  EXPECT_EQ(constant.pclGetEtat(ox::kStateRecords + 1), nullptr);
  EXPECT_EQ(constant.pclGetEtat(ox::kStateRecords)->nGetImages(), 0);
}

TEST(StateAnimations, ABlockWithFourRecordsIsRefused) {
  CFluxMemoire stream;
  stream.EcritEntier(0);
  stream.EcritEntier(1);
  // The third word is the number of records. The block ends right after it, so the refusal with
  // 10013 has to come from the count itself, before any record is read.
  stream.EcritEntier(4);
  stream.nRembobine();
  CAnimationsEtats table;
  try {
    table.Serialise(stream, 1);
    ADD_FAILURE();
  } catch (CXError& error) {
    EXPECT_EQ(error.nIdentifiant, 10013u);
  }
}

// A host whose content is a strip it never loads: what the frames of its state images step through.
class StripHost : public CHoteImagesEtats {
 public:
  void GetTailleContenu(SIZE& taille) override { taille = SIZE{20, 20}; }
  CAnimationsEtats* pclGetAnimations() override { return &table; }
  // The tests pass their states to DemarreEtat themselves, so this answer stays at 0 throughout.
  int32_t nGetEtatVisuelHote(int32_t) override { return state; }
  void RecalculeDisposition() override {}
  IImagePeintre* pclChargeSource() override { return nullptr; }
  bool bHotePasPret() override { return false; }
  void RedessineHote() override { ++redraws; }
  bool bEtatInterrupteur(bool& checked) override {
    // The parameter hides the field of the same name, so the field has to be reached through this.
    checked = this->checked;
    return toggle;
  }
  int32_t nGetNombreEtatsImage() override { return 5; }
  int32_t nGetNombreEtatsMax() override { return 5; }
  // There is no window to carry a timer. The tests move the animation on by calling Etape with a
  // position, which makes the frames independent of real time.
  HWND hGetFenetreMinuterie() override { return nullptr; }
  const wchar_t* pszGetNomSource() override { return L"C:\\pictures\\ok.png"; }
  CAnimationsEtats table;
  int32_t state = 0;
  bool toggle = false;
  bool checked = false;
  int redraws = 0;
};

std::vector<int32_t> Frames(CImagesEtats& images, int steps, int total) {
  std::vector<int32_t> frames;
  for (int i = 0; i < total; ++i) {
    // The position is a fraction of one pass. With 8 steps and 8 samples it runs from 0 to 0.875,
    // so the end of the pass at 1.0 is not sampled.
    images.Etape(double(i) / steps);
    int32_t state = 0, frame = 0;
    images.GetCelluleCourante(state, frame);
    frames.push_back(frame);
  }
  return frames;
}

TEST(StateImages, FrameIntervalsAndABackAndForthPass) {
  StripHost host;
  CAnimationEtat& normal = *host.table.pclGetEtat(ox::kImageNormal);
  normal.SetImages(3);
  normal.SetDuree(1000);
  normal.SetBoucle(true);
  CImagesEtats images;
  images.AttacheHote(&host);
  ASSERT_TRUE(images.bAttache());
  EXPECT_EQ(images.nGetLignes(), 3);
  images.DemarreEtat(0, 0);
  // One second shared by 3 images is 333 ms each, the remainder dropped. Below, 20 ms over 3
  // images would be 6 ms, and the interval is held at 10.
  EXPECT_EQ(images.nGetIntervalle(), 333);
  normal.SetDuree(20);
  // The host is detached and attached again after its table has changed, so that the next start
  // works from the new figures.
  images.DetacheHote();
  images.AttacheHote(&host);
  images.DemarreEtat(0, 0);
  EXPECT_EQ(images.nGetIntervalle(), 10);

  normal.SetImages(4);
  normal.SetAllerRetour(true);
  images.DetacheHote();
  images.AttacheHote(&host);
  images.DemarreEtat(0, 0);
  // Four images there and back make eight equal slots, so the last image fills two slots in a row
  // at the turn and the first one stands at both ends of the pass.
  EXPECT_EQ(Frames(images, 8, 8), (std::vector<int32_t>{0, 1, 2, 3, 3, 2, 1, 0}));
  images.DetacheHote();
}

TEST(StateImages, AOneShotPressPlaysAtTheReleaseAndStopsOnItsLastFrame) {
  StripHost host;
  CAnimationEtat& pressed = *host.table.pclGetEtat(ox::kImagePressed);
  // Looping is not switched on for this state, which makes it a one-shot: its 3 images play once,
  // and start when the state goes from 2 back to 0.
  pressed.SetImages(3);
  CImagesEtats images;
  images.AttacheHote(&host);
  images.DemarreEtat(2, 0);
  int32_t state = 0, frame = 0;
  images.GetCelluleCourante(state, frame);
  EXPECT_NE(state, ox::kImagePressed) << "nothing starts on the press";
  images.DemarreEtat(0, 0);
  images.GetCelluleCourante(state, frame);
  EXPECT_EQ(state, ox::kImagePressed);
  images.Etape(0.9);
  // A position beyond the end must neither wrap round nor pass the table: it leaves frame 2, the
  // last of 3, and stops the animation.
  images.Etape(2.0);
  images.GetCelluleCourante(state, frame);
  EXPECT_EQ(frame, 2);
  EXPECT_FALSE(images.bEnMarche());
  images.DetacheHote();
}

TEST(StateImages, NamesOfTheStateImages) {
  StripHost host;
  host.table.pclGetEtat(ox::kImageNormal)->SetImages(2);
  CImagesEtats images;
  images.AttacheHote(&host);
  CChaine name;
  images.sGetNomImage(2, 3, name);
  // The name is built from the source's file name without its folder: ok, the state 2, the image 3
  // padded to two digits, then the source's extension.
  EXPECT_STREQ(name.pszOuVide(), L"ok_2_03.png");
  images.DetacheHote();
}

// A DPI source of a fixed resolution.
class Dpi : public CSourceDPI {
 public:
  explicit Dpi(int32_t dpi) : dpi_(dpi) {}
  int32_t nGetDPI(int32_t) const override { return dpi_; }
  bool bGereEchelle(int32_t) const override { return false; }

 private:
  int32_t dpi_;
};

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Factors are in thousandths of the owner's change of size. In the first row the owner goes from
// 100 to 140 wide, and 500 of 1000 of those 40 moves the left edge from 10 to 30 while the width
// of 40 stays.
TEST(AnchoredZone, FollowsTheOwnerByItsFactors) {
  CZoneAncree zone;
  zone.SetRect(RECT{10, 10, 50, 30});
  zone.SetTailleReference(100, 40);
  struct {
    int32_t flags, factor, width, height;
    RECT expected;
  } cases[] = {
      {ox::kZoneLeftFollows, 500, 140, 40, {30, 10, 70, 30}},    // moves right by half the widening
      {0, 1000, 300, 300, {10, 10, 50, 30}},                     // kept as designed
      {ox::kZoneWidthFollows, 1000, 140, 40, {10, 10, 90, 30}},  // the right margin stays 50
      {ox::kZoneLeftFollows, 333, 99, 40, {10, 10, 50, 30}},     // -0.333 truncates to 0
      {ox::kZoneTopFollows | ox::kZoneHeightFollows, 333, 100, 37, {10, 10, 50, 30}},  // -0.999 truncates to 0
      {ox::kZoneTopFollows, 333, 100, 10, {10, 1, 50, 21}},                            // -9.99 truncates to -9
      {ox::kZoneHeightFollows, 1000, 100, 10, {10, 10, 50, 0}},                        // shrinks the other way
  };
  for (auto c : cases) {
    // All four factors get the same number, so the flags alone decide which edge or size moves. In
    // the last row the height of 20 loses 30 and becomes -10, which puts the bottom at 0, above
    // the top at 10.
    zone.SetDrapeaux(c.flags);
    zone.SetFacteurGauche(c.factor);
    zone.SetFacteurLargeur(c.factor);
    zone.SetFacteurHaut(c.factor);
    zone.SetFacteurHauteur(c.factor);
    const RECT r = zone.CalculeRect(c.width, c.height, nullptr);
    EXPECT_TRUE(Same(r, c.expected)) << c.flags << " " << c.width << ": " << r.left << "," << r.top << "," << r.right
                                     << "," << r.bottom;
  }
  // At 144 dpi the owner's size is turned to 96 dpi and the zone back to device pixels.
  zone.SetDrapeaux(ox::kZoneLeftFollows);
  zone.SetFacteurGauche(500);
  const Dpi dpi144(144);
  // 210 by 60 pixels at 144 dpi are 140 by 40 at 96. That moves the zone to 30, 10, 70, 30 as in
  // the first row of the table, and multiplying by 1.5 gives 45, 15, 105, 45.
  EXPECT_TRUE(Same(zone.CalculeRect(210, 60, &dpi144), RECT{45, 15, 105, 45}));
}

TEST(AnchoredZone, TheRecordIs44BytesAndReadsBack) {
  CZoneAncree zone;
  zone.SetRect(RECT{1, 2, 3, 4});
  zone.SetTailleReference(5, 6);
  zone.SetDrapeaux(ox::kZoneWidthFollows);
  zone.SetFacteurHauteur(250);
  CFluxMemoire stream;
  zone.Ecrit(stream);
  EXPECT_EQ(stream.nTaille(), ox::kZoneRecordBytes);
  stream.nRembobine();
  CZoneAncree read;
  read.Lit(stream);
  EXPECT_TRUE(Same(read.GetRect(), RECT{1, 2, 3, 4}));
  EXPECT_EQ(read.nGetDrapeaux(), ox::kZoneWidthFollows);
  EXPECT_EQ(read.nGetFacteurHauteur(), 250);
  // The left factor was not set before the save, so 1000 is what a new zone starts with.
  EXPECT_EQ(read.nGetFacteurGauche(), 1000);
  // Cut short: an error, and the zone unchanged.
  CFluxMemoire cut;
  // One word is 4 bytes of the 44 that a record needs. The 9 is read before the stream runs out,
  // so the zone may take its new fields only once the whole record has been read.
  cut.EcritEntier(9);
  cut.nRembobine();
  EXPECT_THROW(read.Lit(cut), CXError);
  EXPECT_TRUE(Same(read.GetRect(), RECT{1, 2, 3, 4}));
}

// A counted object that counts its releases.
class Counted : public IObjetCompte {
 public:
  void Premier() override {}
  // The object lives on the stack, so reaching zero must not delete it; the count is simply left
  // for the test to read.
  int32_t nRelache() override { return --references; }
  int32_t references = 1;
};

TEST(OwnedObjects, ReleasingTheArrayReleasesEachObjectOnce) {
  CTableauObjets empty;
  LibereTableauObjets(empty);
  EXPECT_EQ(empty.nNombre(), 0);
  Counted a, b;
  {
    CTableauObjets objects;
    a.references = b.references = 2;  // the array's references
    objects.Ajoute(&a);
    // An empty slot is allowed among the objects, and releasing the array has to step over it.
    objects.Ajoute(nullptr);
    objects.Ajoute(&b);
    LibereTableauObjets(objects);
    EXPECT_EQ(objects.nNombre(), 0);
    EXPECT_GE(objects.nCapacite(), 3) << "the storage stays";
    EXPECT_EQ(a.references, 1);
    EXPECT_EQ(b.references, 1);
    // The last reference of this object goes to the array, so the array's own end brings the count
    // from 1 to 0.
    objects.Ajoute(&a);
  }
  EXPECT_EQ(a.references, 0) << "the array let go of what it held when it died";
}

TEST(IntegerTransfer, OneRoutineWritesAndReads) {
  CFluxMemoire stream;
  int32_t value = -42;
  TransfereEntier(stream, ox::kTransferWrite, &value);
  stream.nRembobine();
  int32_t read = 0;
  TransfereEntier(stream, 1, &read);
  EXPECT_EQ(read, -42);
  // The stream held one integer, so the second read finds its end. It throws, and leaves the
  // variable with what it had.
  EXPECT_THROW(TransfereEntier(stream, 1, &read), CXError);
  EXPECT_EQ(read, -42);
}

TEST(CharacterBuffer, GrowsByStepsAndStaysTerminated) {
  CTamponCaracteres buffer;
  EXPECT_STREQ(buffer.psz(), L"");
  for (int i = 0; i < 1500; ++i) buffer.Ajoute(wchar_t(L'a' + i % 26));
  EXPECT_EQ(buffer.nLongueur(), 1500);
  // 1500 characters and their terminator fit in 2048, so the capacity runs ahead of the length and
  // most additions need no new storage.
  EXPECT_EQ(buffer.nCapacite(), 2048);
  EXPECT_EQ(buffer.psz()[1500], L'\0');
  EXPECT_EQ(buffer.psz()[1499], wchar_t(L'a' + 1499 % 26));
}

}  // namespace
}  // namespace ox::test
