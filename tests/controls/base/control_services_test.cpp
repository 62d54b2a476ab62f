// Services of the common control layer through a control's execution context: warnings in checking mode, the
// string mode of values, file choices; and the layer's own: companions, clickable zones, named texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wchar.h>

#include <ox220obj/image_module.h>
#include <ox220obj/vm_object.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/clickable_zones.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_images.h"
#include "controls/base/control_warnings.h"
#include "controls/base/controller.h"
#include "controls/base/procedure_zone.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/style_element.h"
#include "draw/fonts/dpi_source.h"
#include "recording_procedure.h"
#include "test_control.h"
#include "windows/window/window.h"

using ox::test::ControleTest;

namespace {

// The runtime interface of a window, as a control's execution context: it records what the control asks.
class Contexte : public ox::testing::FakeRuntime {
 public:
  // The answers that the tests steer are plain public fields, all read at call time, so a test can
  // switch warnings or checking off halfway through and watch the next call behave differently.
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return avertissements; }
  OXBOOL OXSTDCALL bVerificationValeurs() override { return verification; }
  // With mode 3 a text set through the control gets value code 110, with mode 2 it gets code 19;
  // the string mode test below goes through both.
  int32_t OXSTDCALL nGetModeChaine() override { return modeChaine; }
  OXMOT OXSTDCALL nGetValeurImages() override { return valeurImages; }
  void OXSTDCALL SignaleErreurObjet(CXError* erreur, void*) override { Note(erreur, L"objet"); }
  void OXSTDCALL SignaleErreurDirecte(CXError* erreur) override { Note(erreur, L"direct"); }
  // An integer value, code 8, is kept as its decimal text and every other value as whatever
  // nTexteValeur makes of it. Tests can therefore compare all parameters as strings: the integer 5
  // is found as L"5".
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* valeur, CXError*) override {
    if (valeur->nCode() == 8) {
      parametres.push_back(std::to_wstring(nValeurEntier(*valeur)));
      return 1;
    }
    CChaine texte;
    nTexteValeur(texte, valeur);
    parametres.push_back(texte.pszOuVide());
    return 1;
  }
  // Keeps the caller's own value, not a copy, since nAppelleFonction writes the answer there. It
  // has to come before a call with a non-empty reponse, because resultat starts as null and is
  // dereferenced without a check.
  void OXSTDCALL PrepareResultat(CValeur* resultat) override { this->resultat = resultat; }
  // Records family, number and announced parameter count, in that order, so a test reads a call as
  // {8, 186, 6}. An empty reponse leaves the result value as it was, which is how a test plays a
  // dialog closed without a choice.
  int32_t OXSTDCALL nAppelleFonction(int32_t famille, int32_t numero, int32_t, int32_t nombre, CXError*) override {
    appel = {famille, numero, nombre};
    if (!reponse.empty()) resultat->SetChaine(reponse.c_str());
    return 0;
  }

  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t, uint32_t, OXMOT evenement, OXMOT, OXMOT, OXMOT, OXMOT) override {
    evenements.push_back(static_cast<int32_t>(evenement));
    return 0;
  }
  // The arguments are copied, so they can be compared after the caller's array has gone. A count
  // of zero or less keeps what an earlier call left.
  void OXSTDCALL PrendArguments(int32_t nombre, const OXMOT* arguments) override {
    if (nombre > 0) argumentsPris.assign(arguments, arguments + nombre);
  }
  // The values are static because the caller receives a pointer to them and reads it after this
  // returns. Attribute 18 has four bytes and 19 has two, to tell a full integer from a short one;
  // any other attribute gives null and leaves *octets unwritten.
  const void* OXSTDCALL pGetAttributCode(uint32_t, uint32_t, int32_t attribut, uint32_t* octets) override {
    static const int32_t kAction = 7;
    static const int16_t kCourt = 3;
    if (attribut == 18) {
      *octets = sizeof kAction;
      return &kAction;
    }
    if (attribut == 19) {
      *octets = sizeof kCourt;
      return &kCourt;
    }
    return nullptr;
  }
  // The machine's object of a control: it counts the references taken on it.
  struct ObjetVM : IObjetVM {
    // The count starts at 0 and reaching 0 again deletes nothing, as the object is a plain member
    // of the context. A count of 0 after a call therefore means that as many references were given
    // back as were taken.
    int32_t OXSTDCALL nAjouteReference() override { return ++references; }
    int32_t OXSTDCALL nLibereReference() override { return --references; }
    int32_t references = 0;
  };
  // The reference is taken here on the caller's behalf, so the caller owes one nLibereReference
  // for each object it gets. The name is noted as well, with null kept as an empty text.
  void* OXSTDCALL pclGetObjetVM(const wchar_t* pszNomComplet) override {
    nomsObjets.push_back(pszNomComplet ? pszNomComplet : L"");
    objetVM.nAjouteReference();
    return &objetVM;
  }
  ObjetVM objetVM;
  std::vector<std::wstring> nomsObjets;
  std::vector<int32_t> evenements;
  std::vector<OXMOT> argumentsPris;

  // Copies number and message out of the error, so a report stays readable whatever becomes of the
  // error object. The prefix tells which of the two reporting calls was used: L"objet" or
  // L"direct".
  void Note(CXError* erreur, const wchar_t* voie) {
    rapports.push_back(
        {erreur->nIdentifiant, std::wstring(voie) + L" " + (erreur->pszMessage ? erreur->pszMessage : L"")});
  }

  OXBOOL avertissements = 1;
  OXBOOL verification = 1;
  int32_t modeChaine = 3;
  struct Rapport {
    uint32_t numero;
    std::wstring texte;
  };
  std::vector<Rapport> rapports;
  std::vector<std::wstring> parametres;
  std::vector<int32_t> appel;
  std::wstring reponse;
  OXMOT valeurImages = 0;
  // Borrowed from the caller of PrepareResultat; it is meaningful just for the function call that
  // follows.
  CValeur* resultat = nullptr;
};

// A control in a window whose execution context is the test's.
class ControleContexte : public ControleTest {
 public:
  // Leaving contexte null plays a control without any runtime, a case that several tests switch to
  // halfway through.
  void* pclGetContexteExecution() override { return contexte; }
  CControleur* pclCreeControleur(int32_t) override { return new CControleur(this); }
  // Notes the action's number instead of running anything, so a test can tell which zones fired
  // and in which order.
  void ExecuteActionZone(const CZoneCliquable& zone) override { actions.push_back(zone.nAction); }
  Contexte* contexte = nullptr;
  std::vector<int32_t> actions;
};

class ControlServices : public testing::Test {
 protected:
  // The parent link gives the control its full name, FEN_Saisie.SAI_Age, which the warning and
  // procedure zone tests expect. The window has no native window here; tests that need one attach
  // it themselves.
  void SetUp() override {
    ox::test::Allocateur();
    window->SetNom(L"FEN_Saisie");
    champ->SetNom(L"SAI_Age");
    champ->Hierarchie().pclFenetreMere = window;
    champ->contexte = &contexte;
  }
  // The control goes before the window it points to. The context is a member of the fixture and is
  // destroyed after TearDown, so it is still there while the control is being released.
  void TearDown() override {
    champ->nLibereReference();
    window->nLibereReference();
  }
  Contexte contexte;
  // Both objects are counted and are let go through nLibereReference, hence the heap. A test that
  // takes a further reference must give it back itself, or the release in TearDown is not the last
  // one.
  ControleTest* window = new ControleTest;
  ControleContexte* champ = new ControleContexte;
};

TEST_F(ControlServices, AWarningNamesTheControlAndGoesWithItsObjectWhenTheWindowHasNoNativeWindow) {
  ErreurAvertissement(champ, true, ox::kWarningImageMissing, L"logo.png");
  ASSERT_EQ(contexte.rapports.size(), 1u);
  EXPECT_EQ(contexte.rapports[0].numero, ox::kWarningImageMissing);
  // rfind with position 0 can match at the very start only, so this checks a prefix. The leading
  // word comes from Note and proves that the report went through SignaleErreurObjet.
  EXPECT_EQ(contexte.rapports[0].texte.rfind(L"objet <FEN_Saisie.SAI_Age> : ", 0), 0u) << contexte.rapports[0].texte;
  EXPECT_NE(contexte.rapports[0].texte.find(L"logo.png"), std::wstring::npos);

  // Three silent cases in a row: warnings switched off, a control without context, and no control
  // at all. The count stays at the one report made above, and the null control must not be
  // dereferenced.
  contexte.avertissements = 0;
  ErreurAvertissement(champ, false, ox::kWarningImageMissing, L"logo.png");
  champ->contexte = nullptr;
  ErreurAvertissement(champ, false, ox::kWarningImageMissing, L"logo.png");
  ErreurAvertissement(nullptr, false, ox::kWarningImageMissing, L"logo.png");
  EXPECT_EQ(contexte.rapports.size(), 1u);
}

TEST_F(ControlServices, IntegerPropertiesTakeIntegersAndWarnOfWhatDoesNotConvert) {
  EXPECT_EQ(nValeurEnEntier(champ, false, CValeur(42), -1), 42);
  EXPECT_TRUE(contexte.rapports.empty());
  // Without the VM's conversions a text does not convert: the default, and warning 10629 in checking mode.
  EXPECT_EQ(nValeurEnEntier(champ, false, CValeur(L"abc"), -1), -1);
  ASSERT_EQ(contexte.rapports.size(), 1u);
  EXPECT_EQ(contexte.rapports[0].numero, ox::kWarningValueNotConverted);
  // Checking mode decides on the report alone: the text still does not convert and the caller
  // still gets its default, here 7, but no second report is added.
  contexte.verification = 0;
  EXPECT_EQ(nValeurEnEntier(champ, false, CValeur(L"abc"), 7), 7);
  EXPECT_EQ(contexte.rapports.size(), 1u);
}

TEST_F(ControlServices, TheStringModeOfTheContextChoosesTheTextType) {
  CValeur valeur;
  champ->SetTexteAnsiDansValeur(valeur, L"été");
  EXPECT_EQ(valeur.nCode(), 110);
  EXPECT_FALSE(CChamp::bFenetreActive(champ));
  contexte.modeChaine = 2;
  EXPECT_TRUE(CChamp::bFenetreActive(champ));
  champ->SetTexteAnsiDansValeur(valeur, L"été");
  EXPECT_EQ(valeur.nCode(), 19);
  CChaine texte;
  // Reading back goes through the control as well, and the accented text must survive the round
  // trip in the type that mode 2 chose.
  LitTexteValeur(champ, valeur, texte);
  EXPECT_STREQ(texte.pszOuVide(), L"été");
}

TEST_F(ControlServices, AFileChoiceProposesASafeNameAndAsksTheVm) {
  gpclContexteApplication = new CContexteApplication();
  gpclContexteApplication->SetRepertoireFichiersUtilisateur(L"C:\\Modifs");
  contexte.reponse = L"C:\\Modifs\\choisi.txt";
  CChaine chemin;
  // The proposed name is built from three parts: the user's folder, the name with its forbidden
  // characters replaced, and the extension. So "a:b?c" with "txt" becomes C:\Modifs\a_b_c.txt. The
  // answer put in chemin is the one the context gives, not the proposal.
  EXPECT_TRUE(champ->bSelectionneFichier(L"Choose", L"txt", chemin, L"a:b?c", &contexte, 0, nullptr));
  EXPECT_STREQ(chemin.pszOuVide(), L"C:\\Modifs\\choisi.txt");
  ASSERT_EQ(contexte.parametres.size(), 5u);
  EXPECT_EQ(contexte.parametres[0], L"C:\\Modifs\\a_b_c.txt");
  EXPECT_EQ(contexte.parametres[4], L"1");
  // The last number is the count announced to the function, 6, and not the size of parametres,
  // which holds the 5 values that went through bEmpileParametre.
  EXPECT_EQ(contexte.appel, (std::vector<int32_t>{8, 186, 6}));

  // With a password entry: no default folder, the password window, function 488 with 8 parameters.
  contexte.parametres.clear();
  CValeur motDePasse;
  // The flag 0x4 asks for the password entry and 0x2 for the save dialog. The proposal is then the
  // bare x.txt without the user's folder, and the mode is 6, the same as for 0x2 alone below.
  EXPECT_TRUE(champ->bSelectionneFichier(L"Choose", L"txt", chemin, L"x", &contexte, 0x4 | 0x2, &motDePasse));
  EXPECT_EQ(contexte.parametres[0], L"x.txt");
  EXPECT_EQ(contexte.parametres[4], L"6");
  EXPECT_EQ(contexte.parametres[5], L"FI_Ombrix_fSelPasswd");
  EXPECT_EQ(contexte.appel, (std::vector<int32_t>{8, 488, 8}));
  // Kept to compare with the call below, where the password pointer is null: the parameter list
  // must not shrink, since the function called expects a fixed number.
  const size_t withPassword = contexte.parametres.size();
  // Without a place for the password the VM still gets the same parameters.
  contexte.parametres.clear();
  EXPECT_TRUE(champ->bSelectionneFichier(L"Choose", L"txt", chemin, L"x", &contexte, 0x4, nullptr));
  EXPECT_EQ(contexte.parametres.size(), withPassword);

  // The dialog that confirms the replacing of a file, and the save dialog, which the first flag does not change.
  for (const auto& [drapeaux, mode] : {std::pair{0x1u, L"5"}, std::pair{0x2u, L"6"}, std::pair{0x3u, L"6"}}) {
    // The context appends to parametres across calls, so it has to be emptied before each one or
    // index 4 would still show the first call's mode. Flags 0 gave mode 1 above; here 1 gives 5,
    // while 2 and 3 both give 6.
    contexte.parametres.clear();
    EXPECT_TRUE(champ->bSelectionneFichier(L"Choose", L"txt", chemin, L"x", &contexte, drapeaux, nullptr));
    ASSERT_EQ(contexte.parametres.size(), 5u);
    EXPECT_EQ(contexte.parametres[4], mode) << drapeaux;
  }

  // An empty answer is no choice.
  contexte.reponse.clear();
  // With reponse empty the context does not touch the result value, and the function must report
  // that as no choice.
  EXPECT_FALSE(champ->bSelectionneFichier(L"Choose", L"txt", chemin, L"x", &contexte, 0, nullptr));
  delete gpclContexteApplication;
}

TEST_F(ControlServices, TheControllerIsMadeOnceAndDestroyedWithTheViews) {
  // CreeVue makes the controller through pclCreeControleur. A second CreeVue must keep the same
  // object, since a replacement would leave earlier holders of the pointer with a dead one.
  champ->CreeVue();
  CControleur* controleur = champ->pclGetControleur();
  ASSERT_NE(controleur, nullptr);
  EXPECT_EQ(controleur->pclGetChamp(), champ);
  champ->CreeVue();
  EXPECT_EQ(champ->pclGetControleur(), controleur);
  champ->DetruitVues();
  EXPECT_EQ(champ->pclGetControleur(), nullptr);
}

// A controller whose handler tears its control's views down, as a handler does when its code destroys the window.
class ControleurQuiSeDetruit : public CControleur {
 public:
  // WM_APP starts the range that Windows leaves to applications, so the number cannot collide with
  // a system message that the base controller may handle.
  static constexpr UINT kMessage = WM_APP + 7;
  // The two flags are references to fields of the control, because they are written in the
  // destructor and read once the controller is gone. The control therefore has to outlive its
  // controller.
  ControleurQuiSeDetruit(CChamp* pclChamp, bool& bDetruit, bool& bPendantHandler)
      : CControleur(pclChamp), m_bDetruit(bDetruit), m_bPendantHandler(bPendantHandler) {}
  // Copies m_bDansHandler at the moment of destruction: true would mean that OnMessage was still
  // running on this very object.
  ~ControleurQuiSeDetruit() override {
    m_bDetruit = true;
    m_bPendantHandler = m_bDansHandler;
  }
  // The map is built once, on first use, and chains to the base class's map, so messages without
  // an entry here still find the base handlers.
  const Carte& CarteMessages() const override {
    static const Carte carte(CControleur::CarteMessages(), {Entree(kMessage, &ControleurQuiSeDetruit::OnMessage)});
    return carte;
  }
  // DetruitVues makes the control let go of this controller while its own method is running. The
  // write that follows is valid only if the deletion is put off until the handler has returned.
  LRESULT OnMessage(WPARAM, LPARAM) {
    m_bDansHandler = true;
    m_pclChamp->DetruitVues();
    m_bDansHandler = false;  // the controller is still there to be written to
    return 42;
  }

 private:
  bool& m_bDetruit;
  bool& m_bPendantHandler;
  bool m_bDansHandler = false;
};

class ControleVuesDetruites : public ControleTest {
 public:
  CControleur* pclCreeControleur(int32_t) override { return new ControleurQuiSeDetruit(this, bDetruit, bPendant); }
  bool bDetruit = false;
  bool bPendant = false;
};

TEST_F(ControlServices, AControllerLetGoByItsOwnHandlerGoesWhenTheHandlerReturns) {
  auto* controle = new ControleVuesDetruites;
  controle->CreeVue();
  CControleur* controleur = controle->pclGetControleur();
  ASSERT_NE(controleur, nullptr);
  LRESULT resultat = 0;
  // The order checked is: the handler runs and drops the views, it returns 42, and the controller
  // is deleted before TraiteMessage comes back. Hence the result is 42, the control has no
  // controller left, bDetruit is true and bPendant false.
  EXPECT_EQ(controleur->TraiteMessage(ControleurQuiSeDetruit::kMessage, 0, 0, resultat), ox::Handled::Yes);
  EXPECT_EQ(resultat, 42);
  EXPECT_EQ(controle->pclGetControleur(), nullptr);
  EXPECT_TRUE(controle->bDetruit);
  EXPECT_FALSE(controle->bPendant) << "the controller was deleted under its own handler";
  // Outside any handler the controller goes at once.
  controle->CreeVue();
  // The flag is still true from the first controller and must be reset, or the check after
  // DetruitVues would pass without a second deletion.
  controle->bDetruit = false;
  controle->DetruitVues();
  EXPECT_TRUE(controle->bDetruit);
  controle->nLibereReference();
}

TEST_F(ControlServices, AZoneRunsItsActionWhenPressedAndReleasedOnIt) {
  EXPECT_EQ(champ->TraiteZones(WM_LBUTTONDOWN, POINT{5, 5}), ox::Handled::No);  // no zones: not handled
  const intptr_t valeurs[] = {7};
  // Its address serves as a mark of who added the zone; the value is never used. SupprimeZones
  // finds the zones by that address further down.
  int proprietaire = 0;
  champ->Zones().AjouteZone(CRectangle(0, 0, 10, 10), &proprietaire, L"lien", 3, valeurs, 1);
  // The rectangle is given as x, y, width and height, so this zone spans x from 20 to 30. The
  // point (25, 5) falls in it, and (15, 5) lies in the gap between the two zones.
  champ->Zones().AjouteZone(CRectangle(20, 0, 10, 10), nullptr, L"autre", 4, nullptr, 0);
  EXPECT_EQ(champ->Zones().pclChercheZone(L"autre")->nAction, 4);
  EXPECT_EQ(champ->Zones().pclZoneEnPoint(25, 5)->nAction, 4);
  EXPECT_EQ(champ->Zones().pclZoneEnPoint(15, 5), nullptr);

  EXPECT_EQ(champ->TraiteZones(WM_MOUSEMOVE, POINT{5, 5}), ox::Handled::Yes);
  EXPECT_TRUE(champ->Zones().pclChercheZone(L"lien")->bSurvolee);
  // The press captures the zone under the mouse. A release over another zone is still handled,
  // since it ends that capture, but it runs neither zone's action.
  EXPECT_EQ(champ->TraiteZones(WM_LBUTTONDOWN, POINT{5, 5}), ox::Handled::Yes);
  EXPECT_EQ(champ->TraiteZones(WM_LBUTTONUP, POINT{25, 5}), ox::Handled::Yes);  // released on another zone
  EXPECT_TRUE(champ->actions.empty());
  champ->TraiteZones(WM_LBUTTONDOWN, POINT{5, 5});
  // The release need not be at the point of the press: (6, 6) is still inside the captured zone,
  // so action 3 runs, once.
  champ->TraiteZones(WM_LBUTTONUP, POINT{6, 6});
  EXPECT_EQ(champ->actions, (std::vector<int32_t>{3}));
  EXPECT_EQ(champ->TraiteZones(WM_LBUTTONUP, POINT{6, 6}), ox::Handled::No);  // nothing captured any more

  // Removes the zones added with that owner's address. The other zone was added with a null owner
  // and stays.
  champ->Zones().SupprimeZones(&proprietaire);
  EXPECT_EQ(champ->Zones().pclChercheZone(L"lien"), nullptr);
  EXPECT_NE(champ->Zones().pclChercheZone(L"autre"), nullptr);
}

// A zone whose action lets its control go (its window closed): the control goes once the release was handled.
class ControleQuiPart : public ControleContexte {
 public:
  explicit ControleQuiPart(bool& parti) : parti_(parti) {}
  ~ControleQuiPart() override { parti_ = true; }
  // Gives up the single reference that the test holds, in the middle of TraiteZones. The caller
  // must keep the control alive until it has finished with it, as the destructor would otherwise
  // run under its feet.
  void ExecuteActionZone(const CZoneCliquable&) override {
    MarqueAbandonne();
    nLibereReference();
  }

 private:
  bool& parti_;
};

TEST_F(ControlServices, AZoneActionThatLetsItsControlGoEndsQuietly) {
  // Lives in the test and not in the control, so that it can still be read after the control is
  // gone. Nothing after the release may touch controle.
  bool parti = false;
  auto* controle = new ControleQuiPart(parti);
  controle->Hierarchie().pclFenetreMere = window;
  controle->Zones().AjouteZone(CRectangle(0, 0, 10, 10), nullptr, L"fermer", 1, nullptr, 0);
  controle->TraiteZones(WM_MOUSEMOVE, POINT{5, 5});
  controle->TraiteZones(WM_LBUTTONDOWN, POINT{5, 5});
  EXPECT_EQ(controle->TraiteZones(WM_LBUTTONUP, POINT{5, 5}), ox::Handled::Yes);
  EXPECT_TRUE(parti) << "the last reference went with the action";
}

TEST_F(ControlServices, AProcedureZoneHandsItsControlToEachCallAsTheMachinesObject) {
  int liberees = 0;
  auto* procedure = new ox::test::Procedure(liberees);
  const int32_t enregistrement[5] = {1, 0, 2, 3, 4};
  auto* zone = new CZoneProcedure(enregistrement, 5, procedure, champ, L"lien");
  // Each pclGetInterface in this test is paired with one nLibereReference on the control, which
  // leaves the fixture's own reference for TearDown. The pointer is kept to check that the calls
  // do not replace the interface object.
  void* objetInterface = champ->pclGetInterface();
  champ->nLibereReference();
  EXPECT_EQ(zone->nExecute(), 7);
  EXPECT_EQ(zone->nExecute(), 7);
  EXPECT_EQ(procedure->arguments, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(procedure->valeurs, 2);
  // The context is asked for the object again at every execution, by the control's full name, and
  // the reference is given back each time: two names noted and a count of 0.
  EXPECT_EQ(contexte.nomsObjets, (std::vector<std::wstring>{L"FEN_Saisie.SAI_Age", L"FEN_Saisie.SAI_Age"}));
  EXPECT_EQ(contexte.objetVM.references, 0) << "every reference taken for a call was given back";
  // The control and its interface object are still there and answer.
  EXPECT_EQ(champ->pclGetInterface(), objetInterface);
  champ->nLibereReference();
  EXPECT_STREQ(champ->pszGetNom(), L"SAI_Age");
  // Releasing the zone also releases the procedure it was given, which raises liberees from 0 to
  // 1. The test does not release the procedure itself.
  zone->Release();
  EXPECT_EQ(liberees, 1);
}

TEST_F(ControlServices, NamedTextsAndSmallAnswers) {
  // A name that was never set answers null, not an empty text, and setting a name twice keeps the
  // later text.
  EXPECT_EQ(champ->pszGetValeurNommee(L"cle"), nullptr);
  champ->SetValeurNommee(L"cle", L"un");
  champ->SetValeurNommee(L"cle", L"deux");
  EXPECT_STREQ(champ->pszGetValeurNommee(L"cle"), L"deux");
  champ->Geometrie().nLargeurClient = 30;
  champ->Geometrie().nHauteurClient = 20;
  CRectangle rc;
  champ->GetRectangleClientLocal(rc);
  EXPECT_EQ(rc.nLargeur, 30);
  EXPECT_EQ(rc.nHauteur, 20);
  EXPECT_FALSE(champ->bFenetreMereAFenetre());  // the window has no native window
  // Flag 0x1 together with 0x2 gives the estimate itself; with 0x2 alone the answer is 296 higher.
  EXPECT_EQ(champ->nGetTailleMemoire(0x1 | 0x2), champ->nGetTailleEstimee(0));
  EXPECT_EQ(champ->nGetTailleMemoire(0x2), champ->nGetTailleEstimee(0) + 296);
  EXPECT_EQ(champ->nGetValeurSelonContexte(1, 2), 1);
}

// The pictures a control loads from files are read with the loader that its window's runtime hands out.
TEST_F(ControlServices, TheImageLoaderIsTheWindowRuntimes) {
  // Any recognisable number will do: it is compared as a pointer and must not be dereferenced,
  // since nothing lies at that address.
  contexte.valeurImages = 0x1234;
  EXPECT_EQ(champ->pclGetChargeurImage(), reinterpret_cast<void*>(OXMOT(0x1234)));
  EXPECT_EQ(champ->pclGetMesure()->pclGetChargeurImage(), reinterpret_cast<void*>(OXMOT(0x1234)))
      << "what the control's marked-up texts load their pictures with";
  champ->contexte = nullptr;
  EXPECT_EQ(champ->pclGetChargeurImage(), nullptr) << "no runtime at all";
}

TEST_F(ControlServices, HelpIsAvailableFromTheControlsOwnContextOrMessageOrFromItsOwner) {
  EXPECT_FALSE(champ->bAideDisponible());
  champ->SetContexteAide(12);
  EXPECT_TRUE(champ->bAideDisponible());
  // 0 stands for no help context and null for no message, so each source is cleared before the
  // next one is tried alone.
  champ->SetContexteAide(0);
  champ->SetMessageAide(L"Your age in years", nullptr);
  EXPECT_TRUE(champ->bAideDisponible());
  champ->SetMessageAide(nullptr, nullptr);
  champ->Hierarchie().pclProprietaire = window;
  EXPECT_FALSE(champ->bAideDisponible());
  window->SetContexteAide(3);
  EXPECT_TRUE(champ->bAideDisponible()) << "a control owned by another asks its owner";
  champ->Hierarchie().pclProprietaire = nullptr;
}

}  // namespace

namespace {

// An image module that knows one picture.
class ModuleImages : public IModuleImage {
 public:
  class Image : public IImageChargee {
   public:
    // Counts without deleting, because the picture is a member of the module. A count of 0 shows
    // that the loads and releases balance.
    int32_t OXSTDCALL nLibere() override { return --references; }
    void OXSTDCALL AppliqueDrapeaux(uint32_t) override {}
    void OXSTDCALL SetRectangle(const RectPeintre*) override {}
    // The size is in the picture's own pixels and grows with its scale: 16 by 8 at scale 1.0, 32
    // by 16 at 2.0.
    void OXSTDCALL GetTaille(int32_t* largeur, int32_t* hauteur) override {
      *largeur = static_cast<int32_t>(16 * echelle);
      *hauteur = static_cast<int32_t>(8 * echelle);
    }
    double OXSTDCALL rGetEchelle() override { return echelle; }
    int references = 0;
    double echelle = 1.0;
  } image;
  void OXSTDCALL Libere() override {}
  // Knows a single name, compared with its case. A successful load adds a reference that the
  // caller owes back, and any other name gives null without touching the count.
  IImageChargee* OXSTDCALL pclChargeImage(const wchar_t* nom, int32_t) override {
    if (wcscmp(nom, L"logo.png") != 0) return nullptr;
    ++image.references;
    return &image;
  }
  IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t* nom, uint32_t, int32_t) override {
    return pclChargeImage(nom, 0);
  }
  const wchar_t* OXSTDCALL pszChargeOctets(const void*, uint32_t) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeBloc(const void*, uint32_t, int32_t) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t*) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeSource(void*, const wchar_t*) override { return nullptr; }
  IImageChargee* OXSTDCALL pclChargeImageSource(void*, const wchar_t*, uint32_t, CXError*) override { return nullptr; }
  int32_t OXSTDCALL nRefusePartage() override { return 0; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP) override { return nullptr; }
  void OXSTDCALL SetPalette(int32_t, HPALETTE) override {}
  int32_t OXSTDCALL nSauveBitmap(HBITMAP, const wchar_t*, int32_t, OXMOT, CXError*) override { return 0; }
  int32_t OXSTDCALL nEncodeBitmap(HBITMAP, int32_t, OXMOT, ITampon*, CXError*) override { return 0; }
  const wchar_t* OXSTDCALL pszGetFiltre(int32_t) override { return nullptr; }
};

TEST_F(ControlServices, AMissingPictureWarnsExceptForAnEmptyNameOrAnSvgFile) {
  gpclContexteApplication = new CContexteApplication();
  ModuleImages module;
  gpclContexteApplication->pclRemplaceModuleImage(&module);
  IImageChargee* image = nullptr;
  SIZE size{};
  // image is read as well as written: the call puts the new picture in it and, as the next load
  // shows, releases the one it held before.
  champ->ChargeImageChamp(L"logo.png", image, &size, 0, -1);
  EXPECT_EQ(image, &module.image);
  EXPECT_EQ(size.cx, 16);
  EXPECT_TRUE(contexte.rapports.empty());
  EXPECT_TRUE(champ->bImageExiste(L"logo.png"));
  EXPECT_FALSE(champ->bImageExiste(L"absent.png"));

  champ->ChargeImageChamp(L"absent.png", image, &size, 0, -1);
  EXPECT_EQ(image, nullptr);  // the previous picture is released
  EXPECT_EQ(module.image.references, 0);
  // Looking for a file that is not there leaves two reports, and the order matters: the slow
  // warning first, then the missing one.
  ASSERT_EQ(contexte.rapports.size(), 2u);
  EXPECT_EQ(contexte.rapports[0].numero, ox::kWarningImageSlow);
  EXPECT_EQ(contexte.rapports[1].numero, ox::kWarningImageMissing);
  contexte.rapports.clear();
  champ->ChargeImageChamp(L"", image, &size, 0, -1);
  // The odd case of the extension is deliberate input: it must be recognised whatever its case.
  // The loop below refuses the missing warning alone, so other reports are allowed.
  champ->ChargeImageChamp(L"carte.Svg", image, &size, 0, -1);
  for (const auto& rapport : contexte.rapports) EXPECT_NE(rapport.numero, ox::kWarningImageMissing);
  // Outside any control, through the application's module.
  IImageChargee* loaded = ChargeImageModule(L"logo.png", 0, size, 0x10);
  EXPECT_EQ(loaded, &module.image);
  EXPECT_EQ(size.cy, 8);
  // ChargeImageModule hands its caller a reference, which has to be given back here as no control
  // holds the picture.
  loaded->nLibere();
  // A failed load also clears the size, which still held 16 by 8 from the load before.
  EXPECT_EQ(ChargeImageModule(L"absent.png", 0, size, 0), nullptr);
  EXPECT_EQ(size.cx, 0);
  // The module is a local variable, so it is taken out of the application context before either of
  // them goes.
  gpclContexteApplication->pclRemplaceModuleImage(nullptr);
  delete gpclContexteApplication;
}

TEST(ImageScale, LengthsOfImagesMadeForAnotherDensity) {
  // Converting to 96 dpi divides by the scale: 32 at 2.0 gives 16. A scale of 0.0 means none is
  // known and returns the length unchanged instead of dividing by zero.
  EXPECT_EQ(CChamp::nEchelleImageVers96(2.0, 32), 16);
  EXPECT_EQ(CChamp::nEchelleImageVers96(0.0, 32), 32);
  EXPECT_EQ(CChamp::nEchelleImageVers96Variante(32, 1.0), 32);
  // The inverse multiplies, 16 at 2.0 giving 32. RectEchelleImage does the same to position and
  // size alike: x goes from 1 to 2 and the height from 20 to 40.
  EXPECT_EQ(CChamp::nInverseEchelleImage(2.0, 16), 32);
  CRectangle rc(1, 2, 10, 20);
  CChamp::RectEchelleImage(2.0, rc);
  EXPECT_EQ(rc.x, 2);
  EXPECT_EQ(rc.nHauteur, 40);
}

}  // namespace

namespace {

// A window whose notification filter can refuse.
class FenetreFiltre : public ControleTest {
 public:
  bool bAccepteNotification(CChamp*, int32_t nCode) override { return nCode != refusee; }
  // The one code that is refused; -1 matches none of the codes sent here, so the filter starts by
  // accepting them all.
  int32_t refusee = -1;
};

TEST(Notifications, GoToTheApplicationWhenTheWindowShowsAndItsFilterAccepts) {
  ox::test::Allocateur();
  gpclContexteApplication = new CContexteApplication();
  Contexte contexte;
  auto* window = new FenetreFiltre;
  auto* champ = new ControleContexte;
  champ->contexte = &contexte;
  champ->Hierarchie().pclFenetreMere = window;
  EXPECT_EQ(champ->nEnvoieNotification(152), 0);  // the window has no native window yet
  // A plain system window is enough to satisfy the native window condition; the test needs nothing
  // from its class.
  window->Attache(
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(champ->nEnvoieNotification(152), 1);
  window->refusee = 153;
  EXPECT_EQ(champ->nEnvoieNotification(153), 0);
  const OXMOT arguments[] = {4, 5};
  EXPECT_EQ(champ->nEnvoieNotificationArgs(154, 2, arguments), 1);
  // Neither the call made before the window was attached nor the refused 153 reached the context:
  // a return of 0 goes with no event at all.
  EXPECT_EQ(contexte.evenements, (std::vector<int32_t>{152, 154}));
  EXPECT_EQ(contexte.argumentsPris, (std::vector<OXMOT>{4, 5}));

  // The handle is read before Detache, which ends the link between object and window, and the
  // window is destroyed after it so that the object no longer receives its messages.
  const HWND hWnd = window->hGetHwnd();
  window->Detache();
  DestroyWindow(hWnd);
  champ->nLibereReference();
  window->nLibereReference();
  delete gpclContexteApplication;
}

}  // namespace

namespace {

TEST(LinkedWindow, TheNamedObjectGetsTheClickAndAMissingNameIsWarnedOf) {
  ox::test::Allocateur();
  gpclContexteApplication = new CContexteApplication();
  Contexte contexte;
  auto* window = new FenetreFiltre;
  window->SetNom(L"FEN_Menu");
  window->Attache(
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr));
  auto* cible = new ControleContexte;
  cible->SetNom(L"FEN_Clients");
  cible->contexte = &contexte;
  cible->Hierarchie().pclFenetreMere = window;
  auto* bouton = new ControleContexte;
  bouton->SetNom(L"BTN_Clients");
  bouton->contexte = &contexte;
  bouton->Hierarchie().pclFenetreMere = window;
  bouton->Hierarchie().pclProprietaire = cible;  // where the outward lookup of a windowless control goes

  bouton->OuvreFenetreLiee();  // no name: nothing
  EXPECT_TRUE(contexte.evenements.empty());
  // The name differs in case from FEN_Clients and must still match. The object found is reached
  // through the owner link set above and receives event 18.
  bouton->SetNomFenetreLiee(L"fen_clients");
  bouton->OuvreFenetreLiee();
  EXPECT_EQ(contexte.evenements, (std::vector<int32_t>{18}));
  EXPECT_TRUE(contexte.rapports.empty());

  bouton->SetNomFenetreLiee(L"FEN_Absente");
  bouton->OuvreFenetreLiee();
  ASSERT_EQ(contexte.rapports.size(), 1u);
  EXPECT_EQ(contexte.rapports[0].numero, ox::kWarningLinkedWindowMissing);
  // The warning has to carry the name that was looked for. The event count stays at 1, so a failed
  // lookup raises nothing.
  EXPECT_NE(contexte.rapports[0].texte.find(L"FEN_Absente"), std::wstring::npos) << contexte.rapports[0].texte;
  EXPECT_EQ(contexte.evenements.size(), 1u);

  bouton->Hierarchie().pclProprietaire = nullptr;
  bouton->nLibereReference();
  cible->nLibereReference();
  const HWND hWnd = window->hGetHwnd();
  window->Detache();
  DestroyWindow(hWnd);
  window->nLibereReference();
  delete gpclContexteApplication;
}

TEST_F(ControlServices, AttributesOfTheCompiledCodeNeedFourBytes) {
  EXPECT_EQ(champ->nGetAttributCode(18), 7);
  // An attribute shorter than four bytes is answered as 0, because reading an integer from it
  // would run past its end. A missing attribute and a missing context give 0 too, so a caller
  // cannot tell these from a stored 0.
  EXPECT_EQ(champ->nGetAttributCode(19), 0);  // two bytes only
  EXPECT_EQ(champ->nGetAttributCode(20), 0);
  champ->contexte = nullptr;
  EXPECT_EQ(champ->nGetAttributCode(18), 0);
}

TEST(PendingAction, IsTakenOnceAndClearedWithItsCode) {
  CContexteApplication contexte;
  int objet = 0;
  contexte.SetActionEnAttente(&objet, 5);
  void* pris = nullptr;
  int32_t code = 0;
  contexte.PrendActionEnAttente(pris, code);
  EXPECT_EQ(pris, &objet);
  EXPECT_EQ(code, 5);
  contexte.SetActionEnAttente(nullptr, 9);  // a code without object
  // pris and code still hold &objet and 5 from the first call, so null and 0 show that both are
  // written even when there is nothing to take. The stored 9 is cleared as well and does not wait
  // for a later object.
  contexte.PrendActionEnAttente(pris, code);
  EXPECT_EQ(pris, nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(contexte.nGetCodeActionEnAttente(), 0);
}

}  // namespace

namespace {

TEST_F(ControlServices, ARectangleIsStoredAsItIsWithoutANativeWindow) {
  // There is no native window to move, so the values go straight into the geometry, and the
  // control must not be left suspended afterwards.
  champ->SetRectangle(CRectangle(3, 4, 50, 20), 0);
  EXPECT_EQ(champ->Geometrie().nX, 3);
  EXPECT_EQ(champ->Geometrie().nY, 4);
  EXPECT_EQ(champ->Geometrie().nLargeur, 50);
  EXPECT_EQ(champ->Geometrie().nHauteur, 20);
  EXPECT_FALSE(champ->bEstSuspendu());
}

}  // namespace

namespace {

// A window shown at 192 dpi.
class Fenetre192 : public ControleTest {
 public:
  // Answers 192 whatever the argument, twice the usual 96, so a length that was not scaled shows
  // up at once as half the expected one.
  int32_t nGetDpi(int32_t) override { return 192; }
};

TEST(ImageScale, APictureReportsItsSizeAtTheControlsDpiWhateverItWasMadeFor) {
  ox::test::Allocateur();
  gpclContexteApplication = new CContexteApplication();
  ModuleImages module;
  gpclContexteApplication->pclRemplaceModuleImage(&module);
  auto* window = new Fenetre192;
  auto* champ = new ControleTest;
  champ->Hierarchie().pclFenetreMere = window;
  // The size reported is pixels times dpi / 96, divided by the picture's scale. At scale 1.0 the
  // width is 16 * 2 / 1 = 32; at 2.0 the module says 32 pixels and 32 * 2 / 2 is 32 again.
  for (double echelle : {1.0, 2.0}) {
    module.image.echelle = echelle;
    IImageChargee* image = nullptr;
    SIZE size{};
    champ->ChargeImageDpi(L"logo.png", image, size, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(size.cx, 32) << echelle;  // 16 made for 96 dpi, or 32 made for 192
    EXPECT_EQ(size.cy, 16) << echelle;
    image->nLibere();
  }
  IImageChargee* image = nullptr;
  // Starts at 5 by 5 so that the 0 below proves that a failed load writes the size.
  SIZE size{5, 5};
  champ->ChargeImageDpi(L"absent.png", image, size, 0);
  EXPECT_EQ(size.cx, 0);
  champ->nLibereReference();
  window->nLibereReference();
  gpclContexteApplication->pclRemplaceModuleImage(nullptr);
  delete gpclContexteApplication;
}

}  // namespace

namespace {

TEST(ControlStyle, TheStyleElementMeasuresForTheControl) {
  auto* window = new Fenetre192;
  auto* champ = new ControleTest;
  champ->Hierarchie().pclFenetreMere = window;
  EXPECT_EQ(champ->pclGetStyle(), nullptr);
  // The style element does not exist until it is asked for. Its measuring source follows the
  // control, which takes its dpi from the parent window: hence 192 and not 96.
  EXPECT_EQ(champ->hrInitialiseStyle(), S_OK);
  ASSERT_NE(champ->pclGetStyle(), nullptr);
  ASSERT_NE(champ->pclGetStyle()->pclSource(), nullptr);
  EXPECT_EQ(champ->pclGetStyle()->pclSource()->nGetDPI(), 192);
  champ->LibereRendu();
  EXPECT_EQ(champ->pclGetStyle(), nullptr);
  // Made a second time on purpose: LibereRendu has freed the first one, and this one must go with
  // the control's last reference.
  champ->hrInitialiseStyle();  // released with the control
  champ->nLibereReference();
  window->nLibereReference();
}

}  // namespace

// A control's change animations: the application's setting for each situation, which the control's own style
// element replaces; -1 is none, and 0 in the control's own leaves the kind to the application.
TEST(AnimationSettings, TheControlsOwnReplaceTheApplicationsAndMinusOneIsNone) {
  ox::test::Allocateur();
  gpclContexteApplication = new CContexteApplication();
  // kind and duration are what the control's own style is given, and are used only when own is
  // true. The expected pair is what nGenreAnimation must return and write.
  struct Cas {
    int32_t situation;
    bool own;
    int32_t kind, duration;
    int32_t expectedKind, expectedDuration;
  };
  // The two fields fall back separately while the kind is 0: {3, true, 0, 700} takes kind 1 from
  // the application but keeps its own 700 in place of 1500. Once the control names a kind, its
  // duration counts as it stands, even 0, and a kind of -1 drops the duration.
  const Cas cases[] = {
      {21, false, 0, 0, -1, 0},   // a value change animates nowhere unless asked
      {3, false, 0, 0, 1, 1500},  // the application's own
      {21, true, 0, 0, -1, 0},    // an entry of nothing set
      {3, true, 0, 0, 1, 1500},   // ... leaves kind and duration to the application
      {3, true, 0, 700, 1, 700},  // ... or only the kind
      {3, true, -1, 700, -1, 0},  // none, whatever the application says
      {21, true, 1202, 400, 1202, 400},
      {21, true, 1202, 0, 1202, 0},  // a kind without a duration: the control times it
      {17, true, 2, 300, 2, 300},    // a situation the application has no setting for
  };
  for (const Cas& c : cases) {
    // A fresh control for each case, so that no setting made for one situation can reach the next.
    ControleTest* champ = new ControleTest;
    // The control takes the style element over, so the test does not delete it.
    champ->AdopteStyle(new CElementStyle(nullptr));
    if (c.own) champ->pclGetStyle()->pclGetAnimations()->SetValeurs(c.situation, c.kind, c.duration);
    // A value that no case expects, so a duration left unwritten is caught, also where 0 is the
    // right answer.
    int32_t duration = -7;
    EXPECT_EQ(champ->nGenreAnimation(c.situation, &duration), c.expectedKind) << c.situation << " " << c.kind;
    EXPECT_EQ(duration, c.expectedDuration) << c.situation << " " << c.kind;
    champ->nLibereReference();
  }
  ControleTest* champ = new ControleTest;
  // The transition functions' own effect is a cross-fade.
  int32_t duration = 0;
  EXPECT_EQ(champ->nResoutIndice(-1, &duration), 1);
  EXPECT_EQ(duration, 250);
  // Switched off by the application, nothing animates; without an application context neither.
  gpclContexteApplication->CoupeAnimations(true);
  EXPECT_EQ(champ->nGenreAnimation(3, &duration), -1);
  EXPECT_EQ(duration, 0);
  delete gpclContexteApplication;
  // The next call looks at this pointer to find out whether there is an application at all, so it
  // must be null and not merely deleted. That call also passes no place for the duration, which
  // has to be accepted.
  gpclContexteApplication = nullptr;
  EXPECT_EQ(champ->nGenreAnimation(3, nullptr), -1);
  champ->nLibereReference();
}

// A control's updates are held back while its window withholds them, and always when it has no window; a parent
// that is no window object (an internal tool window) holds nothing back.
TEST(HeldBackUpdates, FollowTheWindowsFlagAndAreHeldWithoutAWindow) {
  ox::test::Allocateur();
  ControleTest* champ = new ControleTest;
  EXPECT_TRUE(champ->bMiseAJourRetenue()) << "no window";
  // A real window object is needed here, since the flag is looked up on the window. ControleTest,
  // used as the tool window below, is a control and has no such flag to ask.
  auto* window = new CFenetre(true);
  champ->Hierarchie().pclFenetreMere = window;
  EXPECT_FALSE(champ->bMiseAJourRetenue());
  // One flag on the window serves for both: switching its animations off holds the control's
  // updates back, and clearing it lets them through at once.
  window->SetAnimationsInactives(true);
  EXPECT_TRUE(champ->bMiseAJourRetenue());
  window->SetAnimationsInactives(false);
  EXPECT_FALSE(champ->bMiseAJourRetenue());
  ControleTest* tool = new ControleTest;
  champ->Hierarchie().pclFenetreMere = tool;
  EXPECT_FALSE(champ->bMiseAJourRetenue()) << "a tool window";
  // The parent link is cut before anything is released, so the control does not go while still
  // pointing to a parent.
  champ->Hierarchie().pclFenetreMere = nullptr;
  champ->nLibereReference();
  tool->nLibereReference();
  window->nLibereReference();
}
