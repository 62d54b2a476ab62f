// The outgoing data object, its format enumerator and the operations that fill or read data objects.
#include "draw/drag_drop/data_source.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "core/system/owned_handle.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/clipboard.h"

namespace {

// The block holds the bytes without a terminator, so "one" takes three. The caller owns the
// handle: the tests either pass it to the cache and leave it there, or free it through
// ox::GlobalMemory.
HGLOBAL Block(const std::string& bytes) {
  HGLOBAL h = nullptr;
  EXPECT_TRUE(bCreeHGlobal(&h, bytes.data(), bytes.size()));
  return h;
}

// The length is that of the block, not of the text in it: a six-byte block that received three
// bytes still reads as six, so such a test has to cut the result itself.
std::string Read(HGLOBAL h) {
  const ox::LockedGlobal<const char> p(h);
  return std::string(p.get(), GlobalSize(h));
}

// The defaults describe the whole content (index -1) for no particular target device, held in
// global memory.
FORMATETC Format(CLIPFORMAT format, DWORD tymed = TYMED_HGLOBAL) {
  return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, tymed};
}

// A data object whose delayed formats are rendered as the text "rendered".
class Rendering : public CSourceDonnees {
 public:
  // GetData reaches this override when an entry was announced without data. The new block goes to
  // the consumer through the medium, which then has to release it.
  bool bRendGlobal(const FORMATETC&, HGLOBAL* phBloc) override {
    ++renders;
    return bCreeHGlobal(phBloc, "rendered", 8);
  }
  int renders = 0;
};

class DataSource : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InitGlisserDeposer(); }
  // The object starts with the single reference of its creation, so 0 here proves that neither the
  // test nor a consumer or enumerator it used kept one. That last Release also destroys the
  // object.
  ~DataSource() override { EXPECT_EQ(data->Release(), 0u); }
  CSourceDonnees* data = new CSourceDonnees();
};

TEST_F(DataSource, AFormatOfferedTwiceKeepsOneEntryWithTheSecondData) {
  pclAjouteFormatHGlobal(data, CF_TEXT, Block("one"));
  pclAjouteFormatHGlobal(data, CF_TEXT, Block("two"));
  ASSERT_EQ(data->nGetNombre(), 1);
  FORMATETC format = Format(CF_TEXT);
  STGMEDIUM medium = {};
  ASSERT_EQ(data->GetData(&format, &medium), S_OK);
  EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_HGLOBAL));
  EXPECT_EQ(Read(medium.hGlobal), "two");
  // Every consumer gets a copy of its own.
  EXPECT_NE(medium.hGlobal, data->Entree(0).support.hGlobal);
  ReleaseStgMedium(&medium);
}

TEST_F(DataSource, QueriesMatchFormatMediumAspectAndIndex) {
  pclAjouteFormatHGlobal(data, CF_UNICODETEXT, Block("x"));
  struct Case {
    FORMATETC format;
    HRESULT expected;
  } cases[] = {
      {Format(CF_UNICODETEXT), S_OK},
      {Format(CF_UNICODETEXT, TYMED_HGLOBAL | TYMED_ISTREAM), S_OK},
      {Format(CF_UNICODETEXT, TYMED_ISTREAM), DV_E_FORMATETC},
      {Format(CF_TEXT), DV_E_FORMATETC},
      {FORMATETC{CF_UNICODETEXT, nullptr, DVASPECT_ICON, -1, TYMED_HGLOBAL}, DV_E_FORMATETC},
      {FORMATETC{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, 0, TYMED_HGLOBAL}, DV_E_FORMATETC},
  };
  for (auto& c : cases) {
    EXPECT_EQ(data->QueryGetData(&c.format), c.expected) << c.format.cfFormat << " " << c.format.tymed;
    STGMEDIUM medium = {};
    // GetData must give the same answer as QueryGetData. The medium starts zeroed, so a nonzero
    // tymed tells that there is something to release.
    EXPECT_EQ(data->GetData(&c.format, &medium), c.expected);
    if (medium.tymed) ReleaseStgMedium(&medium);
  }
  FORMATETC canonical = {};
  EXPECT_EQ(data->GetCanonicalFormatEtc(&cases[0].format, &canonical), DATA_S_SAMEFORMATETC);
  STGMEDIUM medium = {TYMED_HGLOBAL, {}, nullptr};
  // Data cannot be put in from outside through the COM interface, even for a format that the
  // object holds. The release flag is FALSE, so no ownership would pass.
  EXPECT_EQ(data->SetData(&cases[0].format, &medium, FALSE), DV_E_FORMATETC);
  // The starting value 7 shows that the refusal also writes 0 to the connection.
  DWORD connection = 7;
  EXPECT_EQ(data->DAdvise(&cases[0].format, 0, nullptr, &connection), OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(connection, 0u);
  IUnknown* unknown = nullptr;
  EXPECT_EQ(data->QueryInterface(IID_IEnumFORMATETC, reinterpret_cast<void**>(&unknown)), E_NOINTERFACE);
  EXPECT_EQ(unknown, nullptr);
}

TEST_F(DataSource, GetDataHereFillsTheConsumersBlockWhenItIsLargeEnough) {
  pclAjouteFormatHGlobal(data, CF_TEXT, Block("abc"));
  FORMATETC format = Format(CF_TEXT);
  STGMEDIUM medium = {TYMED_HGLOBAL, {}, nullptr};
  // Six bytes are offered for three of data. The consumer's handle must stay the same one, since
  // the consumer goes on owning it and frees it below.
  medium.hGlobal = Block("......");
  const HGLOBAL own = medium.hGlobal;
  EXPECT_EQ(data->GetDataHere(&format, &medium), S_OK);
  EXPECT_EQ(medium.hGlobal, own);
  EXPECT_EQ(Read(own).substr(0, 3), "abc");
  ox::GlobalMemory(own).reset();
  // Too small a block takes nothing.
  medium.hGlobal = Block("..");
  EXPECT_EQ(data->GetDataHere(&format, &medium), DV_E_FORMATETC);
  EXPECT_EQ(Read(medium.hGlobal), "..");
  ox::GlobalMemory(medium.hGlobal).reset();
}

TEST_F(DataSource, StreamsAreSharedOrCopiedIntoTheConsumersStream) {
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  // The write leaves the stream's position at 6, behind the text, yet the copy made further down
  // must contain all six bytes.
  stream->Write("stream", 6, nullptr);
  const CLIPFORMAT format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Test stream"));
  EntreeCacheDonnees* entry = data->pclEntreeCache(Format(format, TYMED_ISTREAM));
  entry->support = STGMEDIUM{TYMED_ISTREAM, {}, nullptr};
  // The reference from the stream's creation passes to the entry, so the test does not release it.
  // The medium filled by GetData brings a reference of its own, which ReleaseStgMedium gives back.
  entry->support.pstm = stream;
  // Offered only as a stream: available, but not as global memory.
  EXPECT_TRUE(bFormatDisponible(data, format));
  EXPECT_EQ(hGetDonneesFormat(data, format), nullptr);
  EXPECT_FALSE(bFormatDisponible(nullptr, format));

  FORMATETC asked = Format(format, TYMED_ISTREAM);
  STGMEDIUM medium = {};
  ASSERT_EQ(data->GetData(&asked, &medium), S_OK);
  EXPECT_EQ(medium.pstm, stream);
  ReleaseStgMedium(&medium);

  ox::ComPtr<IStream> own;
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, own.put()), S_OK);
  medium = STGMEDIUM{TYMED_ISTREAM, {}, nullptr};
  // The medium borrows the stream that own holds, so it must not be released with
  // ReleaseStgMedium.
  medium.pstm = own.get();
  ASSERT_EQ(data->GetDataHere(&asked, &medium), S_OK);
  char text[8] = {};
  ULONG read = 0;
  // The stream is read without a Seek, so GetDataHere has to leave it at the start of what it
  // copied.
  own->Read(text, sizeof text, &read);
  EXPECT_EQ(std::string(text, read), "stream");
  // A consumer's medium of another kind is refused, not mistaken for a block.
  medium = STGMEDIUM{TYMED_HGLOBAL, {}, nullptr};
  medium.hGlobal = Block("................");
  // The request now accepts both media and the block is longer than the six bytes, so neither the
  // query nor the size explains the refusal: the entry is a stream and the medium is not.
  asked.tymed = TYMED_ISTREAM | TYMED_HGLOBAL;
  EXPECT_EQ(data->GetDataHere(&asked, &medium), DV_E_FORMATETC);
  ox::GlobalMemory(medium.hGlobal).reset();
}

TEST_F(DataSource, DelayedFormatsAreRenderedOnlyByDerivedObjects) {
  data->DiffereFormat(CF_TEXT);
  FORMATETC format = Format(CF_TEXT);
  EXPECT_EQ(data->QueryGetData(&format), S_OK);
  STGMEDIUM medium = {};
  // The format is on offer, but the base class renders nothing, so the request fails although the
  // query just said yes.
  EXPECT_EQ(data->GetData(&format, &medium), DV_E_FORMATETC);

  const ox::ComPtr<Rendering> rendering(new Rendering());
  rendering->DiffereFormat(CF_TEXT);
  ASSERT_EQ(rendering->GetData(&format, &medium), S_OK);
  EXPECT_EQ(Read(medium.hGlobal), "rendered");
  ReleaseStgMedium(&medium);
  EXPECT_EQ(rendering->renders, 1);
  rendering->RetireFormat(CF_TEXT);
  EXPECT_EQ(rendering->QueryGetData(&format), DV_E_FORMATETC);
}

TEST_F(DataSource, TheCacheGrowsAndClosesItsGaps) {
  // Each block holds its own format number as text, so a lookup after the removal also proves that
  // data and format moved together.
  for (CLIPFORMAT f = 0xC100; f < 0xC100 + 20; ++f) pclAjouteFormatHGlobal(data, f, Block(std::to_string(f)));
  ASSERT_EQ(data->nGetNombre(), 20);
  data->RetireFormat(0xC100 + 3);
  ASSERT_EQ(data->nGetNombre(), 19);
  // Removing index 3 shifts the later entries down by one and keeps their order, so the format
  // that was at 4 is now at 3.
  EXPECT_EQ(data->Entree(3).format.cfFormat, 0xC100 + 4);
  FORMATETC format = Format(0xC100 + 19);
  STGMEDIUM medium = {};
  ASSERT_EQ(data->GetData(&format, &medium), S_OK);
  EXPECT_EQ(Read(medium.hGlobal), std::to_string(0xC100 + 19));
  ReleaseStgMedium(&medium);
}

TEST_F(DataSource, TheEnumeratorWalksClonesAndSkips) {
  for (CLIPFORMAT f : {CF_TEXT, CF_UNICODETEXT, CF_OEMTEXT}) pclAjouteFormatHGlobal(data, f, Block("x"));
  IEnumFORMATETC* walker = nullptr;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &walker), S_OK);
  FORMATETC got[4] = {};
  ULONG fetched = 0;
  EXPECT_EQ(walker->Next(1, got, &fetched), S_OK);
  EXPECT_EQ(got[0].cfFormat, CF_TEXT);
  IEnumFORMATETC* clone = nullptr;
  ASSERT_EQ(walker->Clone(&clone), S_OK);
  // The clone starts where the walker stood, at index 1, so of the four entries asked it gets the
  // two that remain and reports S_FALSE. Its advance does not move the walker, which still has two
  // to go.
  EXPECT_EQ(clone->Next(4, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[0].cfFormat, CF_UNICODETEXT);
  EXPECT_EQ(walker->Skip(3), S_FALSE);  // only two remain: it stays where it is
  EXPECT_EQ(walker->Skip(2), S_OK);
  EXPECT_EQ(walker->Next(1, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(walker->Reset(), S_OK);
  // After the reset all three entries come at once, and a null count pointer is accepted.
  EXPECT_EQ(walker->Next(3, got, nullptr), S_OK);
  EXPECT_EQ(got[2].cfFormat, CF_OEMTEXT);
  EXPECT_EQ(clone->Release(), 0u);
  EXPECT_EQ(walker->Release(), 0u);
}

class DataSourceLifetime : public ::testing::Test {
 protected:
  // The first use of the clipboard makes its window for good.
  static void SetUpTestSuite() {
    // The smart pointer takes over the reference of the creation; offering null afterwards makes
    // the clipboard let go of the object.
    const ox::ComPtr<CSourceDonnees> data(new CSourceDonnees());
    OleSetClipboard(data.get());
    OleSetClipboard(nullptr);
  }
};

TEST_F(DataSourceLifetime, TheEnumeratorKeepsItsObjectAliveAndCopiesTargetDevices) {
  auto* data = new CSourceDonnees();
  auto* device = static_cast<DVTARGETDEVICE*>(CoTaskMemAlloc(sizeof(DVTARGETDEVICE) + 8));
  memset(device, 0, sizeof(DVTARGETDEVICE) + 8);
  // The structure is longer than its declared type, and tdSize carries the full length that a copy
  // has to take. The block comes from CoTaskMemAlloc because it passes to the cache, which frees
  // it.
  device->tdSize = sizeof(DVTARGETDEVICE) + 8;
  FORMATETC format = Format(CF_TEXT);
  format.ptd = device;
  EntreeCacheDonnees* entry = data->pclEntreeCache(format);
  entry->support = STGMEDIUM{TYMED_HGLOBAL, {}, nullptr};
  entry->support.hGlobal = Block("x");
  IEnumFORMATETC* walker = nullptr;
  ASSERT_EQ(data->EnumFormatEtc(DATADIR_GET, &walker), S_OK);
  // The creator lets go first: the enumerator still walks a live cache.
  EXPECT_EQ(data->Release(), 1u);
  FORMATETC got = {};
  ASSERT_EQ(walker->Next(1, &got, nullptr), S_OK);
  ASSERT_NE(got.ptd, nullptr);
  EXPECT_NE(got.ptd, device);
  // The original device can still be read here because the walker's reference keeps the object,
  // and with it the cache, alive.
  EXPECT_EQ(got.ptd->tdSize, device->tdSize);
  // The consumer frees its copy; the cache frees its own when the object goes.
  CoTaskMemFree(got.ptd);
  EXPECT_EQ(walker->Release(), 0u);
}

TEST_F(DataSourceLifetime, AnObjectDestroyedOnTheClipboardLeavesItsDataThere) {
  auto* data = new CSourceDonnees();
  AjouteTexteHGlobal(data, L"kept", false, CP_ACP);
  ASSERT_EQ(OleSetClipboard(data), S_OK);
  ASSERT_EQ(OleIsCurrentClipboard(data), S_OK);
  // The clipboard still holds a reference, so a Release would not destroy the object. Deleting it
  // directly runs the destructor, which has to leave the text itself on the clipboard.
  delete data;
  EXPECT_EQ(ox::test::ClipboardText(), L"kept");
  ox::test::EmptyTheClipboard();
}

TEST(DragDropData, TextGoesInAsUnicodeOrInTheCodePage) {
  const ox::ComPtr<CSourceDonnees> data(new CSourceDonnees());
  struct Case {
    const wchar_t* text;
    bool ansi;
    CLIPFORMAT format;
    std::string bytes;
  } cases[] = {
      {L"", true, CF_TEXT, std::string(1, '\0')},
      {L"", false, CF_UNICODETEXT, std::string(2, '\0')},
      {L"d\u00e9j\u00e0", true, CF_TEXT, std::string("d\xe9j\xe0\0", 5)},
      {L"ab", false, CF_UNICODETEXT, std::string("a\0b\0\0\0", 6)},
  };
  for (const auto& c : cases) {
    AjouteTexteHGlobal(data.get(), c.text, c.ansi, 1252);
    // The handle received is the caller's own, so the wrapper frees it at the end of each pass.
    const ox::GlobalMemory h(hGetDonneesFormat(data.get(), c.format));
    ASSERT_TRUE(h);
    EXPECT_EQ(Read(h.get()), c.bytes);
  }
  // Four cases over two formats leave two entries, since the later text replaced the earlier one
  // of its format.
  EXPECT_EQ(data->nGetNombre(), 2);
}

TEST(DragDropData, TheSetUpReadsTheDefaultsAndRegistersTheFormats) {
  const ox::DragDropSettings& settings = ox::ReglagesGlisserDeposer();
  EXPECT_TRUE(settings.bPret);
  EXPECT_EQ(settings.nDistance, 2);
  EXPECT_EQ(settings.nDelai, 200);
  EXPECT_EQ(settings.nBande, 11);
  // Windows returns the same number whenever a name is registered again, so registering it here
  // yields the identifier to compare with the stored one.
  EXPECT_EQ(settings.nFormatChamp, RegisterClipboardFormatW(L"DnD Ombrix 7"));
  EXPECT_EQ(settings.nFormatTables, RegisterClipboardFormatW(L"DnD OmbrixEx Tables"));
  EXPECT_EQ(settings.nFormatWidget, RegisterClipboardFormatW(L"DnD Ombrix Widget"));
  EXPECT_EQ(settings.nFormatTCD, RegisterClipboardFormatW(L"DnD OmbrixEdit TCD"));
}

}  // namespace
