#include "bridge/foundation/column_value_index.h"

#include "core/indexed/hash_table_walk.h"

namespace {
int nCompareLignes(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }
}  // namespace

CIndexValeurLigne::CIndexValeurLigne(ox::SourceValeursColonne& source, int32_t nColonne, int32_t nMode)
    : m_source(source), m_nColonne(nColonne), m_valeurs(nMode) {
  m_valeurs.Alloue();
}

CIndexValeurLigne::~CIndexValeurLigne() { Vide(); }

void CIndexValeurLigne::Construit() {
  const int32_t n = int32_t(m_source.nGetNbLignes());
  if (n > kSeauxMinimum) m_valeurs.Redimensionne(n + 1);
  for (int32_t ligne = 0; ligne < n; ++ligne) Ajoute(ligne, false);
}

int32_t CIndexValeurLigne::nChercheLigne(int64_t nLigne, int32_t& nComparaison) const {
  // Halves the range as bsearch does; the last element probed answers when the row is not there.
  nComparaison = 0;
  int32_t bas = 0, haut = m_tries.nNombre(), sonde = 0;
  while (bas < haut) {
    sonde = bas + (haut - bas) / 2;
    nComparaison = nCompareLignes(nLigne, m_tries[sonde]->nLigne);
    if (nComparaison == 0) return sonde;
    if (nComparaison < 0)
      haut = sonde;
    else
      bas = sonde + 1;
  }
  return sonde;
}

void CIndexValeurLigne::Ajoute(int64_t nLigne, bool bInsertion) {
  const CValeur* valeur = m_source.pclGetValeurCellule(m_nColonne, nLigne);
  // A row inserted moves the rows after it, whether its own cell has a value or not.
  if (bInsertion) DecaleLignes(nLigne);
  if (valeur == nullptr) return;
  CTableHachage::Valeur trouvee = 0;
  if (m_valeurs.bChercheValeur(reinterpret_cast<CTableHachage::Cle>(valeur), &trouvee)) return;
  auto* entree = new Entree{valeur, 0, nLigne};
  m_valeurs.AjouteAvecCroissance(reinterpret_cast<CTableHachage::Cle>(valeur),
                                 reinterpret_cast<CTableHachage::Valeur>(entree));
  if (m_tries.nNombre() > kSeuilPasGrand) m_tries.FixePas(kPasTrieGrand);
  if (m_tries.nNombre() == 0) {
    m_tries.Ajoute(entree);
    return;
  }
  int32_t comparaison = 0;
  const int32_t sonde = nChercheLigne(nLigne, comparaison);
  m_tries.Insere(entree, comparaison < 0 ? sonde : sonde + 1);
}

bool CIndexValeurLigne::bCherche(const CValeur& valeur, int64_t& nLigne) {
  if (!m_source.bIndiceColonneValide(m_nColonne)) return false;
  CTableHachage::Valeur trouvee = 0;
  if (!m_valeurs.bChercheValeur(reinterpret_cast<CTableHachage::Cle>(&valeur), &trouvee)) {
    nLigne = -1;
    return true;
  }
  const int64_t ligne = reinterpret_cast<const Entree*>(trouvee)->nLigne;
  if (m_source.pclGetValeurCellule(m_nColonne, ligne) == nullptr) return false;
  nLigne = ligne;
  return true;
}

void CIndexValeurLigne::DecaleLignes(int64_t nLigne) {
  if (m_tries.nNombre() == 0) return;
  int32_t comparaison = 0;
  const int32_t sonde = nChercheLigne(nLigne, comparaison);
  for (int32_t i = comparaison > 0 ? sonde + 1 : sonde; i < m_tries.nNombre(); ++i) ++m_tries[i]->nLigne;
}

void CIndexValeurLigne::Vide() {
  for (CParcoursTableHachage parcours(m_valeurs); !parcours.bFini(); parcours.Suivant())
    delete reinterpret_cast<Entree*>(parcours.pPaire()->value);
  m_valeurs.Vide();
  m_tries.Libere();
}
