// The real ox220obj.dll loaded the way the virtual machine loads it, with the stand-in ox220vm.dll.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ox220obj/drag_feedback.h>
#include <ox220obj/exports.h>
#include <ox220obj/model_module.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/vm_execution.h>

#include "host.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"

namespace {

using ox::host::Library;

constexpr wchar_t kBibliotheque[] = L"ox220obj.dll";

template <typename T>
T Entree(HMODULE hModule, const char* pszNom) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszNom)));
}

std::vector<int32_t> Commandes(int32_t nCommande) {
  std::vector<int32_t> parametres;
  for (const ox::host::VmCall& appel : ox::host::RecordedCalls())
    if (appel.command == nCommande) parametres.push_back(static_cast<int32_t>(appel.parameter));
  return parametres;
}

TEST(Bibliotheque, HasTheSeventeenExportsAtTheirOrdinals) {
  HMODULE hModule = LoadLibraryW(kBibliotheque);
  ASSERT_NE(hModule, nullptr);
  struct Export {
    int ordinal;
    const char* nom;
  };
  const Export exports[] = {
#define OX_TEST_EXPORT_(ordinal, name, result, parameters) {ordinal, #name},
      OX220OBJ_EXPORTS(OX_TEST_EXPORT_)
#undef OX_TEST_EXPORT_
  };
  for (const Export& e : exports) {
    const char* pszNom = e.ordinal == 1 ? ox::kCreateFactoryExportName : e.nom;
    FARPROC pParNom = GetProcAddress(hModule, pszNom);
    EXPECT_NE(pParNom, nullptr) << pszNom;
    EXPECT_EQ(GetProcAddress(hModule, MAKEINTRESOURCEA(e.ordinal)), pParNom) << pszNom;
  }
  EXPECT_EQ(GetProcAddress(hModule, MAKEINTRESOURCEA(18)), nullptr);
  // The export directory holds these and nothing more.
  const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(hModule);
  const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const char*>(hModule) + pDos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& repertoire = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  const auto* pExports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(reinterpret_cast<const char*>(hModule) +
                                                                         repertoire.VirtualAddress);
  EXPECT_EQ(pExports->NumberOfNames, 17u);
  EXPECT_EQ(Entree<OXPFN_CheckVersion>(hModule, "CheckVersion")(), 22);
  FreeLibrary(hModule);
}

TEST(Bibliotheque, TwoStartUpsNeedTwoShutdownsAndASecondCycleWorks) {
  HMODULE hVM = GetModuleHandleW(L"ox220vm.dll");
  ASSERT_NE(hVM, nullptr);
  const std::vector<int32_t> ordreServices = {9, 10, 12, 13, 15, 14, 17, 7, 1, 5, 2, 3, 4, 8};
  for (int cycle = 0; cycle < 2; ++cycle) {
    HMODULE hModule = LoadLibraryW(kBibliotheque);
    ASSERT_NE(hModule, nullptr);
    auto pfnInit = Entree<OXPFN_bExternalInitLibrary>(hModule, "bExternalInitLibrary");
    auto pfnTerm = Entree<OXPFN_ExternalTermLibrary>(hModule, "ExternalTermLibrary");
    auto pfnExecution = Entree<OXPFN_Execution>(hModule, "Execution");
    EXPECT_TRUE(pfnInit(hModule)) << "cycle " << cycle;
    EXPECT_TRUE(pfnInit(hModule));

    ox::host::ClearRecordedCalls();
    DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, hVM, 0, 0, nullptr};
    EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
    EXPECT_EQ(ox::host::RequestedServices(), ordreServices) << "cycle " << cycle;

    ox::host::ClearRecordedCalls();
    pfnTerm();
    EXPECT_TRUE(Commandes(3052).empty()) << "the first shutdown only counts";
    pfnTerm();
    EXPECT_EQ(Commandes(3052), std::vector<int32_t>{0});
    FreeLibrary(hModule);
    EXPECT_EQ(ox::host::LiveVmBlocks(), 0);
  }
}

TEST(Bibliotheque, AShutdownWithoutAStartUpIsIgnored) {
  HMODULE hModule = LoadLibraryW(kBibliotheque);
  ASSERT_NE(hModule, nullptr);
  auto pfnInit = Entree<OXPFN_bExternalInitLibrary>(hModule, "bExternalInitLibrary");
  auto pfnTerm = Entree<OXPFN_ExternalTermLibrary>(hModule, "ExternalTermLibrary");
  auto pfnExecution = Entree<OXPFN_Execution>(hModule, "Execution");
  pfnTerm();
  // The start-up that follows is matched by the next shutdown, which takes the library down.
  EXPECT_TRUE(pfnInit(hModule));
  DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, GetModuleHandleW(L"ox220vm.dll"), 0, 0, nullptr};
  ASSERT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
  ox::host::ClearRecordedCalls();
  pfnTerm();
  EXPECT_EQ(Commandes(3052), std::vector<int32_t>{0});
  FreeLibrary(hModule);
  EXPECT_EQ(ox::host::LiveVmBlocks(), 0);
}

TEST(Bibliotheque, ALinkMadeAfterARestartIsReleasedByItsOwnUsers) {
  HMODULE hModule = LoadLibraryW(kBibliotheque);
  ASSERT_NE(hModule, nullptr);
  auto pfnInit = Entree<OXPFN_bExternalInitLibrary>(hModule, "bExternalInitLibrary");
  auto pfnTerm = Entree<OXPFN_ExternalTermLibrary>(hModule, "ExternalTermLibrary");
  auto pfnExecution = Entree<OXPFN_Execution>(hModule, "Execution");
  DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, GetModuleHandleW(L"ox220vm.dll"), 0, 0, nullptr};
  for (int cycle = 0; cycle < 2; ++cycle) {
    ASSERT_TRUE(pfnInit(hModule));
    ASSERT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
    if (cycle == 0) {
      pfnTerm();  // the shutdown takes the link down with its user
      continue;
    }
    // The one user of the new link leaves: the link is gone, so the shutdown has no one to tell.
    EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kUserLeaves), nullptr), 1);
    ox::host::ClearRecordedCalls();
    pfnTerm();
    EXPECT_TRUE(Commandes(3052).empty());
  }
  FreeLibrary(hModule);
}

TEST(Bibliotheque, UnloadingWithTheLinkOpenTellsTheVirtualMachine) {
  HMODULE hModule = LoadLibraryW(kBibliotheque);
  ASSERT_NE(hModule, nullptr);
  auto pfnExecution = Entree<OXPFN_Execution>(hModule, "Execution");
  DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, GetModuleHandleW(L"ox220vm.dll"), 0, 0, nullptr};
  ASSERT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
  ox::host::ClearRecordedCalls();
  FreeLibrary(hModule);
  EXPECT_EQ(Commandes(3052), std::vector<int32_t>{0});
}

TEST(Bibliotheque, ALinkThatCannotBindIsNotKept) {
  HMODULE hModule = LoadLibraryW(kBibliotheque);
  ASSERT_NE(hModule, nullptr);
  auto pfnExecution = Entree<OXPFN_Execution>(hModule, "Execution");
  // A module without "Execution": the binding fails, and a retry binds afresh instead of reporting success.
  DemandeCreationLienVM sansEntree = {kVersionDemandeAvecServiceModules, GetModuleHandleW(L"kernel32.dll"), 0, 0,
                                      nullptr};
  EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &sansEntree), 0);
  EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &sansEntree), 0);
  ox::host::ClearRecordedCalls();
  DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, GetModuleHandleW(L"ox220vm.dll"), 0, 0, nullptr};
  EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
  EXPECT_FALSE(ox::host::RequestedServices().empty());
  EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kUserLeaves), nullptr), 1);
  EXPECT_EQ(pfnExecution(static_cast<int32_t>(ox::LinkCommand::kUserLeaves), nullptr), 1);
  EXPECT_EQ(pfnExecution(9999, nullptr), 0);
  FreeLibrary(hModule);
}

TEST(Bibliotheque, MessageTextsAreUnpackedAndCutAndTheHostsCallbackWins) {
  Library bibliotheque;
  ASSERT_TRUE(bibliotheque.Load(kBibliotheque)) << bibliotheque.Failure();
  constexpr uint32_t kTexteFenetre = 596;
  const std::wstring complet = L"The window \"%1\" was not found.";
  int32_t nReponse = 0;
  EXPECT_EQ(bibliotheque.MessageText(kTexteFenetre, 1024, &nReponse), complet);
  EXPECT_EQ(nReponse, static_cast<int32_t>(complet.size()));
  EXPECT_EQ(bibliotheque.MessageText(kTexteFenetre, 8, &nReponse), complet.substr(0, 7));
  EXPECT_EQ(nReponse, 7);

  auto pfnCommande = reinterpret_cast<OXPFN_CommandeComposante>(bibliotheque.Entry("CommandeComposante"));
  EXPECT_EQ(pfnCommande(4, 225), 0);
  EXPECT_EQ(pfnCommande(4, 1), -1);
  EXPECT_EQ(pfnCommande(4, 257), -1);  // the marker record is never found

  bibliotheque.UseHostTexts({{kTexteFenetre, L"Fen\u00eatre introuvable"}});
  EXPECT_EQ(bibliotheque.MessageText(kTexteFenetre, 1024, &nReponse), L"Fen\u00eatre introuvable");
  // A text that the callback does not have still comes from the library's table.
  EXPECT_EQ(bibliotheque.MessageText(20014), L"The data was saved by a version of %1 too old to be read.");
  bibliotheque.StopHostTexts();
  EXPECT_EQ(bibliotheque.MessageText(kTexteFenetre), complet);
}

TEST(Bibliotheque, DescribesItselfAndRefusesUnknownObjects) {
  Library bibliotheque;
  ASSERT_TRUE(bibliotheque.Load(kBibliotheque)) << bibliotheque.Failure();
  auto pfnInfo = reinterpret_cast<OXPFN_InfoComposante>(bibliotheque.Entry("InfoComposante"));
  EXPECT_EQ(pfnInfo(0, 0), 14);
  EXPECT_EQ(pfnInfo(36, 0), 347);
  EXPECT_EQ(pfnInfo(41, 0), 47631);
  EXPECT_EQ(pfnInfo(46, 0), 0);
  EXPECT_NE(pfnInfo(45, 0), 0);
  EXPECT_NE(pfnInfo(4, 2), 0);
  EXPECT_EQ(pfnInfo(4, 3), 0);  // outside the three texts
  // The counts and values, and every table through its first record.
  const struct {
    int32_t nChamp;
    OXMOT nAttendu;
  } valeurs[] = {{1, 1},    {2, 3911}, {3, 1},  {14, 123}, {24, 951}, {26, 24}, {30, 4}, {32, 13},
                 {34, 735}, {38, 123}, {44, 2}, {5, 0},    {22, 0},   {27, 0},  {43, 0}, {47, 0}};
  for (const auto& v : valeurs) EXPECT_EQ(pfnInfo(v.nChamp, 0), v.nAttendu) << "field " << v.nChamp;
  const auto pTable = [&](int32_t nChamp) { return reinterpret_cast<const void*>(pfnInfo(nChamp, 0)); };
  for (int32_t nChamp : {13, 23, 25, 29, 31, 33, 35, 37, 40}) EXPECT_NE(pTable(nChamp), nullptr) << nChamp;
  const auto nPremierMot = [&](int32_t nChamp) { return *static_cast<const uint32_t*>(pTable(nChamp)); };
  EXPECT_EQ(nPremierMot(33), 1u) << "the first language function";
  EXPECT_EQ(nPremierMot(23), 736u) << "the first constant";
  EXPECT_EQ(nPremierMot(25), 1687u) << "the first record of the third table";
  EXPECT_EQ(nPremierMot(35), 1711u) << "the first property";
  const auto* ppDescripteurs = static_cast<const char* const*>(pTable(31));
  EXPECT_EQ(std::string(ppDescripteurs[0]).substr(0, 2), "+:");
  const auto* ppTypesDeclares = static_cast<const uint32_t* const*>(pTable(29));
  EXPECT_EQ(*ppTypesDeclares[0], 0x80Au);
  EXPECT_EQ(*ppTypesDeclares[3], 0x81Cu);
  const auto* ppTypes = static_cast<const uint32_t* const*>(pTable(37));
  EXPECT_NE(ppTypes[0], nullptr);
  EXPECT_NE(ppTypes[122], nullptr);
  auto pfnProxy = reinterpret_cast<OXPFN_pQueryProxy>(bibliotheque.Entry("pQueryProxy"));
  EXPECT_EQ(pfnProxy(17), nullptr);
  // The objects 21 to 24 come from the host's model module, asked for by its key: a new model (21, 23) or a
  // renderer (22, 24), each released by whoever took it.
  const auto nDemandesModele = [] {
    const std::vector<std::wstring> modules = ox::host::RequestedModules();
    return std::count(modules.begin(), modules.end(), L"MainModel");
  };
  const auto nAvant = nDemandesModele();
  for (int32_t nObjet = 21; nObjet <= 24; ++nObjet) {
    void* pObjet = pfnProxy(nObjet);
    ASSERT_NE(pObjet, nullptr) << nObjet;
    if (nObjet % 2 != 0) {
      static_cast<IModele*>(pObjet)->nLibere();
    } else {
      static_cast<IRenduModele*>(pObjet)->Libere();
    }
  }
  EXPECT_EQ(nDemandesModele(), nAvant + 4);
  // Object 20: a new ghost of a dragged item, through its ghost interface; with no picture it is an outline.
  auto* pclFantome = static_cast<IFenetreFantome*>(pfnProxy(20));
  ASSERT_NE(pclFantome, nullptr);
  pclFantome->SetOpacite(100);
  EXPECT_EQ(pclFantome->nGetMode(), ox::kGhostOutline);
  pclFantome->SetOptions(ox::kGhostLayeredTranslucent);
  EXPECT_EQ(pclFantome->nGetMode(), ox::kGhostLayeredTranslucentMode);
  EXPECT_EQ(pclFantome->AjouteReference(), 2);
  EXPECT_EQ(pclFantome->nLibereReference(), 1);
  EXPECT_EQ(pclFantome->nLibereReference(), 0);
  void* ppProxies[2] = {&ppProxies, &ppProxies};
  uint16_t anMots[2] = {7, 7};
  reinterpret_cast<OXPFN_DeclareProxy>(bibliotheque.Entry("DeclareProxy"))(&ppProxies[0], &anMots[0], &ppProxies[1],
                                                                           &anMots[1]);
  EXPECT_EQ(ppProxies[0], nullptr);
  EXPECT_EQ(ppProxies[1], nullptr);
  EXPECT_EQ(anMots[0] + anMots[1], 0);

  auto pfnFabrique = reinterpret_cast<OXPFN_pclCreateFactory>(bibliotheque.Entry(ox::kCreateFactoryExportName));
  IClassFactory* pFabrique = pfnFabrique();
  void* pInterface = &pInterface;
  EXPECT_EQ(pFabrique->QueryInterface(IID_IDispatch, &pInterface), E_NOINTERFACE);
  EXPECT_EQ(pInterface, nullptr);
  EXPECT_EQ(pFabrique->QueryInterface(IID_IClassFactory, &pInterface), S_OK);
  EXPECT_EQ(pFabrique->CreateInstance(nullptr, IID_IUnknown, &pInterface), E_NOINTERFACE);
  EXPECT_EQ(pFabrique->Release(), 1u);
  EXPECT_EQ(pFabrique->Release(), 0u);
}

// The notice that the library's mouse hook posts to the window that the mouse left, with the window it went on to.
constexpr UINT kMessageSourisPartie = ox::kMessageMouseLeft;

TEST(Bibliotheque, TheStartingThreadsWindowsAreToldWhenTheMouseLeavesThem) {
  Library bibliotheque;
  ASSERT_TRUE(bibliotheque.Load(kBibliotheque)) << bibliotheque.Failure();
  WNDCLASSW classe = {};
  classe.lpfnWndProc = DefWindowProcW;
  classe.hInstance = GetModuleHandleW(nullptr);
  classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  classe.lpszClassName = L"OxTestMouseNotices";
  RegisterClassW(&classe);
  const auto Cree = [&](int x) {
    return CreateWindowExW(WS_EX_TOPMOST, classe.lpszClassName, L"", WS_POPUP | WS_VISIBLE, x, 100, 100, 100, nullptr,
                           nullptr, classe.hInstance, nullptr);
  };
  HWND hGauche = Cree(100);
  HWND hDroite = Cree(200);
  ASSERT_NE(hGauche, nullptr);
  ASSERT_NE(hDroite, nullptr);
  ox::test::MessageRecorder notices;
  notices.Watch(hGauche, "left");
  notices.Watch(hDroite, "right");
  notices.Only({kMessageSourisPartie});
  ox::test::Mouse souris;
  souris.MoveTo({150, 150});
  ox::test::PumpPending();
  souris.MoveTo({250, 150});
  const ox::test::ExpectedMessage leftForTheRight{kMessageSourisPartie, ox::test::kPosted | ox::test::kLParam, 0,
                                                  reinterpret_cast<LPARAM>(hDroite), hGauche};
  ox::test::PumpUntil([&] { return bool(notices.Matches({leftForTheRight}, ox::test::SequenceMatch::kContains)); });
  EXPECT_TRUE(notices.Matches({leftForTheRight}, ox::test::SequenceMatch::kContains));
  DestroyWindow(hGauche);
  DestroyWindow(hDroite);
  UnregisterClassW(classe.lpszClassName, classe.hInstance);
}

}  // namespace
