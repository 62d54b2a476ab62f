// The application context driven by the stand-in VM's own objects: its runtime interface, module manager,
// project object, persistence service and timer procedures. Settings written by one process are read by the next.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include <ox220obj/context_interface.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_interface.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "runtime/host_runtime.h"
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

  wchar_t programme[MAX_PATH];
  GetModuleFileNameW(nullptr, programme, MAX_PATH);
  std::wstring ligne = L"\"" + std::wstring(programme) + L"\" --gtest_filter=SettingsRestartChild.*";
  SetEnvironmentVariableW(kEnfant, fichier.c_str());
  STARTUPINFOW demarrage = {};
  demarrage.cb = sizeof demarrage;
  PROCESS_INFORMATION processus = {};
  const BOOL lance =
      CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &demarrage, &processus);
  SetEnvironmentVariableW(kEnfant, nullptr);
  ASSERT_TRUE(lance) << GetLastError();
  WaitForSingleObject(processus.hProcess, 60000);
  DWORD sortie = 1;
  GetExitCodeProcess(processus.hProcess, &sortie);
  CloseHandle(processus.hThread);
  CloseHandle(processus.hProcess);
  ASSERT_EQ(sortie, 0u);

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
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(80));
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

// A 24-bit bitmap file of `largeur` x `hauteur` pixels, all of one colour: rows of whole 32-bit words.
std::vector<uint8_t> FichierBitmap(int32_t largeur, int32_t hauteur) {
  const uint32_t ligne = (static_cast<uint32_t>(largeur) * 3 + 3) & ~3u;
  const uint32_t pixels = ligne * static_cast<uint32_t>(hauteur);
  BITMAPFILEHEADER fichier = {};
  BITMAPINFOHEADER info = {};
  fichier.bfType = 0x4D42;  // "BM"
  fichier.bfOffBits = sizeof fichier + sizeof info;
  fichier.bfSize = fichier.bfOffBits + pixels;
  info.biSize = sizeof info;
  info.biWidth = largeur;
  info.biHeight = hauteur;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<uint8_t> octets(fichier.bfSize, 0x80);
  memcpy(octets.data(), &fichier, sizeof fichier);
  memcpy(octets.data() + sizeof fichier, &info, sizeof info);
  return octets;
}

TEST(ImagesWithHost, APictureFileIsLoadedIntoANewImageOfTheDrawingModule) {
  HostedContext hote;
  wchar_t dossier[MAX_PATH];
  GetTempPathW(MAX_PATH, dossier);
  const std::wstring chemin = std::wstring(dossier) + L"ox_context_picture.bmp";
  const std::vector<uint8_t> octets = FichierBitmap(5, 3);
  const HANDLE fichier = CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(fichier, INVALID_HANDLE_VALUE);
  DWORD ecrits = 0;
  WriteFile(fichier, octets.data(), static_cast<DWORD>(octets.size()), &ecrits, nullptr);
  CloseHandle(fichier);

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
  // Without picture sources, a load through one answers nothing rather than reading the file itself.
  int source = 0;
  EXPECT_EQ(hote.contexte->nChargeImageFichier(&source, chemin.c_str(), 0, &image, &taille, 0, 0), 0);
  EXPECT_EQ(image, nullptr);
  DeleteFileW(chemin.c_str());

  // No bitmap of this number, in the library or among the system's own.
  constexpr OXMOT kRessourceAbsente = 4660;
  EXPECT_EQ(hote.contexte->nChargeImageBin(kRessourceAbsente, 0, &image), 0);
  EXPECT_EQ(image, nullptr);
}

}  // namespace
