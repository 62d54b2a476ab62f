// A table's printing: the library draws nothing on paper. The print command runs the report made for the table (its
// file in the reports folder, named after the table, or one that the runtime's report manager knows), has the
// report manager make one, or prints directly through the procedures of the runtime's printing window; the language
// asks for the direct printing with its own options.
#include <windows.h>

#include <stdint.h>

#include <initializer_list>
#include <string>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/box_entry.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"
#include "draw/elements/table_element.h"
#include "windows/window/window.h"

namespace {

// The runtime's printing window and its procedures.
constexpr wchar_t kFenetreImpression[] = L"OmbrixXEVImpressionTable";
constexpr wchar_t kProcedureOrientation[] = L"CalculeOrientationIdéale";
constexpr wchar_t kProcedureImprime[] = L"ImprimeTableXEV_OX";
// The three printing procedures take different argument lists, so each caller builds its own: this
// one has no orientation, and the count row's caption comes second instead of third.
constexpr wchar_t kProcedureImprimeAvecEtat[] = L"ImprimeTableXEV_OX_AvecEtat";
constexpr wchar_t kProcedureImprimeLangage[] = L"ImprimeTable";
// Report files: the prefix by the runtime's language, the extension, and the format of the other free names.
constexpr int32_t kLangueFrancais = 12;
constexpr int32_t kLangueChinois = 4;
constexpr wchar_t kPrefixeFrancais[] = L"ETAT_";
// Unlike the other two prefixes, this one does not end with an underscore, so the table's name
// follows it directly.
constexpr wchar_t kPrefixeChinois[] = L"\u62a5\u8868";
constexpr wchar_t kPrefixeAutre[] = L"RPT_";
constexpr wchar_t kExtensionEtat[] = L".oxe";
constexpr int32_t kPremierNumeroLibre = 2;
// The modes of the report file name.
constexpr int32_t kNomExistant = 1;
constexpr int32_t kNomNouveau = 0;
// The runtime's request that accepts a report file: its kind and flag.
constexpr int32_t kDemandeFichierEtat = 3;
constexpr uint32_t kDrapeauFichierEtat = 2;
// The print choice and its answers.
constexpr uint32_t kTexteChoixImprimable = 5579;
constexpr uint32_t kTexteChoixImprimableEtats = 5581;
constexpr uint32_t kTexteChoixSansImpression = 5714;
constexpr uint32_t kTexteImprimer = 5678;
constexpr uint32_t kTexteCreerEtat = 5580;
constexpr uint32_t kTexteCreerEtatEtats = 5582;
constexpr uint32_t kTexteAnnuler = 4544;
// Must stay 0 along with the other refusing answers: a question that cannot be asked gives the
// same value, and the print command then does nothing.
constexpr int32_t kChoixAnnule = 0;
constexpr int32_t kChoixCreerEtat = 1;
constexpr int32_t kChoixImprimer = 2;
// The question above many rows.
constexpr int64_t kLignesSansQuestion = 10000;
constexpr uint32_t kTexteGrandNombre = 5679;
constexpr uint32_t kTexteContinuer = 5680;
constexpr uint32_t kTexteArreter = 5681;
// The callers test this answer against 0 and not against its own value, so any non-zero number
// would do here, while the answer that stops must remain 0.
constexpr int32_t kReponseContinuer = 2;
constexpr int32_t kReponseArreter = 0;
// The orientation codes that ask the user, their questions and answers.
constexpr int32_t kOrientationAuChoix = 1;
constexpr int32_t kOrientationTropLarge = 3;
constexpr int32_t kOrientationLibre = 0;
constexpr uint32_t kTexteChoixOrientation = 5682;
constexpr uint32_t kTexteTropLarge = 5685;
constexpr uint32_t kTexteOrientation1 = 5686;
constexpr uint32_t kTexteOrientation2 = 5687;
// These two answers are stored as the orientation and handed to the printing procedure, so they
// must be codes that it takes. Note that 1 is also the code that asks the user: it means "ask"
// before the question and "first orientation" after it, so the question step must run once per
// printing.
constexpr int32_t kReponseOrientation1 = 1;
constexpr int32_t kReponseOrientation2 = 2;
// The application's print options, and the options of the printing with a report.
constexpr int32_t kOptionImpressionOrientation = 0x1;
constexpr int32_t kOptionImpressionSans100 = 0x2;
constexpr uint32_t kOptionsAvecEtat = 0x1F;
constexpr uint32_t kOptionImpressionLangage = 0x100;
// The special row whose caption the printing shows: the count row.
constexpr int32_t kLigneNombre = 1;

// Returns its own copy of the text, since the string it is loaded into ends with the function.
// Callers keep the result in a named local because the question's buttons hold bare pointers to
// the characters.
std::wstring TexteRuntime(uint32_t nTexte) {
  CChaine s;
  bChargeTexteHote(&gstDescripteurModule, nTexte, s);
  return s.pszOuVide();
}

// A folder with the same name does not count as a file. The invalid value has to be tested apart:
// it has all its bits set and is no real set of attributes.
bool bFichierPresent(const std::wstring& sChemin) {
  const DWORD n = GetFileAttributesW(sChemin.c_str());
  return !sChemin.empty() && n != INVALID_FILE_ATTRIBUTES && (n & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The folder of the application's reports, without a trailing separator; empty for none.
std::wstring RepertoireEtats(IMachineVirtuelle* pclVM) {
  // The application context decides first when its flag is set, and an empty folder from it is
  // kept as it is, with no second try at the runtime's folder.
  std::wstring sRepertoire;
  if (gpclContexteApplication && gpclContexteApplication->bDrapeauEtats()) {
    CChaine s;
    gpclContexteApplication->RepertoireEtats(s);
    sRepertoire = s.pszOuVide();
  } else if (pclVM) {
    const wchar_t* psz = pclVM->pszGetRepertoireEtats();
    // A null pointer becomes an empty text here, because a std::wstring cannot be assigned from
    // null.
    sRepertoire = psz ? psz : L"";
  }
  while (!sRepertoire.empty() && (sRepertoire.back() == L'\\' || sRepertoire.back() == L'/')) sRepertoire.pop_back();
  // The caller puts one separator back, so a root survives the trimming: "C:\" becomes "C:" here,
  // then "C:\" again in front of the file name.
  return sRepertoire;
}

// The report's name of a table: the prefix of the runtime's language, then the full name with "_" for every ".".
std::wstring NomEtat(const wchar_t* pszNomComplet) {
  const wchar_t* pszPrefixe = nLangueApplicationVM == kLangueFrancais  ? kPrefixeFrancais
                              : nLangueApplicationVM == kLangueChinois ? kPrefixeChinois
                                                                       : kPrefixeAutre;
  std::wstring sNom = pszPrefixe;
  // In French, "Fen.Table" gives "ETAT_Fen_Table". A null name gives the prefix alone.
  for (const wchar_t* p = pszNomComplet ? pszNomComplet : L""; *p; ++p) sNom += *p == L'.' ? L'_' : *p;
  return sNom;
}

// One argument of a printing procedure: a text or an integer.
struct ArgumentImpression {
  // Null selects the integer below. A text argument must therefore be non-null even when empty,
  // which is why the callers pass pszOuVide().
  const wchar_t* pszTexte;
  int32_t nEntier;
};

// Runs a procedure of the printing window on behalf of the table, with the printing flag set while it runs when
// asked. False when the window has no such procedure; the procedure's own errors are the runtime's.
bool bAppelleProcedureImpression(CChampTable& table, IMachineVirtuelle* pclVM, const wchar_t* pszProcedure,
                                 std::initializer_list<ArgumentImpression> arguments, bool bDrapeauImpression,
                                 CValeur* pResultat = nullptr) {
  CXError erreur;
  CAppelProcedureVM appel;
  // The lookup comes before anything is changed on the table, so a missing procedure leaves
  // nothing to undo.
  if (!appel.bInitialise(pclVM->pclResoutDesignation(OXMOT(pszProcedure), kFenetreImpression, &erreur))) return false;
  for (const ArgumentImpression& argument : arguments) {
    // Arguments are added in the order of the list, which must match the procedure's parameters. A
    // failure stops before the flag is set and before the procedure runs.
    const bool bAjoute =
        argument.pszTexte ? appel.bAjouteTexte(argument.pszTexte, &erreur) : appel.bAjouteEntier(argument.nEntier);
    if (!bAjoute) return false;
  }
  // The procedure can run program code that destroys the table. The guard has to exist before the
  // call so that it can tell afterwards whether the table is still there.
  const ox::KeepAlive alive(table);
  void* pclInterface = table.pclGetInterface();
  appel.SetObjetAppelant(pclInterface);
  // Set as late as possible and cleared right after the call, so that the early returns above
  // cannot leave the table marked as printing.
  if (bDrapeauImpression) table.SetImpressionEnCours(true);
  appel.nExecute(&erreur, pResultat);
  // Nothing of the table may be touched once it is gone, so neither the flag nor the reference is
  // handled. The answer is still true: it says that the procedure was found and run, not that
  // pages came out.
  if (alive.ObjectGone()) return true;
  if (bDrapeauImpression) table.SetImpressionEnCours(false);
  // Balances the interface obtained before the call; a table that gave no interface has no
  // reference to give back.
  if (pclInterface) table.nLibereReference();
  return true;
}

// Chooses between the two ways of printing: with an orientation, or with a report. Options of 3
// take the first since 3 & 1 is not 0, options of 2 take the second, and a planning column or a
// missing context also leads to the second.
bool bCheminOrientation(const CChampTable& table) {
  const int32_t nOptions = gpclContexteApplication ? gpclContexteApplication->nGetOptionImpression() : 0;
  return (nOptions & kOptionImpressionOrientation) != 0 && !table.bAColonnePlanning();
}

}  // namespace

// ---- Names

bool CChampTable::bAColonnePlanning() const {
  for (int32_t n = 0; n < m_tabColonnes.nNombre(); ++n)
    if (m_tabColonnes[n]->nGetTypeCellule() == ox::kTableKindPlanning) return true;
  return false;
}

void CChampTable::GetNomCompletEtat(CChaine& sNom) {
  GetNomComplet(sNom);
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (!pclFenetre) return;
  const std::wstring sFenetre = pclFenetre->pszGetNom() ? pclFenetre->pszGetNom() : L"";
  const std::wstring sAlias = pclFenetre->pszGetNomOuAlias() ? pclFenetre->pszGetNomOuAlias() : L"";
  // With no window name, no alias, or two names that differ by case alone, the full name stays as
  // it was read.
  if (sFenetre.empty() || sAlias.empty() || _wcsicmp(sFenetre.c_str(), sAlias.c_str()) == 0) return;
  // The report is named after the window's alias.
  std::wstring s = sNom.pszOuVide();
  // The dot is part of the searched text so that "Fen" does not match inside "Fenetre.Table".
  const std::wstring sAvant = sFenetre + L".";
  const std::wstring sApres = sAlias + L".";
  // The search resumes after the inserted alias. With window "Fen" and alias "MaFen", the new
  // "MaFen." contains "Fen." again, and searching from the same place would replace it without
  // end.
  for (size_t n = s.find(sAvant); n != std::wstring::npos; n = s.find(sAvant, n + sApres.size()))
    s.replace(n, sAvant.size(), sApres);
  sNom.Affecte(s.c_str());
}

// The mode decides what an occupied name means. For an existing report the path is returned if the
// file is there, else an empty text; for a new one the first unused path is returned. Without a
// reports folder both give an empty text.
CChaine CChampTable::sGetNomFichierEtat(const wchar_t* pszNomComplet, int32_t nMode) {
  const std::wstring sRepertoire = RepertoireEtats(ox::ContexteExecution(*this));
  if (sRepertoire.empty()) return CChaine();
  const std::wstring sBase = sRepertoire + L"\\" + NomEtat(pszNomComplet);
  std::wstring sChemin = sBase + kExtensionEtat;
  if (nMode == kNomExistant) return CChaine(bFichierPresent(sChemin) ? sChemin.c_str() : L"");
  // If "ETAT_Fen_Table.oxe" exists, "ETAT_Fen_Table_2.oxe" is tried, then "_3", and so on. Each
  // name is rebuilt from the base, so the suffixes do not pile up.
  for (int32_t n = kPremierNumeroLibre; bFichierPresent(sChemin); ++n) {
    // The longest suffix is an underscore, ten digits and the final zero, 12 characters, which
    // fits.
    wchar_t szSuffixe[16];
    swprintf(szSuffixe, 16, L"_%d", n);
    sChemin = sBase + szSuffixe + kExtensionEtat;
  }
  return CChaine(sChemin.c_str());
}

// Tries the path kept from an earlier creation, or the file named after the table when none is
// kept, and then asks the report manager. The result stays empty unless the answer is true.
bool CChampTable::bChercheEtatTable(CChaine& sEtat) {
  sEtat.Vide();
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  CChaine sNomComplet;
  GetNomCompletEtat(sNomComplet);
  CChaine sChemin = m_sCheminEtat;
  if (sChemin.bVide()) sChemin = sGetNomFichierEtat(sNomComplet.pszOuVide(), kNomExistant);
  if (bFichierPresent(sChemin.pszOuVide())) {
    // The runtime accepts the file as a report of the application.
    wchar_t szResultat[ox::kDescriptionTextCapacity] = {};
    DemandeDescription demande{};
    demande.nTaille = sizeof(DemandeDescription);
    demande.pszNom = sChemin.pszOuVide();
    demande.nGenre = kDemandeFichierEtat;
    demande.pTexte = szResultat;
    demande.nDrapeaux = kDrapeauFichierEtat;
    // The test reads backwards from a usual search: a null answer means that the file is accepted,
    // and any other sends the search on to the report manager.
    if (pclVM->pclChercheDescription(&demande) == nullptr) {
      sEtat = sChemin;
      return true;
    }
  }
  if (!gpclContexteApplication) return false;
  CChaine sTrouve;
  // The texts travel as plain integers holding their addresses, so the strings behind them must
  // live until the call returns.
  const int32_t nTrouve = gpclContexteApplication->nEtatModuleEtats(
      reinterpret_cast<OXMOT>(pclVM), reinterpret_cast<OXMOT>(sNomComplet.pszOuVide()), sTrouve, 0);
  if (nTrouve == 0 || sTrouve.bVide()) return false;
  sEtat = sTrouve;
  return true;
}

// ---- The print command

void CChampTable::ImprimeXev() {
  // When no authorisation function is installed, printing goes ahead.
  if (ox::gpfnExportAutorise && !ox::gpfnExportAutorise(*this)) return;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  const bool bCreationPossible = pclVM->nCreationEtatsInterdite() == 0;
  CChaine sEtat;
  if (bChercheEtatTable(sEtat)) {
    ImprimeEtat(sEtat.pszOuVide());
    return;
  }
  // With creation forbidden there is nothing to choose between, so the table prints directly
  // without a question.
  if (!bCreationPossible) {
    bImprimeDirectement();
    return;
  }
  switch (nDemandeModeImpression()) {
    case kChoixImprimer:
      bImprimeDirectement();
      return;
    case kChoixCreerEtat: {
      const CChaine sChemin = sGetNomFichierEtat(sNomComplet.pszOuVide(), kNomNouveau);
      if (!gpclContexteApplication) return;
      gpclContexteApplication->ExecuteModuleEtats(reinterpret_cast<OXMOT>(pclVM),
                                                  reinterpret_cast<OXMOT>(sNomComplet.pszOuVide()),
                                                  reinterpret_cast<OXMOT>(sChemin.pszOuVide()));
      // Kept for the next print command, which looks for this file first. It is stored whether or
      // not a report was made, since the search checks that the file exists before using it.
      m_sCheminEtat = sChemin;
      return;
    }
    default:
      return;
  }
}

int32_t CChampTable::nDemandeModeImpression() {
  if (!ox::gpfnQuestionChamp || !hGetFenetreProprietaire()) return kChoixAnnule;
  const bool bEtats = gpclContexteApplication && gpclContexteApplication->bDrapeauEtats();
  CFenetre* pclFenetre = pclGetFenetreMere();
  const wchar_t* pszTitre = pclFenetre ? pclFenetre->pszGetTitre() : nullptr;
  const std::wstring sCreer = TexteRuntime(bEtats ? kTexteCreerEtatEtats : kTexteCreerEtat);
  const std::wstring sAnnuler = TexteRuntime(kTexteAnnuler);
  // The print button is offered only when direct printing can follow, because bImprimeDirectement
  // makes the same test and would refuse.
  if (bImprimableDirectement()) {
    const std::wstring sMessage = TexteRuntime(bEtats ? kTexteChoixImprimableEtats : kTexteChoixImprimable);
    const std::wstring sImprimer = TexteRuntime(kTexteImprimer);
    const ox::BoutonQuestion boutons[] = {
        {sImprimer.c_str(), kChoixImprimer}, {sCreer.c_str(), kChoixCreerEtat}, {sAnnuler.c_str(), kChoixAnnule}};
    return ox::gpfnQuestionChamp(*this, pszTitre, sMessage.c_str(), boutons, 3, ox::IconeQuestion::Question);
  }
  const std::wstring sMessage = TexteRuntime(kTexteChoixSansImpression);
  const ox::BoutonQuestion boutons[] = {{sCreer.c_str(), kChoixCreerEtat}, {sAnnuler.c_str(), kChoixAnnule}};
  return ox::gpfnQuestionChamp(*this, pszTitre, sMessage.c_str(), boutons, 2, ox::IconeQuestion::Question);
}

// ---- Direct printing

bool CChampTable::bImprimeDirectement() {
  if (!bImprimableDirectement()) return false;
  if (!gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return false;
  if (!ox::ContexteExecution(*this)) return false;
  // This way asks neither about the number of rows nor about the orientation.
  if (!bCheminOrientation(*this)) return bImprimeTableAvecEtat(kOptionsAvecEtat);
  int32_t nOrientation = kOrientationLibre;
  // The order matters, as each step runs only if the one before it succeeded: a refusal on the row
  // count avoids the orientation calculation, and the choice needs the code which that calculation
  // leaves in nOrientation.
  return bConfirmeGrandNombreLignes() && bCalculeOrientationIdeale(nOrientation) && bChoisitOrientation(nOrientation) &&
         bImprimeTableXev(nOrientation);
}

bool CChampTable::bConfirmeGrandNombreLignes() {
  // A table of exactly 10000 rows prints without a question; 10001 rows ask.
  if (nGetNbLignes() <= kLignesSansQuestion) return true;
  if (!ox::gpfnQuestionChamp) return false;
  const std::wstring sMessage = TexteRuntime(kTexteGrandNombre);
  const std::wstring sContinuer = TexteRuntime(kTexteContinuer);
  const std::wstring sArreter = TexteRuntime(kTexteArreter);
  const ox::BoutonQuestion boutons[] = {{sContinuer.c_str(), kReponseContinuer}, {sArreter.c_str(), kReponseArreter}};
  return ox::gpfnQuestionChamp(*this, nullptr, sMessage.c_str(), boutons, 2, ox::IconeQuestion::Question) != 0;
}

bool CChampTable::bCalculeOrientationIdeale(int32_t& nOrientation) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur resultat;
  // The printing flag stays off, since this call only works out an orientation.
  if (!bAppelleProcedureImpression(*this, pclVM, kProcedureOrientation, {{sNomComplet.pszOuVide(), 0}}, false,
                                   &resultat))
    return false;
  // A procedure that returns nothing leaves the choice free.
  nOrientation = resultat.nCode() == 0 ? kOrientationLibre : nValeurEntier(resultat);
  return true;
}

bool CChampTable::bChoisitOrientation(int32_t& nOrientation) {
  // Codes other than 1 and 3 need no answer and pass through unchanged, even without a window to
  // ask from.
  if (nOrientation != kOrientationAuChoix && nOrientation != kOrientationTropLarge) return true;
  if (!ox::gpfnQuestionChamp || !hGetFenetreProprietaire()) return false;
  if (nOrientation == kOrientationAuChoix) {
    const std::wstring sMessage = TexteRuntime(kTexteChoixOrientation);
    const std::wstring s1 = TexteRuntime(kTexteOrientation1);
    const std::wstring s2 = TexteRuntime(kTexteOrientation2);
    const ox::BoutonQuestion boutons[] = {{s1.c_str(), kReponseOrientation1}, {s2.c_str(), kReponseOrientation2}};
    const int32_t nReponse =
        ox::gpfnQuestionChamp(*this, nullptr, sMessage.c_str(), boutons, 2, ox::IconeQuestion::Question);
    // A box that could not be shown answers 0: nothing prints.
    if (nReponse == 0) return false;
    nOrientation = nReponse;
    return true;
  }
  const std::wstring sMessage = TexteRuntime(kTexteTropLarge);
  const std::wstring sContinuer = TexteRuntime(kTexteContinuer);
  const std::wstring sArreter = TexteRuntime(kTexteArreter);
  const ox::BoutonQuestion boutons[] = {{sContinuer.c_str(), kReponseContinuer}, {sArreter.c_str(), kReponseArreter}};
  // A table too wide for the page is a warning, not a choice.
  if (ox::gpfnQuestionChamp(*this, nullptr, sMessage.c_str(), boutons, 2, ox::IconeQuestion::Avertissement) == 0)
    return false;
  // The code 3 has served its purpose once the user accepts, and the printing procedure receives 0
  // in its place.
  nOrientation = kOrientationLibre;
  return true;
}

CChaine CChampTable::sGetLibelleNombreImpression() const {
  const wchar_t* pszLibelle = pszGetLibelleLigneSpeciale(kLigneNombre);
  // The caption set on the count row wins when it is not empty; otherwise the label of that total
  // is used.
  return pszLibelle && *pszLibelle ? CChaine(pszLibelle) : sGetLibelleTotal(kLigneNombre);
}

// The number given to the printing procedures is the text margin of the table's style, or 0 when
// there is no style.
int32_t CChampTable::nGetEntierImpression() const {
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle ? pclStyle->nGetMargeTexte() : 0;
}

bool CChampTable::bImprimeTableXev(int32_t nOrientation) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  const CChaine sLibelle = sGetLibelleNombreImpression();
  // The argument list holds pointers into sNomComplet and sLibelle, which must remain in scope
  // until the procedure has returned.
  return bAppelleProcedureImpression(*this, pclVM, kProcedureImprime,
                                     {{sNomComplet.pszOuVide(), 0},
                                      {nullptr, nOrientation},
                                      {sLibelle.pszOuVide(), 0},
                                      {nullptr, nGetEntierImpression()}},
                                     true);
}

bool CChampTable::bImprimeTableAvecEtat(uint32_t nOptions) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  const CChaine sLibelle = sGetLibelleNombreImpression();
  return bAppelleProcedureImpression(*this, pclVM, kProcedureImprimeAvecEtat,
                                     {{sNomComplet.pszOuVide(), 0},
                                      {sLibelle.pszOuVide(), 0},
                                      {nullptr, nGetEntierImpression()},
                                      {nullptr, static_cast<int32_t>(nOptions)}},
                                     true);
}

// ---- Printing asked by the language

bool CChampTable::bImprime(uint32_t nOptions, CXError* /*pclErreur*/) {
  if (!bImprimableDirectement()) return false;
  if (!gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return false;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return false;
  if (!bCheminOrientation(*this)) {
    const bool bSans100 = (gpclContexteApplication->nGetOptionImpression() & kOptionImpressionSans100) != 0;
    // Unless the application's option 0x2 is set, the bit 0x100 is added to the caller's options:
    // 0x1F becomes 0x11F.
    return bImprimeTableAvecEtat(bSans100 ? nOptions : nOptions | kOptionImpressionLangage);
  }
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  const CChaine sLibelle = sGetLibelleNombreImpression();
  // Here the orientation is not calculated or asked, and the second argument is a fixed 0. The
  // table is not marked as printing during this call, unlike in the way with a report just above.
  return bAppelleProcedureImpression(*this, pclVM, kProcedureImprimeLangage,
                                     {{sNomComplet.pszOuVide(), 0},
                                      {nullptr, 0},
                                      {nullptr, nGetEntierImpression()},
                                      {nullptr, static_cast<int32_t>(nOptions)},
                                      {sLibelle.pszOuVide(), 0}},
                                     false);
}
