/*
 * Converts an edit's amounts between currencies with the rate table of the runtime module, then
 * refreshes what depends on them. An amount is divided by its own rate and multiplied by the
 * target's, so both conversions pass through a reference currency; failure gives the invalid
 * amount rather than an error code. A changed amount goes to the tooltip, then to the linked edit
 * or column, then to the difference in the status bar. A chain of names travels with the amount
 * and stops it when links form a loop. The edit and the holders of the interface object share one
 * reference count on the conversion.
 */
#include "controls/edit/edit/edit_currency.h"

#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <utility>

#include <ox220obj/currency_converter_interface.h>
#include <ox220obj/module_manager.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "windows/window/window.h"

namespace {

// A record of version 700 starts with the entry currency.
constexpr uint32_t kVersion700 = 700;
constexpr uint32_t kPageCodeParDefaut = 1252;
constexpr int32_t kDecimalesMax = 6;
// The highest tooltip currency that a record may give; above it (but for 0xFFFF) the value currency serves.
constexpr uint16_t kDeviseBulleMax = 20;
// The tooltip's amount: two decimals under the system's currency mask.
constexpr int32_t kDecimalesBulle = 2;
constexpr const wchar_t* kMasqueBulle = L"MoneySystemMask";
// The text of the difference in the status bar: amount, then symbol.
constexpr const wchar_t* kFormatEcart = L"%s %s";

uint16_t nLitDevise(CFluxMemoire& flux) {
  uint16_t n = 0;
  ox::LitOctets(flux, &n, sizeof n);
  return n;
}

// The rate is already an integer count of millionths, the unit of a stored amount, so its bits go
// in unscaled: 6.55957 comes as 6559570, which fills the two lowest words with 0x1752 and 0x0064.
// The words above stay 0.
CMonetaire MontantDeTaux(uint32_t nTaux) {
  CMonetaire taux{};
  CMonetaire::DeEntier(&taux, 0);
  taux.m_mots[0] = static_cast<uint16_t>(nTaux & 0xFFFF);
  taux.m_mots[1] = static_cast<uint16_t>(nTaux >> 16);
  return taux;
}

// The interface object of a conversion: each operation reads or writes the conversion it serves.
class CInterfaceConvertisseurMonetaire final : public IInterfaceConvertisseurMonetaire {
 public:
  // Holds a plain reference and no count of its own: the references counted are those of the
  // conversion, which destroys this object along with itself.
  explicit CInterfaceConvertisseurMonetaire(CConvertisseurMonetaire& conversion) : m_conversion(conversion) {}

  // Deletes this object alone: the conversion and its count stay as they are, and the next
  // pclGetInterface makes a new object.
  void OXTHISCALL Detruit() override { DetruitInterface(1); }
  void OXTHISCALL AjouteReference() override { m_conversion.AjouteReference(); }
  // The last release deletes the conversion, whose destructor deletes this object too, so nothing
  // here may be touched after the call.
  void OXTHISCALL Libere() override { m_conversion.nLibere(); }
  void* OXTHISCALL pclGetConvertisseur() override { return &m_conversion; }
  uint16_t OXTHISCALL nGetDeviseSaisie() override { return m_conversion.m_nDeviseSaisie; }
  // The number is stored unchecked and nothing is redrawn. An unknown one shows up later, when
  // nTaux finds no rate for it, and the mask takes the new symbol at the next AppliqueSymbole.
  void OXTHISCALL SetDeviseSaisie(uint16_t nDevise) override { m_conversion.m_nDeviseSaisie = nDevise; }
  uint16_t OXTHISCALL nGetDeviseValeur() override { return m_conversion.m_nDeviseValeur; }
  void OXTHISCALL SetDeviseValeur(uint16_t nDevise) override { m_conversion.m_nDeviseValeur = nDevise; }
  intptr_t OXTHISCALL nPartageConversion1() override { return 0; }
  void OXTHISCALL SetOption1(int32_t nOption) override { m_conversion.m_nOption1 = nOption; }
  int32_t OXTHISCALL nGetOptionBulle() override { return m_conversion.m_bBulle; }
  void OXTHISCALL SetOptionBulle(int32_t nOption) override { m_conversion.m_bBulle = nOption; }
  intptr_t OXTHISCALL nPartageConversion2() override { return 0; }
  intptr_t OXTHISCALL nPartageConversion3() override { return 0; }
  const wchar_t* OXTHISCALL pszGetChampLie() override { return m_conversion.m_sChampLie.pszOuVide(); }
  // A null name removes the link, as an empty one does.
  void OXTHISCALL SetChampLie(const wchar_t* pszNom) override {
    if (pszNom != nullptr)
      m_conversion.m_sChampLie.Affecte(pszNom);
    else
      m_conversion.m_sChampLie.Vide();
  }
  intptr_t OXTHISCALL nPartageConversion4() override { return 0; }
  intptr_t OXTHISCALL nPartageConversion5() override { return 0; }
  int32_t OXTHISCALL nGetDecimales() override { return m_conversion.m_nDecimales; }
  void OXTHISCALL SetDecimales(int32_t nDecimales) override {
    // A count outside 0 to 6 is ignored and the former one stays, whereas Charge brings it to the
    // nearest bound.
    if (nDecimales >= 0 && nDecimales <= kDecimalesMax) m_conversion.m_nDecimales = nDecimales;
  }
  uint16_t OXTHISCALL nGetDeviseBulle() override { return m_conversion.m_nDeviseBulle; }
  void OXTHISCALL SetDeviseBulle(uint16_t nDevise) override { m_conversion.m_nDeviseBulle = nDevise; }
  const wchar_t* OXTHISCALL pszGetSymbole(uint16_t nDevise) override { return m_conversion.pszSymbole(nDevise, true); }
  uint32_t OXTHISCALL nGetTaux(uint16_t nDevise) override { return m_conversion.nTaux(nDevise, true); }
  void OXTHISCALL DetruitInterface(uint32_t nDrapeaux) override {
    // The conversion must forget this object before it goes, or its destructor would call a
    // deleted interface. Bit 0 of the flags asks for the memory to be freed as well.
    m_conversion.OublieInterface(this);
    if (nDrapeaux & 1) delete this;
  }

 private:
  CConvertisseurMonetaire& m_conversion;
};

}  // namespace

// Null is tested before the type, so a null currency value answers kAmountNull. On a non-zero
// answer the amount is left untouched, and callers put 0 or the invalid amount in its place.
int32_t nGetMontant(const CValeur& valeur, CMonetaire& montant) {
  if (valeur.bNull()) return ox::kAmountNull;
  if (valeur.nCode() != ox::kVmTypeCurrency) return ox::kAmountNotCurrency;
  memcpy(montant.m_mots, valeur.pZone(), sizeof montant.m_mots);
  return 0;
}

void SetMontant(CValeur& valeur, const CMonetaire& montant) {
  if (valeur.nCode() != ox::kVmTypeCurrency) {
    valeur.Vide();
    valeur.ChangeType(ox::kVmTypeCurrency);
  }
  // Done even when the value had the type already: a null currency value would otherwise keep its
  // flag, and nGetMontant would go on answering kAmountNull after the amount is written.
  valeur.FixeType(ox::kVmTypeCurrency);
  memcpy(valeur.pZone(), montant.m_mots, sizeof montant.m_mots);
}

// The pattern is still a currency amount: once stored by SetMontant, nGetMontant reads it and
// answers 0, so a failed conversion can be told by its words but not by a return code.
CMonetaire MontantInvalide() {
  CMonetaire montant{};
  montant.m_mots[CMonetaire::kWords - 1] = 0x8000;
  return montant;
}

// ---- The object

bool CConvertisseurMonetaire::bRelieTable() {
  IGestionnaireModules* pclModules =
      gpclContexteApplication != nullptr ? gpclContexteApplication->pclGetGestionnaireModules() : nullptr;
  CXError erreur;
  const HMODULE hModule = pclModules != nullptr ? pclModules->hGetModuleExecution(0, &erreur) : nullptr;
  if (hModule == nullptr) return false;
  // The former table is dropped only once the module is known; a false answer leaves it in place.
  m_pclTable = nullptr;
  if (auto pfn = reinterpret_cast<OXPFN_OBJ_pclGetTauxDeChange>(
          reinterpret_cast<void*>(GetProcAddress(hModule, ox::kEntreeTauxDeChange))))
    m_pclTable = pfn();
  return true;
}

CConvertisseurMonetaire::~CConvertisseurMonetaire() {
  // DetruitInterface calls back OublieInterface on this object, which works because the members
  // are still alive while the destructor's body runs.
  if (m_pclInterface != nullptr) m_pclInterface->DetruitInterface(1);
}

IInterfaceConvertisseurMonetaire* CConvertisseurMonetaire::pclGetInterface() {
  // One interface object serves all requests, but each request adds a reference, so each needs its
  // own Libere.
  if (m_pclInterface == nullptr) m_pclInterface = new CInterfaceConvertisseurMonetaire(*this);
  AjouteReference();
  return m_pclInterface;
}

void CConvertisseurMonetaire::OublieInterface(const IInterfaceConvertisseurMonetaire* pclInterface) {
  if (m_pclInterface == pclInterface) m_pclInterface = nullptr;
}

int32_t CConvertisseurMonetaire::AjouteReference() { return InterlockedIncrement(&m_nReferences); }

int32_t CConvertisseurMonetaire::nLibere() {
  // The count starts at 1 for the creator. The result is kept in a local because the members are
  // gone after the delete.
  const int32_t n = InterlockedDecrement(&m_nReferences);
  if (n == 0) delete this;
  return n;
}

uint32_t CConvertisseurMonetaire::nTaux(uint16_t nDevise, bool bPremier) const {
  if (m_pclTable == nullptr || m_pclTable->nNombre == 0 || nDevise == ox::kDeviseAucune) return ox::kNoRate;
  // The default is resolved before the range test, since 0xFFFF itself would fall outside the
  // table; a default number is then checked like any other. A rate of 0 can still be returned, so
  // callers that divide test for it too.
  if (nDevise == ox::kDeviseDefaut) nDevise = bPremier ? m_pclTable->nDefautA : m_pclTable->nDefautB;
  if (nDevise >= m_pclTable->nNombre) return ox::kNoRate;
  return static_cast<uint32_t>(m_pclTable->pnTaux[nDevise]);
}

const wchar_t* CConvertisseurMonetaire::pszSymbole(uint16_t nDevise, bool bPremier) const {
  if (m_pclTable == nullptr || m_pclTable->nNombre == 0) return nullptr;
  if (nDevise == ox::kDeviseDefaut) nDevise = bPremier ? m_pclTable->nDefautA : m_pclTable->nDefautB;
  return nDevise < m_pclTable->nNombre ? m_pclTable->pSymboles[nDevise] : L"";
}

// ---- Conversions

bool CConvertisseurMonetaire::bConvertitTaux(CMonetaire& montant, uint32_t nDe, uint32_t nVers) {
  // Goes through the reference currency: 10 at rate 2.0 becomes 5, then 15 at rate 3.0. A side
  // that is already the reference skips its step, and equal rates leave the amount exact. If the
  // multiplication overflows, the division has already changed the amount, so on false the caller
  // must not use it.
  if (nDe == nVers) return true;
  const auto nReference = static_cast<uint32_t>(ox::kTauxReference);
  if (nDe != nReference) {
    // amount / (rate / 1,000,000), on the stored millionths.
    const CMonetaire taux = MontantDeTaux(nDe);
    if (!CMonetaire::Divise(montant.m_mots, CMonetaire::kWords, &taux, &CMonetaire::kUnMillion)) return false;
  }
  if (nVers != nReference) {
    const CMonetaire taux = MontantDeTaux(nVers);
    if (!CMonetaire::Multiplie(montant.m_mots, CMonetaire::kWords, &taux, true)) return false;
  }
  return true;
}

void CConvertisseurMonetaire::Convertit(const CValeur& montant, uint16_t nDe, CValeur& resultat, uint16_t nVers,
                                        int32_t nPremier) const {
  // The amount is worked on in a local copy, so the source and the result may be the same value.
  CMonetaire a{};
  // nPremier settles which default 0xFFFF stands for on each side. With 2, as sTexteBulle passes,
  // neither comparison holds and both sides take the second default.
  const uint32_t nTauxVers = nTaux(nVers, nPremier == 0);
  const uint32_t nTauxDe = nTaux(nDe, nPremier == 1);
  // The conversion comes last in the chain of tests, so it runs only on an amount that was read
  // and on two rates that exist and are not 0.
  if (nGetMontant(montant, a) != 0 || nTauxVers == ox::kNoRate || nTauxDe == ox::kNoRate || nTauxVers == 0 ||
      nTauxDe == 0 || !bConvertitTaux(a, nTauxDe, nTauxVers))
    a = MontantInvalide();
  SetMontant(resultat, a);
}

void CConvertisseurMonetaire::ConvertitSaisie(const CValeur& montant, CValeur& resultat) const {
  // The 1 gives the entry currency the first default and the value currency the second, the same
  // pairing that the symbol and the tooltip use.
  Convertit(montant, m_nDeviseSaisie, resultat, m_nDeviseValeur, 1);
  if (m_nDecimales != kDecimalesMax) Arrondit(resultat, m_nDecimales);
}

void CConvertisseurMonetaire::ConvertitDepuis(const CValeur& montant, uint16_t nDevise, CValeur& resultat) const {
  CMonetaire a{};
  // Both sides take the second default, unlike in ConvertitSaisie: PropageChampLie and
  // PropageColonneLiee pass the giver's value currency, and that is a value currency's default.
  const uint32_t nTauxDe = nTaux(nDevise, false);
  const uint32_t nTauxVers = nTaux(m_nDeviseValeur, false);
  if (nGetMontant(montant, a) != 0 || nTauxDe == ox::kNoRate || nTauxVers == ox::kNoRate || nTauxDe == 0 ||
      nTauxVers == 0 || !bConvertitTaux(a, nTauxDe, nTauxVers))
    a = MontantInvalide();
  SetMontant(resultat, a);
  if (m_nDecimales != kDecimalesMax) Arrondit(resultat, m_nDecimales);
}

void CConvertisseurMonetaire::Arrondit(CValeur& montant, int32_t nDecimales) {
  CMonetaire a{};
  // Six decimals are all that an amount stores, so there is nothing to round from there on. A
  // value that is null or not a currency is left as it is.
  if (nDecimales < 0 || nDecimales >= kDecimalesMax || nGetMontant(montant, a) != 0) return;
  if (CMonetaire::Arrondit(&a, nDecimales)) SetMontant(montant, a);
}

// ---- What follows a change

void CConvertisseurMonetaire::sTexteBulle(const CValeur& montant, CChaine& sTexte) const {
  sTexte.Vide();
  if (!m_bBulle || montant.nCode() != ox::kVmTypeCurrency || m_pclTable == nullptr) return;
  // An unset tooltip currency falls back on the value currency, and if that is unset too, on the
  // second default below.
  uint16_t nCible = m_nDeviseBulle == ox::kDeviseDefaut ? m_nDeviseValeur : m_nDeviseBulle;
  const uint16_t nSource = m_nDeviseSaisie == ox::kDeviseDefaut ? m_pclTable->nDefautA : m_nDeviseSaisie;
  if (nCible == ox::kDeviseDefaut) nCible = m_pclTable->nDefautB;
  // The tooltip must not repeat the entry currency. With entry currency 2 and target 2, the first
  // default is tried; if that is 2 as well, currency 0 serves. An entry currency of 0 ends with 1
  // instead.
  if (nCible == nSource) {
    nCible = m_pclTable->nDefautA;
    if (nCible == nSource) nCible = nSource == 0 ? 1 : 0;
  }
  CValeur converti(montant);
  // The amount comes in the value currency, so only another target needs a conversion. A value
  // currency left at 0xFFFF differs from the resolved number and is converted all the same, but
  // equal rates then leave the amount unchanged.
  if (nCible != m_nDeviseValeur) Convertit(montant, m_nDeviseValeur, converti, nCible, 2);
  Arrondit(converti, kDecimalesBulle);
  CMonetaire a{};
  if (nGetMontant(converti, a) != 0) return;
  wchar_t szTexte[CMonetaire::kTextCapacity] = {};
  CMonetaire::EnTexte(szTexte, &a);
  CChaine sMontant;
  CMasqueNumerique masque(kMasqueBulle);
  // If the mask refuses the text, the plain digits are shown instead.
  if (!masque.bFormateAffichage(szTexte, sMontant, nullptr)) sMontant.Affecte(szTexte);
  // The local variable hides the method of the same name, hence the explicit this.
  const wchar_t* pszSymbole = this->pszSymbole(nCible, false);
  sTexte.Formate(L"= %s %s", sMontant.pszOuVide(), pszSymbole != nullptr ? pszSymbole : L"");
}

bool bChaineContientNom(const wchar_t* pszChaine, const wchar_t* pszNom) {
  if (!pszChaine || !pszNom) return false;
  const size_t nNom = wcslen(pszNom);
  // A last entry without its comma is compared too, and a comma at the end starts no further empty
  // entry.
  for (const wchar_t* pszEntree = pszChaine; *pszEntree;) {
    const wchar_t* pszVirgule = wcschr(pszEntree, L',');
    const size_t nEntree = pszVirgule ? size_t(pszVirgule - pszEntree) : wcslen(pszEntree);
    // The lengths must agree first: comparing only the name's length would find "AB" in the entry
    // "ABC". Case counts.
    if (nEntree == nNom && wcsncmp(pszEntree, pszNom, nNom) == 0) return true;
    if (!pszVirgule) break;
    pszEntree = pszVirgule + 1;
  }
  return false;
}

CChampSaisie* CConvertisseurMonetaire::pclGetChampLie(CChampSaisie& saisie) const {
  // The edit is looked up by name at each call and no pointer is kept, so a linked edit that is
  // removed or renamed is simply not found.
  if (m_sChampLie.bVide()) return nullptr;
  CFenetre* pclFenetre = saisie.pclGetFenetreMere();
  if (pclFenetre == nullptr) return nullptr;
  CChamp* pclChamp = pclFenetre->Conteneur().pclChercheParNom(m_sChampLie.psz());
  // The type test is what makes the static_cast below valid: a field of another type may bear the
  // name.
  if (pclChamp == nullptr || pclChamp->nGetType() != ox::kEditType) return nullptr;
  return static_cast<CChampSaisie*>(pclChamp);
}

void CConvertisseurMonetaire::PropageChampLie(CChampSaisie& saisie, const CValeur& montant,
                                              const wchar_t* pszChaine) const {
  if (m_sChampLie.bVide()) return;
  // A table's in-place editor hands the amount to its own column, which passes it on to the column linked to it in
  // the current row: the name then names a column, not an edit of the window.
  if (saisie.bEstEditeurDeTable()) {
    auto* pclTable = dynamic_cast<CChampTable*>(saisie.Hierarchie().pclProprietaire);
    // Without an owning table, or when the edit belongs to none of its columns, the index is
    // negative and nothing is passed on.
    const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonneDuChamp(&saisie) : -1;
    if (nColonne < 0) return;
    pclTable->RemplitValeurLiee(nColonne, montant);
    if (pclTable->m_nLigneCurseur >= 0) pclTable->RedessineLigne(pclTable->m_nLigneCurseur, 0);
    return;
  }
  CChampSaisie* pclLie = pclGetChampLie(saisie);
  if (pclLie == nullptr) return;
  CMonetaire a{};
  // An amount that is null or not a currency reaches the linked edit as 0.
  if (nGetMontant(montant, a) != 0) CMonetaire::DeEntier(&a, 0);
  CChaine sPropre(saisie.pszGetNom());
  sPropre.AjouteCaractere(L',');
  CChaine sChaine;
  // No chain means that the change starts here. With A and B linked to each other, A sends "A," to
  // B; when B passes the amount on with that chain, it finds A in it and stops.
  if (pszChaine == nullptr || *pszChaine == L'\0') {
    sChaine = sPropre;
  } else {
    sChaine.Affecte(pszChaine);
    // The amount came round to an edit that it went through already: the chain lists whole names, each ended by
    // a comma, and "A" is not in "BA,".
    if (bChaineContientNom(pszChaine, pclLie->pszGetNom())) return;
    sChaine.Ajoute(sPropre.psz());
  }
  CValeur valeur;
  SetMontant(valeur, a);
  // The amount goes out in this edit's value currency with its number, and the receiver converts
  // it to its own. The chain is a local string, so its pointer holds only for the duration of the
  // call.
  pclLie->SetMontantDepuisDevise(valeur, m_nDeviseValeur, sChaine.psz());
}

void CConvertisseurMonetaire::PropageColonneLiee(CChampTable& table, int32_t nLiee, const CValeur& montant,
                                                 const wchar_t* pszChaine) const {
  CColonne* pclLiee = table.pclGetColonne(nLiee);
  if (pclLiee == nullptr) return;
  // The conversion to currency works in place, so it is done on a copy.
  CValeur source(montant);
  CMonetaire a{};
  if ((source.nCode() != ox::kVmTypeCurrency && source.nConvertitType(ox::kVmTypeCurrency) != 0) ||
      nGetMontant(source, a) != 0)
    CMonetaire::DeEntier(&a, 0);
  // The chain takes the name of the receiving column here, not that of the giver as in
  // PropageChampLie: an amount sent to B leaves with "B,", and a later transfer to B with that
  // chain stops.
  CChaine sPropre(pclLiee->pszGetNom());
  sPropre.AjouteCaractere(L',');
  CChaine sChaine;
  if (pszChaine == nullptr || *pszChaine == L'\0') {
    sChaine = sPropre;
  } else {
    if (bChaineContientNom(pszChaine, pclLiee->pszGetNom())) return;
    sChaine.Affecte(pszChaine);
    sChaine.Ajoute(sPropre.psz());
  }
  CValeur valeur;
  SetMontant(valeur, a);
  table.SetMontantColonne(nLiee, valeur, m_nDeviseValeur, sChaine.psz());
}

void CConvertisseurMonetaire::CalculeEcart(CChampSaisie& saisie, CMonetaire& ecart, uint16_t& nDevise) const {
  // Both results are set before any test, so each early return means a difference of 0, which
  // AfficheEcart shows as an empty text.
  CMonetaire::DeEntier(&ecart, 0);
  nDevise = m_nDeviseSaisie;
  CChampSaisie* pclLie = pclGetChampLie(saisie);
  if (pclLie == nullptr) return;
  const CConvertisseurMonetaire* pclAutre = pclLie->m_pclConversion;
  // A linked edit without a conversion counts as being in currency 0.
  const uint16_t nDeviseLie = pclAutre != nullptr ? pclAutre->m_nDeviseSaisie : 0;
  const uint32_t r1 = nTaux(m_nDeviseSaisie, true);
  const uint32_t r2 = nTaux(nDeviseLie, true);
  if (r1 == ox::kNoRate || r2 == ox::kNoRate || r1 == 0 || r2 == 0) return;
  CValeur v1, v2;
  saisie.GetValeur(v1);
  pclLie->GetValeur(v2);
  // The return codes can be ignored: a value that did not become a currency is caught by
  // nGetMontant below and counts as 0.
  v1.nConvertitType(ox::kVmTypeCurrency);
  v2.nConvertitType(ox::kVmTypeCurrency);
  CMonetaire a1{}, a2{};
  if (nGetMontant(v1, a1) != 0) CMonetaire::DeEntier(&a1, 0);
  if (nGetMontant(v2, a2) != 0) CMonetaire::DeEntier(&a2, 0);
  // Each rate weighed by the decimals its edit shows.
  const auto poids = [](uint32_t nTaux, int32_t nDecimales) {
    uint64_t w = nTaux;
    for (int32_t i = 0; i < nDecimales; ++i) w *= 10;
    return w;
  };
  const uint64_t w1 = poids(r1, saisie.nGetNbDecimales(saisie.bAFocus()));
  const uint64_t w2 = poids(r2, pclLie->nGetNbDecimales(pclLie->bAFocus()));
  // The heavier weight is the currency whose last shown digit is worth least, and the difference
  // is counted in it. Rates 1000000 and 6559570 with two decimals each weigh 100000000 and
  // 655957000, so the linked currency wins. The sign follows: it is then linked minus own,
  // otherwise own minus linked. Equal weights keep the entry currency.
  if (w2 > w1) {
    if (!bConvertitTaux(a1, r1, r2)) return;
    ecart = a2;
    CMonetaire::Soustrait(&ecart, &a1);
    nDevise = nDeviseLie;
  } else {
    if (!bConvertitTaux(a2, r2, r1)) return;
    ecart = a1;
    CMonetaire::Soustrait(&ecart, &a2);
  }
}

void CConvertisseurMonetaire::AfficheEcart(CChampSaisie& saisie) const {
  CFenetre* pclFenetre = saisie.pclGetFenetreMere();
  // Only the edit with the focus writes to the status bar, so a linked edit that merely receives
  // an amount does not replace the message.
  if (!m_bEcart || pclFenetre == nullptr || !saisie.hGetHwnd() || !saisie.bAFocus()) return;
  CMonetaire ecart{};
  uint16_t nDevise = 0;
  CalculeEcart(saisie, ecart, nDevise);
  CChaine sTexte;
  if (!ecart.bZero()) {
    wchar_t szMontant[CMonetaire::kTextCapacity] = {};
    CMonetaire::EnTexte(szMontant, &ecart);
    CChaine sMontant(szMontant);
    // The sign is always made visible: 1.5 gives a text that starts with "+", and a negative
    // amount gets a space before its "-".
    sMontant.InsereCaractereDebut(szMontant[0] == L'-' ? L' ' : L'+');
    const wchar_t* pszSymbole = this->pszSymbole(nDevise, true);
    sTexte.Formate(kFormatEcart, sMontant.psz(), pszSymbole != nullptr ? pszSymbole : L"");
  }
  // Also sent when the difference is 0: the empty text replaces the message of an earlier
  // difference.
  pclFenetre->AfficheMessage(sTexte.pszOuVide(), false, 0);
}

void CConvertisseurMonetaire::MarqueApproximation(CChampSaisie& saisie, const CValeur& montantSaisi,
                                                  CChaine& sTexte) const {
  if (!m_bApproximation) return;
  CValeur converti;
  ConvertitSaisie(montantSaisi, converti);
  CMonetaire a{}, b{};
  if (nGetMontant(saisie.m_clValeur, a) != 0 || nGetMontant(converti, b) != 0) return;
  // The entered amount is converted and rounded again as ConvertitSaisie does it, and the mark is
  // added only if the held value has exactly the same words. A value that has changed since gets
  // none.
  if (memcmp(a.m_mots, b.m_mots, sizeof a.m_mots) == 0) sTexte.InsereCaractereDebut(L'~');
}

void CConvertisseurMonetaire::MetAJourAffichages(CChampSaisie& saisie, const CValeur& montant,
                                                 const wchar_t* pszChaine) const {
  // Tested here although sTexteBulle tests it too: without the option, the edit's own tooltip must
  // not be overwritten by an empty text.
  if (m_bBulle) {
    CChaine sBulle;
    sTexteBulle(montant, sBulle);
    saisie.SetBulle(sBulle.pszOuVide(), 0);
  }
  // The linked edit must get the amount before the difference is computed, because CalculeEcart
  // reads that edit's value; in the other order the status bar would compare with the old one.
  PropageChampLie(saisie, montant, pszChaine);
  AfficheEcart(saisie);
}

void CConvertisseurMonetaire::AppliqueSymbole(CMasque& masque) const {
  CMasqueNumerique* pclNumerique = masque.pclGetMasqueNumerique();
  const wchar_t* pszSymbole = this->pszSymbole(m_nDeviseSaisie, true);
  // Without a table the symbol is null and the mask keeps its own, while an unknown currency gives
  // the empty symbol.
  if (pclNumerique != nullptr && pszSymbole != nullptr) pclNumerique->SetSymboleMonetaire(pszSymbole);
}

// ---- The record

void CConvertisseurMonetaire::Sauve(CFluxMemoire& flux) const {
  // The order of the fields is the format, and Charge must read them in the same order. The
  // tooltip currency stays last because a record of version 700 ends before it.
  flux.EcritEntier(ox::kCurrencyRecordVersion);
  flux.EcritMot(m_nDeviseSaisie);
  flux.EcritMot(m_nDeviseValeur);
  flux.EcritEntier(static_cast<uint32_t>(m_nOption1));
  flux.EcritEntier(static_cast<uint32_t>(m_bBulle));
  flux.EcritEntier(static_cast<uint32_t>(m_bEcart));
  flux.EcritChaineUTF8(m_sChampLie.psz(), true);
  flux.EcritEntier(static_cast<uint32_t>(m_bApproximation));
  flux.EcritEntier(static_cast<uint32_t>(m_nDecimales));
  flux.EcritMot(m_nDeviseBulle);
}

void CConvertisseurMonetaire::Charge(CFluxMemoire& flux, uint32_t nPageCode) {
  const uint32_t nDebut = flux.nPosition();
  uint32_t nVersion = ox::nLitMot(flux);
  if (nVersion != ox::kCurrencyRecordVersion) {
    // The word just read was the entry currency and not a version, so the stream goes back for it
    // to be read again as the first field.
    flux.Positionne(static_cast<int32_t>(nDebut), 0);
    nVersion = kVersion700;
  }
  m_nDeviseSaisie = nLitDevise(flux);
  m_nDeviseValeur = nLitDevise(flux);
  m_nOption1 = ox::nLitMotSigne(flux);
  m_bBulle = ox::nLitMotSigne(flux);
  m_bEcart = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, m_sChampLie, nPageCode != 0 ? nPageCode : kPageCodeParDefaut);
  m_bApproximation = ox::nLitMotSigne(flux);
  // The rounding handles 0 to 6 decimals: a count outside is brought within.
  m_nDecimales = ox::nLitMotSigne(flux);
  if (m_nDecimales > kDecimalesMax) m_nDecimales = kDecimalesMax;
  if (m_nDecimales < 0) m_nDecimales = 0;
  // An older record leaves the tooltip currency as it was, which on a new object is 0xFFFF.
  if (nVersion >= ox::kCurrencyRecordVersion) {
    m_nDeviseBulle = nLitDevise(flux);
    if (m_nDeviseBulle > kDeviseBulleMax && m_nDeviseBulle != ox::kDeviseDefaut) m_nDeviseBulle = ox::kDeviseDefaut;
  }
}

// ---- The edit's operations

void CChampSaisie::CreeConvertisseurMonetaire() {
  // An existing conversion is kept with its settings, and a further call merely puts its symbol
  // back into the mask.
  if (m_pclConversion == nullptr) {
    auto* pclConversion = new CConvertisseurMonetaire(nullptr);
    if (!pclConversion->bRelieTable()) {
      // Releasing the only reference deletes the object. The edit is left without a conversion
      // even where m_nConversion is already set, which is why its other operations test both.
      pclConversion->nLibere();
      return;
    }
    m_pclConversion = pclConversion;
  }
  if (m_pclMasque != nullptr) m_pclConversion->AppliqueSymbole(*m_pclMasque);
}

void CChampSaisie::PrepareAffichage() {
  // The window's initialisation code may have changed the conversion's currencies since the mask was built.
  if (m_nConversion != 0 && m_pclConversion != nullptr) {
    if (m_pclMasque != nullptr) m_pclConversion->AppliqueSymbole(*m_pclMasque);
    // The text is redone after the symbol, so that it is formatted with the new one.
    if (hGetHwnd() && !bEnDestruction()) AfficheValeur(bAFocus(), false);
  }
  CChampWin32::PrepareAffichage();
}

void CChampSaisie::SetConversionMonetaire(bool bActive) {
  // Asking for the current state does nothing, so a second activation neither rebuilds the
  // conversion nor changes the entry type.
  if ((m_nConversion != 0) == bActive) return;
  m_nConversion = bActive ? 1 : 0;
  if (bActive) {
    CreeConvertisseurMonetaire();
    SetTypeSaisie(ox::kEditCurrency);
  } else if (m_pclConversion != nullptr) {
    // The member is cleared before the release, so the edit no longer points to an object that may
    // be deleted. A holder of the interface object keeps the conversion alive. The entry type is
    // not set back.
    std::exchange(m_pclConversion, nullptr)->nLibere();
  }
}

CConvertisseurMonetaire* CChampSaisie::pclGetConversionLiee() {
  if (m_nConversion == 0 || m_pclConversion == nullptr || m_pclConversion->m_sChampLie.bVide()) return nullptr;
  return m_pclConversion;
}

void CChampSaisie::SetMontantDepuisDevise(const CValeur& montant, uint16_t nDevise, const wchar_t* pszChaine) {
  if (m_nConversion == 0 || m_pclConversion == nullptr) return;
  // The converted amount is written straight into the held value. If it cannot be converted, the
  // edit holds the invalid amount and is still redrawn and notified below.
  m_pclConversion->ConvertitDepuis(montant, nDevise, m_clValeur);
  if (hGetHwnd()) AfficheValeur(bAFocus(), false);
  // A change by the program, with the chain of the edits that the amount went through.
  OnModification(false, reinterpret_cast<intptr_t>(pszChaine), nullptr, nullptr, -1);
}
