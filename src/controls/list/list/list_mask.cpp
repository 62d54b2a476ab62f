// The mask that a list shows its row texts through: the value kind, the mask value and the date-and-time mask text.
// The row texts stay as they are; the painter's converter turns each into its displayed form.
#include <memory>

#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "core/errors/error.h"
#include "masks/mask.h"
#include "masks/mask_choice.h"

namespace {
// The list's value kinds (`CChampListe::m_nTypeSaisie`).
constexpr int32_t kGenreAucun = 0;
constexpr int32_t kGenreNumerique = 1;
constexpr int32_t kGenreHeure = 2;
constexpr int32_t kGenreDate = 3;
constexpr int32_t kGenreMonetaire = 4;  // answered as numeric
constexpr int32_t kGenreDuree = 5;
constexpr int32_t kGenresListe = 6;

bool bGenreDateHeure(int32_t nGenre) { return nGenre == kGenreHeure || nGenre == kGenreDate || nGenre == kGenreDuree; }

ox::InputKind GenreMasque(int32_t nGenre) {
  switch (nGenre) {
    case kGenreNumerique:
      return ox::InputKind::Numeric;
    case kGenreHeure:
      return ox::InputKind::Time;
    case kGenreDate:
      return ox::InputKind::Date;
    case kGenreMonetaire:
      return ox::InputKind::Currency;
    case kGenreDuree:
      return ox::InputKind::Duration;
    default:
      return ox::InputKind::Text;
  }
}
}  // namespace

void CChampListe::SetTypeSaisie(int32_t nGenre) {
  if (nGenre < kGenreAucun || nGenre >= kGenresListe || nGenre == m_nTypeSaisie) return;
  m_nTypeSaisie = nGenre;
  // The kind starts with its default mask.
  CValeur defaut;
  defaut.SetChaine(ox::MasqueParDefaut(GenreMasque(nGenre)));
  // The rows show as they are until the new mask is built.
  if (CPeintreListe* pclPeintre = pclGetPeintre()) pclPeintre->LacheConvertisseur();
  bAppliqueMasque(defaut, nullptr);
}

void CChampListe::SetMasqueDateHeure(const wchar_t* pszTexte) {
  if (!bGenreDateHeure(m_nTypeSaisie)) return;
  m_sMasqueDateHeure.Affecte(pszTexte ? pszTexte : L"");
  // The text is the form in which the row texts hold their dates, times or durations: the converter is made again
  // around it, its display mask kept.
  CPeintreListe* pclPeintre = pclGetPeintre();
  if (!pclPeintre || !pclPeintre->pclGetConvertisseur()) return;
  pclPeintre->LacheConvertisseur();
  bConstruitConvertisseur(m_valMasque, nullptr, m_sMasqueDateHeure.pszOuVide());
}

const wchar_t* CChampListe::pszGetMasqueDateHeure() const {
  return bGenreDateHeure(m_nTypeSaisie) ? m_sMasqueDateHeure.pszOuVide() : L"";
}

bool CChampListe::bDeroulanteEnTable() const {
  return m_pclComboProprietaire && m_pclComboProprietaire->pclGetTableParente();
}

bool CChampListe::bAMasque() const {
  // The drop-down of a combo box in a table shows its rows as the table's column does: no mask of its own.
  if (bDeroulanteEnTable()) return false;
  if (m_nTypeSaisie != kGenreAucun) return true;
  if (m_valMasque.nType() == 0 || bEstTexteVide(m_valMasque)) return false;
  if (!m_valMasque.bEstNumerique()) return true;
  return nValeurEntier(m_valMasque) != 0;
}

bool CChampListe::bAppliqueMasque(const CValeur& valeurDonnee, CXError* pclErreur) {
  // An empty mask on a combo box's drop-down is the combo's own.
  const bool bVide = valeurDonnee.nType() == 0 || bEstTexteVide(valeurDonnee);
  const CValeur& valeur = bVide && m_pclComboProprietaire ? m_pclComboProprietaire->m_valParametreSaisie : valeurDonnee;
  // A mask that cannot be built leaves the one that the rows are shown through.
  const CValeur ancien(m_valMasque);
  m_valMasque = valeur;
  if (!pclGetVue()) CreeVue();
  if (!pclGetPeintre()) return false;
  if (!bConstruitConvertisseur(valeur, pclErreur)) {
    m_valMasque = ancien;
    return false;
  }
  return true;
}

bool CChampListe::bConstruitConvertisseur(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage) {
  CPeintreListe* pclPeintre = pclGetPeintre();
  if (!pclPeintre) return false;
  CValeur porteur;
  ox::MaskValue masque;
  if (valeur.bEstNumerique()) {
    masque.isNumber = true;
    masque.number = nValeurEntier(valeur);
  } else {
    masque.text = valeur.nType() == 0 ? L"" : pszValeurEnChaine(valeur, porteur);
  }
  // A new mask reads the row texts in the form that the converter it replaces read them in, else in the one given.
  const ox::MaskChoice choix = ox::ChoisitMasque(GenreMasque(m_nTypeSaisie), masque, pszFormatStockage,
                                                 pclPeintre->pclGetConvertisseur(), nullptr, true, pclErreur);
  std::unique_ptr<CMasque> pclMasque(choix.mask);
  if (!choix.ok || !pclMasque) return false;
  if (bDeroulanteEnTable()) return true;
  // The mask works with the list's settings, as an edit's with the edit's; the painter then shows each row text
  // through it.
  const int32_t nGenre = m_nTypeSaisie == kGenreMonetaire ? kGenreNumerique : m_nTypeSaisie;
  AppliqueReglagesMasque(*pclMasque, *this,
                         {.bNumerique = nGenre == kGenreNumerique,
                          .bMonnaie = m_nTypeSaisie == kGenreMonetaire,
                          .bDate = nGenre == kGenreDate,
                          .nPageCode = nGetPageCodeListe()});
  pclPeintre->SetConvertisseur(pclMasque.release());
  if (hGetHwnd()) Invalide(nullptr, 0);
  return true;
}
