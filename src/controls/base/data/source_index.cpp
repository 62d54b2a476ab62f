#include "controls/base/data/source_index.h"

#include <ox220obj/vm_elements.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>

#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "core/errors/error.h"

namespace {

// The family of a key's type: the numbers, the texts, or each other type on its own. The values of one family
// compare with one another; keys of two families are ordered by family, so that the index's order stays a strict
// one (the sort needs it) when a source mixes kinds of keys.
int32_t nFamille(const CValeur& valeur) {
  const auto code = static_cast<ox::TypeCode>(valeur.nCode());
  if (code >= ox::TypeCode::kUInt8 && code <= ox::TypeCode::kInt32Alias) return 0;
  if (valeur.bEstChaine()) return 1;
  return 2 + valeur.nCode();
}

// -1, 0 or 1 by family, then by the virtual machine's equality and its greater-than; 0 when two keys of one family
// do not compare.
int32_t nCompareCles(const CValeur& a, const CValeur& b) {
  const int32_t nFamilleA = nFamille(a), nFamilleB = nFamille(b);
  if (nFamilleA != nFamilleB) return nFamilleA < nFamilleB ? -1 : 1;
  int32_t bEgal = 0, bSuperieur = 0;
  if (nEgaliteValeurs(a, b, &bEgal) != 0 || bEgal || nSuperieurValeurs(a, b, &bSuperieur) != 0) return 0;
  return bSuperieur ? 1 : -1;
}

// Destroys the accessors of the two keys on every way out.
struct Accesseurs {
  ox::SourceItemAccessor* pclCle1 = nullptr;
  ox::SourceItemAccessor* pclCle2 = nullptr;
  ~Accesseurs() {
    if (pclCle1) pclCle1->Detruit();
    if (pclCle2) pclCle2->Detruit();
  }
};

}  // namespace

int32_t CIndexSource::nCompare(const Entree& a, const Entree& b) {
  if (const int32_t n = nCompareCles(a.cle1, b.cle1)) return n;
  // A probe matches on the first key alone: a search lands inside the run of the entries that have it.
  if (a.nSequence == -1 || b.nSequence == -1) return 0;
  if (const int32_t n = nCompareCles(a.cle2, b.cle2)) return n;
  return a.nSequence > b.nSequence ? 1 : -1;
}

bool CIndexSource::Construit(const wchar_t* pszSource, const wchar_t* pszCle1, const wchar_t* pszCle2,
                             CXError* pclErreur) {
  Vide();
  m_sSource.Affecte(pszSource);
  m_sCle1.Affecte(pszCle1);
  m_sCle2.Affecte(pszCle2);
  ox::ApplicationSource* pclSource =
      m_pclLien ? m_pclLien->pclChercheSource(m_sSource.pszOuVide(), pclErreur) : nullptr;
  if (!pclSource) return false;
  Accesseurs accesseurs;
  if (!m_sCle1.bVide() && !(accesseurs.pclCle1 = pclSource->pclGetAccesseur(m_sCle1.psz(), pclErreur))) return false;
  if (!m_sCle2.bVide() && !(accesseurs.pclCle2 = pclSource->pclGetAccesseur(m_sCle2.psz(), pclErreur))) return false;
  for (int64_t nSequence = 0;; ++nSequence) {
    ox::SourceRecord* pclEnregistrement = pclSource->pclGetEnregistrement(nSequence);
    if (!pclEnregistrement) break;
    auto pEntree = std::make_unique<Entree>();
    pEntree->nSequence = nSequence;
    pEntree->pclEnregistrement = pclEnregistrement;
    const bool bLu = (!accesseurs.pclCle1 || accesseurs.pclCle1->bLit(*pclEnregistrement, pEntree->cle1, pclErreur)) &&
                     (!accesseurs.pclCle2 || accesseurs.pclCle2->bLit(*pclEnregistrement, pEntree->cle2, pclErreur));
    m_entrees.push_back(std::move(pEntree));
    if (!bLu) return false;
  }
  std::sort(m_entrees.begin(), m_entrees.end(),
            [](const std::unique_ptr<Entree>& a, const std::unique_ptr<Entree>& b) { return nCompare(*a, *b) < 0; });
  return true;
}

bool CIndexSource::bCorrespond(int64_t nIndice) const {
  if (nIndice < 0 || nIndice >= nGetNombre()) return false;
  if (m_cle.nCode() == 0) return true;
  int32_t bEgal = 0;
  return nEgaliteValeurs(m_entrees[static_cast<size_t>(nIndice)]->cle1, m_cle, &bEgal) == 0 && bEgal;
}

bool CIndexSource::Positionne(const CValeur& valeur) {
  Recherche();
  m_cle = valeur;
  // An empty text stands for the empty key of the keys' own type (0 for numbers).
  if (!m_entrees.empty() && valeur.bEstChaine() && bValeurTexteVide(valeur))
    m_cle.nConvertitType(m_entrees.front()->cle1.nCode(), nullptr, 1);
  return true;
}

bool CIndexSource::Recherche() {
  m_nPosition = -1;
  if (m_entrees.empty()) return false;
  if (m_cle.nCode() == 0) {
    // Without a key every record takes part, in the index's order.
    m_nPosition = 0;
    return true;
  }
  Entree sonde;
  sonde.cle1 = m_cle;
  sonde.cle1.nConvertitType(m_entrees.front()->cle1.nCode(), nullptr, 1);
  int64_t nBas = 0, nHaut = nGetNombre() - 1, nTrouve = -1;
  while (nBas <= nHaut && nTrouve == -1) {
    const int64_t nMilieu = nBas + (nHaut - nBas) / 2;
    const int32_t n = nCompare(sonde, *m_entrees[static_cast<size_t>(nMilieu)]);
    if (n == 0)
      nTrouve = nMilieu;
    else if (n < 0)
      nHaut = nMilieu - 1;
    else
      nBas = nMilieu + 1;
  }
  if (nTrouve == -1) return false;
  while (nTrouve > 0 && bCorrespond(nTrouve - 1)) --nTrouve;
  m_nPosition = nTrouve;
  return true;
}

ox::SourceRecord* CIndexSource::pclSuivant() {
  if (m_nPosition == -1) return nullptr;
  ++m_nPosition;
  if (!bCorrespond(m_nPosition)) {
    m_nPosition = -1;
    return nullptr;
  }
  ox::SourceRecord* pclEnregistrement = m_entrees[static_cast<size_t>(m_nPosition)]->pclEnregistrement;
  pclEnregistrement->AjouteReference();
  return pclEnregistrement;
}

std::unique_ptr<stSignetIndex> CIndexSource::pclMarque() const {
  auto pSignet = std::make_unique<stSignetIndex>();
  pSignet->nPosition = m_nPosition;
  pSignet->cle = m_cle;
  pSignet->pclIndex = this;
  return pSignet;
}

bool CIndexSource::bRestaurePosition(std::unique_ptr<stSignetIndex>& pSignet) {
  if (!pSignet || pSignet->pclIndex != this) return false;
  m_nPosition = pSignet->nPosition;
  m_cle = pSignet->cle;
  pSignet.reset();
  return true;
}

bool CIndexSource::bLitRubrique(CValeur& valeur, const wchar_t* pszRubrique, CXError* pclErreur) {
  if (m_nPosition < 0 || m_nPosition >= nGetNombre()) return false;
  ox::ApplicationSource* pclSource = pclGetSource();
  ox::SourceItemAccessor* pclAccesseur = pclSource ? pclSource->pclGetAccesseur(pszRubrique, pclErreur) : nullptr;
  if (!pclAccesseur) return false;
  const bool bLu =
      pclAccesseur->bLit(*m_entrees[static_cast<size_t>(m_nPosition)]->pclEnregistrement, valeur, pclErreur);
  pclAccesseur->Detruit();
  return bLu;
}

ox::ApplicationSource* CIndexSource::pclGetSource() {
  CXError erreur;
  return m_pclLien ? m_pclLien->pclChercheSource(m_sSource.pszOuVide(), &erreur) : nullptr;
}

void CIndexSource::Vide() {
  for (const std::unique_ptr<Entree>& pEntree : m_entrees)
    if (pEntree->pclEnregistrement) pEntree->pclEnregistrement->Libere();
  m_entrees.clear();
  m_cle.Vide();
  m_nPosition = -1;
  m_sSource.Vide();
  m_sCle1.Vide();
  m_sCle2.Vide();
}

// ---- The virtual machine's sources

namespace {

// A record of a source of the VM: one of its elements, with one reference while the record is counted.
class EnregistrementVM final : public ox::SourceRecord {
 public:
  explicit EnregistrementVM(IElementVM* pElement) : m_pElement(pElement) {}
  void AjouteReference() override { ++m_nReferences; }
  void Libere() override {
    if (--m_nReferences > 0) return;
    m_pElement->nLibereReference();
    delete this;
  }
  IElementVM* pclGetElement() const { return m_pElement; }

 private:
  ~EnregistrementVM() = default;
  IElementVM* m_pElement;
  int32_t m_nReferences = 1;
};

// Reads an item of the records: a member of the elements.
class AccesseurVM final : public ox::SourceItemAccessor {
 public:
  explicit AccesseurVM(int32_t nMembre) : m_nMembre(nMembre) {}
  bool bLit(ox::SourceRecord& enregistrement, CValeur& valeur, CXError* pclErreur) override {
    return static_cast<EnregistrementVM&>(enregistrement).pclGetElement()->bLitMembre(m_nMembre, &valeur, pclErreur) !=
           0;
  }
  void Detruit() override { delete this; }

 private:
  int32_t m_nMembre;
};

}  // namespace

class CLienSourcesVM::Source final : public ox::ApplicationSource {
 public:
  Source(CChaine sNom, ISourceVM* pSource) : m_sNom(std::move(sNom)), m_pSource(pSource) {}
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  ~Source() { m_pSource->nLibereReference(); }

  ox::SourceRecord* pclGetEnregistrement(int64_t nIndice) override {
    IElementVM* pElement = m_pSource->pclGetEnregistrement(nIndice);
    return pElement ? new EnregistrementVM(pElement) : nullptr;
  }
  ox::SourceItemAccessor* pclGetAccesseur(const wchar_t* pszRubrique, CXError* pclErreur) override {
    const int32_t nMembre = m_pSource->nIndiceRubrique(pszRubrique, pclErreur);
    return nMembre < 0 ? nullptr : new AccesseurVM(nMembre);
  }
  const CChaine& sNom() const { return m_sNom; }

 private:
  CChaine m_sNom;
  ISourceVM* m_pSource;
};

CLienSourcesVM::CLienSourcesVM(IMachineVirtuelle* pclMachine) : m_pclMachine(pclMachine) {}

CLienSourcesVM::~CLienSourcesVM() = default;

ox::ApplicationSource* CLienSourcesVM::pclChercheSource(const wchar_t* pszNom, CXError* pclErreur) {
  for (const std::unique_ptr<Source>& pSource : m_sources)
    if (pSource->sNom().bEgalSansCasse(pszNom ? pszNom : L"")) return pSource.get();
  ISourceVM* pSource = m_pclMachine ? m_pclMachine->pclChercheSource(pszNom, pclErreur) : nullptr;
  if (!pSource) return nullptr;
  m_sources.push_back(std::make_unique<Source>(CChaine(L"%s", pszNom ? pszNom : L""), pSource));
  return m_sources.back().get();
}
