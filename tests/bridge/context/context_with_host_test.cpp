// The application context driven by the stand-in VM's own objects: its runtime interface, module manager,
// project object, persistence service and timer procedures. Settings written by one process are read by the next.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/context_interface.h>
#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/context/context_interface.h"
#include "bridge/images/control_picture_source.h"
#include "bridge/images/image_record.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/processes.h"
#include "support/pump.h"

namespace {

constexpr wchar_t kRacine[] = L"Software\\OmbrixRestartTest";
constexpr wchar_t kEnfant[] = L"OX_SETTINGS_CHILD";

std::wstring PersistenceFile() {
  wchar_t dossier[MAX_PATH];
  GetTempPathW(MAX_PATH, dossier);
  return std::wstring(dossier) + L"ox_persistence_test.bin";
}

// A context given the host's objects, as the VM gives them at start.
class HostedContext {
 public:
  HostedContext() {
    CContexteApplication::pclCree();
    contexte = gpclContexteApplication;
    companion = contexte->pclGetInterfaceContexte();
    contexte->nLibereReference();
    // In this test program the library's code lives in the program itself.
    ox::host::Answers().projectModule = GetModuleHandleW(nullptr);
    ox::host::SetSettingsRoot(std::wstring(kRacine) + L"\\App");
    contexte->SetGestionnaireModules(ox::host::ModuleManager());
    companion->SetRuntimeVM(ox::host::Runtime());
  }
  ~HostedContext() {
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
  }
  HostedContext(const HostedContext&) = delete;
  HostedContext& operator=(const HostedContext&) = delete;

  std::wstring Read(const wchar_t* cle, const wchar_t* nom) {
    CChaine texte;
    contexte->bLitParametre(nullptr, cle, nom, texte);
    return texte.pszOuVide();
  }

  CContexteApplication* contexte = nullptr;
  IInterfaceContexte* companion = nullptr;
};

// Run by the parent in a process of its own: writes the settings and ends.
TEST(SettingsRestartChild, WritesTheSettings) {
  wchar_t fichier[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(kEnfant, fichier, MAX_PATH)) GTEST_SKIP() << "run by the restart test only";
  {
    HostedContext registre;
    registre.contexte->EcritParametreEntier(nullptr, L"Fenetre", L"Largeur", 640);
  }
  ox::host::UsePersistence(fichier);
  HostedContext persistance;
  persistance.contexte->EcritParametre(nullptr, L"Fenetre\\Champ", L"Val", L"Bonjour");
  ox::host::UsePersistence(L"");
}

TEST(SettingsRestart, SettingsWrittenByOneProcessAreReadByTheNext) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  const std::wstring fichier = PersistenceFile();
  DeleteFileW(fichier.c_str());
  RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);

  ASSERT_TRUE(ox::test::RunThisProgram(L"SettingsRestartChild.*", kEnfant, fichier.c_str()));

  {
    HostedContext registre;
    EXPECT_EQ(registre.contexte->nLitParametreEntier(nullptr, L"Fenetre", L"Largeur", 0), 640);
  }
  ox::host::UsePersistence(fichier);
  {
    HostedContext persistance;
    EXPECT_EQ(persistance.Read(L"Fenetre\\Champ", L"Val"), L"Bonjour");
    // The value went to the service, not to the registry.
    HKEY cle = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\OmbrixRestartTest\\App\\Fenetre\\Champ", 0, KEY_READ, &cle),
              ERROR_SUCCESS);
  }
  ox::host::UsePersistence(L"");
  DeleteFileW(fichier.c_str());
  RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
  EXPECT_EQ(ox::host::LiveProjectObjects(), 0);
}

TEST(TimerWithHost, ATimerStartedThroughTheContextRunsTheHostsProcedureAndCanBeSuspended) {
  HostedContext hote;
  int32_t derniereValeur = 0;
  auto* procedure = ox::host::NewTimerProcedure([&](OXMOT valeur) { derniereValeur = static_cast<int32_t>(valeur); });
  CXError erreur;
  const int32_t identifiant = hote.companion->nAjouteMinuterie(10, reinterpret_cast<void*>(procedure), 42, &erreur);
  ASSERT_NE(identifiant, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::host::ProcedureRuns(procedure) >= 2; }));
  EXPECT_EQ(derniereValeur, 42);

  hote.companion->bSetMinuteriesSuspendues(1);
  ox::test::PumpPending();
  const int32_t suspendu = ox::host::ProcedureRuns(procedure);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(ox::host::ProcedureRuns(procedure), suspendu);
  hote.companion->bSetMinuteriesSuspendues(0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::host::ProcedureRuns(procedure) > suspendu; }));

  hote.companion->SupprimeMinuterie(identifiant);
  ox::host::ReleaseProcedure(procedure);
  EXPECT_EQ(ox::host::LiveTimerProcedures(), 0);
}

TEST(TimerWithHost, AWorkerThreadIsRefusedWith10205) {
  HostedContext hote;
  auto* procedure = ox::host::NewTimerProcedure([](OXMOT) {});
  CXError erreur;
  int32_t identifiant = -1;
  std::thread([&] {
    identifiant = hote.companion->nAjouteMinuterie(10, reinterpret_cast<void*>(procedure), 0, &erreur);
  }).join();
  EXPECT_EQ(identifiant, 0);
  const uint32_t numero = erreur.nIdentifiant;  // a packed field: read it by value
  EXPECT_EQ(numero, 10205u);
  ox::host::ReleaseProcedure(procedure);
  EXPECT_EQ(ox::host::LiveTimerProcedures(), 0);
}

}  // namespace

namespace {

TEST(CompiledLibrariesWithHost, TheMachineLoadsTheCarriedResourceOnce) {
  HostedContext hote;
  const size_t avant = ox::host::LoadedLibraries().size();
  EXPECT_TRUE(hote.contexte->bChargeRessourceBibliotheque());
  EXPECT_TRUE(hote.contexte->bChargeRessourceBibliotheque());
  EXPECT_TRUE(hote.contexte->bChargeBibliothequeBarreTexte());
  const std::vector<int32_t> chargees = ox::host::LoadedLibraries();
  ASSERT_EQ(chargees.size(), avant + 2);
  EXPECT_EQ(chargees[avant], 6812);
  EXPECT_EQ(chargees[avant + 1], 9285);
}

}  // namespace

namespace {

// A 24-bit bitmap file of `largeur` x `hauteur` grey pixels.
std::vector<uint8_t> FichierBitmap(int32_t largeur, int32_t hauteur) {
  return ox::test::BmpFile(largeur, hauteur, RGB(0x80, 0x80, 0x80));
}

TEST(ImagesWithHost, APictureFileIsLoadedIntoANewImageOfTheDrawingModule) {
  HostedContext hote;
  const std::wstring chemin = ox::test::WriteTemporaryFile(L"ox_context_picture.bmp", FichierBitmap(5, 3));
  ASSERT_FALSE(chemin.empty());

  IImagePeintre* image = nullptr;
  SIZE taille = {};
  ASSERT_EQ(hote.contexte->nChargeImageFichier(nullptr, chemin.c_str(), 0, &image, &taille, 0, 0), 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(taille.cx, 5);
  EXPECT_EQ(taille.cy, 3);

  // A failed load releases the image that the out pointer held and leaves it null; so does an empty name.
  EXPECT_EQ(hote.contexte->nChargeImageFichier(nullptr, L"Z:\\no\\such\\picture.bmp", 0, &image, &taille, 0, 0), 0);
  EXPECT_EQ(image, nullptr);
  ASSERT_EQ(hote.contexte->nChargeImageFichier(nullptr, chemin.c_str(), 0, &image, nullptr, 0, 0), 1);
  EXPECT_EQ(hote.contexte->nChargeImageFichier(nullptr, L"", 0, &image, &taille, 0, 0), 0);
  EXPECT_EQ(image, nullptr);
  // Through a control's picture source the value reaches the source first, then the host's picture reads the
  // name through it: the stand-in host takes the name as the file's path.
  CSourceImageChamp source;
  ASSERT_EQ(hote.contexte->nChargeImageFichier(&source, chemin.c_str(), 0, &image, &taille, 42, 0), 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(source.nValeur(), 42);
  EXPECT_EQ(taille.cx, 5);
  EXPECT_EQ(taille.cy, 3);
  EXPECT_EQ(hote.contexte->nChargeImageFichier(&source, L"Z:\\no\\such\\picture.bmp", 0, &image, &taille, 0, 0), 0);
  EXPECT_EQ(image, nullptr);
  DeleteFileW(chemin.c_str());

  // No bitmap of this number, in the library or among the system's own.
  constexpr OXMOT kRessourceAbsente = 4660;
  EXPECT_EQ(hote.contexte->nChargeImageBin(kRessourceAbsente, 0, &image), 0);
  EXPECT_EQ(image, nullptr);
}

// A stream object of the host over bytes, of a kind.
class FluxHote final : public IFluxHote {
 public:
  FluxHote(std::vector<uint8_t> octets, int32_t genre) : octets_(std::move(octets)), genre_(genre) {}
  int32_t OXSTDCALL nGenre() override { return genre_; }
  uint32_t OXSTDCALL nLit(void* tampon, uint32_t nombre) override {
    const size_t reste = octets_.size() - position_;
    const uint32_t n = nombre < reste ? nombre : static_cast<uint32_t>(reste);
    memcpy(tampon, octets_.data() + position_, n);
    position_ += n;
    return n;
  }

 private:
  std::vector<uint8_t> octets_;
  size_t position_ = 0;
  int32_t genre_;
};

// A picture file in the temporary folder, removed with the object.
class FichierImage {
 public:
  FichierImage(const wchar_t* nom, const std::vector<uint8_t>& octets)
      : chemin(ox::test::WriteTemporaryFile(nom, octets)) {}
  ~FichierImage() { DeleteFileW(chemin.c_str()); }
  FichierImage(const FichierImage&) = delete;
  FichierImage& operator=(const FichierImage&) = delete;
  std::wstring chemin;
};

TEST(ImagesWithHost, PicturesByNameComeFromTheImageModule) {
  HostedContext hote;
  FichierImage fichier(L"ox_context_module_picture.bmp", FichierBitmap(6, 4));
  IImageChargee* image = nullptr;
  SIZE taille = {};
  ASSERT_EQ(hote.contexte->nChargeImage(nullptr, fichier.chemin.c_str(), &image, &taille, 0), 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(taille.cx, 6);
  EXPECT_EQ(taille.cy, 4);
  // With flags on an internal call, and through a picture source; the image held before is released each time.
  hote.contexte->SetAppelInterne(1);
  ASSERT_EQ(hote.contexte->nChargeImage(nullptr, fichier.chemin.c_str(), &image, nullptr, 0x10000), 1);
  int source = 0;
  ASSERT_EQ(hote.contexte->nChargeImage(&source, fichier.chemin.c_str(), &image, &taille, 4), 1);
  hote.contexte->SetAppelInterne(0);
  EXPECT_EQ(taille.cx, 6);
  // A name that loads nothing, and an empty one, leave the out image null.
  EXPECT_EQ(hote.contexte->nChargeImage(nullptr, L"Z:\\no\\such\\picture.bmp", &image, &taille, 0), 0);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(hote.contexte->nChargeImage(nullptr, L"", &image, &taille, 0), 0);
  // The module is asked once and kept.
  EXPECT_EQ(hote.contexte->pclGetModuleImage(), hote.contexte->pclGetModuleImage());
  EXPECT_NE(hote.contexte->pclGetModuleImage(), nullptr);
}

TEST(ImagesWithHost, BytesInMemoryAndHostStreamsLoadIntoImagesOfTheDrawingModule) {
  HostedContext hote;
  const std::vector<uint8_t> octets = FichierBitmap(7, 2);
  stEnregistrementImage enregistrement;
  enregistrement.pBloc = octets.data();
  enregistrement.nValeur1 = static_cast<uint32_t>(octets.size());
  IImagePeintre* image = nullptr;
  SIZE taille = {};
  int32_t traite = -1;
  ASSERT_EQ(hote.contexte->nChargeImageMemoire(enregistrement, nullptr, &image, &taille, &traite), 1);
  EXPECT_EQ(traite, 0);
  EXPECT_EQ(taille.cx, 7);
  EXPECT_EQ(taille.cy, 2);

  // Streams of the picture kinds are read whole; the others are left to the block.
  for (const int32_t genre : {3, 5, 10}) {
    FluxHote flux(FichierBitmap(3, 3), genre);
    ASSERT_EQ(hote.contexte->nChargeImageMemoire(enregistrement, &flux, &image, &taille, &traite), 1) << genre;
    EXPECT_EQ(traite, 1);
    EXPECT_EQ(taille.cx, 3);
  }
  for (const int32_t genre : {0, 4, 11}) {
    FluxHote flux(FichierBitmap(3, 3), genre);
    EXPECT_FALSE(hote.contexte->bChargeImageFlux(enregistrement, &image, &taille, &flux)) << genre;
    EXPECT_EQ(image, nullptr);
    ASSERT_EQ(hote.contexte->nChargeImageMemoire(enregistrement, &flux, &image, &taille, &traite), 1);
    EXPECT_EQ(traite, 0);
    EXPECT_EQ(taille.cx, 7);
  }
  // A stream larger than one read, and bytes that are no picture.
  FluxHote grand(FichierBitmap(200, 120), 6);
  ASSERT_TRUE(hote.contexte->bChargeImageFlux(enregistrement, &image, &taille, &grand));
  EXPECT_EQ(taille.cy, 120);
  FluxHote faux(std::vector<uint8_t>(40, 7), 6);
  EXPECT_FALSE(hote.contexte->bChargeImageFlux(enregistrement, &image, &taille, &faux));
  EXPECT_EQ(image, nullptr);
  const uint8_t rien[] = {1, 2, 3};
  enregistrement.pBloc = rien;
  enregistrement.nValeur1 = sizeof rien;
  EXPECT_EQ(hote.contexte->nChargeImageMemoire(enregistrement, nullptr, &image, &taille, &traite), 0);
  enregistrement.pBloc = nullptr;  // no block: nothing for this loader
  EXPECT_EQ(hote.contexte->nChargeImageMemoire(enregistrement, nullptr, &image, &taille, &traite), 0);
  EXPECT_EQ(image, nullptr);
}

TEST(ImagesWithHost, AResourceDescriptionLoadsThePictureItNames) {
  HostedContext hote;
  // The common controls carry the bitmaps of their standard toolbar buttons.
  const ox::LoadedModule bibliotheque(LoadLibraryW(L"comctl32.dll"));
  const HMODULE controles = bibliotheque.get();
  ASSERT_NE(controles, nullptr);
  constexpr OXMOT kBoutonsStandard = 120;
  IImagePeintre* image = nullptr;
  ASSERT_EQ(hote.contexte->nChargeImageRessource(controles, kBoutonsStandard, ox::kImageResourceBitmap, 0, &image), 1);
  ASSERT_NE(image, nullptr);
  EXPECT_GT(image->nGetLargeur(), 0);
  EXPECT_EQ(hote.contexte->nChargeImageRessource(controles, 4660, ox::kImageResourceBitmap, 0, &image), 0);
  EXPECT_EQ(image, nullptr);
}

// The host's module manager, without the image module.
class GestionnaireSansImages final : public ox::testing::FakeModuleManager {
 public:
  void* OXSTDCALL pclGetInterface(int32_t n1, int32_t n2, const wchar_t* cle, CXError* erreur) override {
    if (std::wstring(cle) == ox::kModuleImage.pszCle) return nullptr;
    return ox::host::ModuleManager()->pclGetInterface(n1, n2, cle, erreur);
  }
};

int32_t TexteHote1092(uint32_t identifiant, wchar_t* tampon, int32_t capacite) {
  const wchar_t texte[] = L"%1!d! by %2!d!";
  if (identifiant != 1092 || capacite < 16) return 0;
  wcscpy(tampon, texte);
  return static_cast<int32_t>(wcslen(texte));
}

TEST(ImagesWithHost, RecordsThroughTheImageModuleAnswerItsDescription) {
  HostedContext hote;
  FichierImage fichier(L"ox_context_record_picture.bmp", FichierBitmap(5, 3));
  stEnregistrementImage parNom;
  parNom.pszFichier = fichier.chemin.c_str();
  CChaine texte;
  ASSERT_EQ(hote.contexte->nChargeImageModule(parNom, nullptr, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"BMP 5 x 3");
  const std::vector<uint8_t> octets = FichierBitmap(2, 9);
  stEnregistrementImage parBloc;
  parBloc.pBloc = octets.data();
  parBloc.nValeur1 = static_cast<uint32_t>(octets.size());
  ASSERT_EQ(hote.contexte->nChargeImageModule(parBloc, nullptr, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"BMP 2 x 9");
  stEnregistrementImage vide;
  EXPECT_EQ(hote.contexte->nChargeImageModule(vide, nullptr, texte), 0);

  // Without the module, a new image object loads the record and the host's message describes it.
  CContexteApplication& contexte = *hote.contexte;
  contexte.pclGetModuleImage()->Libere();
  contexte.pclRemplaceModuleImage(nullptr);
  GestionnaireSansImages sansImages;
  IGestionnaireModules* gestionnaire = contexte.pclRemplaceGestionnaireModules(&sansImages);
  const PFN_CHARGE_TEXTE_HOTE avant = pfnChargeTexteHote;
  pfnChargeTexteHote = &TexteHote1092;
  texte.Vide();
  EXPECT_EQ(contexte.nChargeImageModule(parBloc, nullptr, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"2 by 9");
  EXPECT_EQ(contexte.nChargeImageModule(parNom, nullptr, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"5 by 3");
  // A name given with a picture source loads through the source, which the stand-in host reads as the path.
  CSourceImageChamp source;
  texte.Vide();
  EXPECT_EQ(contexte.nChargeImageModule(parNom, &source, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"5 by 3");
  pfnChargeTexteHote = avant;
  contexte.pclRemplaceGestionnaireModules(gestionnaire);
}

}  // namespace
