// CParametresTransition: the table that tells, for each situation in which a control or window can animate a
// change (numbered 1 to 34), which view transition it plays and for how long; its defaults, the grouping of the
// situations into categories, the kinds allowed in each situation and the records that save and load it.
#ifndef DRAW_TRANSITIONS_TRANSITION_SETTINGS_H_
#define DRAW_TRANSITIONS_TRANSITION_SETTINGS_H_

#include <stdint.h>

#include <vector>

class CFluxMemoire;
class CTampon;
class CValeur;

namespace ox {
inline constexpr int32_t kTransitionNone = -1;
// Ends a list of allowed kinds.
inline constexpr int32_t kTransitionListEnd = -2;
inline constexpr int32_t kTransitionSituationLast = 34;
inline constexpr int32_t kTransitionCategoryLast = 16;
// The host type whose applications start with the page transitions (situations 18 to 22) switched off.
inline constexpr int32_t kTransitionHostWithoutPageEffects = 6;
// A host that is not there.
inline constexpr int32_t kTransitionNoHost = -1;
// Record versions: written, and the highest read.
enum TransitionRecordVersion : uint32_t {
  kTransitionSettingsVersion = 3401,
  kTransitionSettingsVersionLast = 3501,
  kTransitionListVersion = 2401,
  kTransitionListVersionLast = 2501,
  kTransitionEntryVersion = 1401,
  kTransitionEntryVersionLast = 1501,
  kTransitionValueVersion = 401,
  kTransitionValueVersionLast = 501,
};

// The category of a situation (0 for numbers in none).
int32_t nCategorieSituation(int32_t nSituation);
// The kind allowed at an index of the situation's list; `kTransitionListEnd` past its end.
int32_t nGenrePermis(int32_t nSituation, int32_t nIndice);
}  // namespace ox

// A transition and its duration. Counted: entries share it.
class CValeurTransition {
 public:
  CValeurTransition(int32_t nGenre, int32_t nDuree) : nGenre(nGenre), nDuree(nDuree) {}
  void AjouteReference() { ++m_nReferences; }
  void Release() {
    if (--m_nReferences == 0) delete this;
  }
  // The duration is the only property of a value that has a transition.
  int32_t nNombreProprietes() const { return nGenre != ox::kTransitionNone ? 1 : 0; }
  // Property 0, an integer: the duration. False for any other index, or for a value without a transition.
  bool bGetPropriete(int32_t nIndice, CValeur& valeur) const;
  bool bSetPropriete(int32_t nIndice, const CValeur& valeur);
  void Ecrit(CFluxMemoire& flux) const;
  static CValeurTransition* pclLit(CFluxMemoire& flux);

  int32_t nGenre;
  int32_t nDuree;

 private:
  ~CValeurTransition() = default;
  int32_t m_nReferences = 1;
};

// One situation and its value. Counted: lists by category share it.
class CEntreeTransition {
 public:
  // Takes over the caller's reference to the value.
  CEntreeTransition(int32_t nSituation, CValeurTransition* pclValeur)
      : nSituation(nSituation), m_pclValeur(pclValeur) {}
  void AjouteReference() { ++m_nReferences; }
  void Release() {
    if (--m_nReferences == 0) delete this;
  }
  // The value, with a reference for the caller.
  CValeurTransition* pclGetValeur() const;
  const CValeurTransition* Valeur() const { return m_pclValeur; }
  // Replaces the value: the old one released, the new one referenced.
  void SetValeur(CValeurTransition* pclValeur);
  void Ecrit(CFluxMemoire& flux) const;
  static CEntreeTransition* pclLit(CFluxMemoire& flux);

  int32_t nSituation;

 private:
  ~CEntreeTransition();
  CValeurTransition* m_pclValeur;
  int32_t m_nReferences = 1;
};

// A list of entries, all of them or those of one category.
class CListeSituations {
 public:
  explicit CListeSituations(int32_t nCategorie = 0) : nCategorie(nCategorie) {}
  CListeSituations(const CListeSituations&) = delete;
  CListeSituations& operator=(const CListeSituations&) = delete;
  ~CListeSituations() { Vide(); }
  void AjouteReference() { ++m_nReferences; }
  void Release() {
    if (--m_nReferences == 0) delete this;
  }
  int32_t nNombre() const { return int32_t(m_tabEntrees.size()); }
  // The entry at the index with a reference for the caller; null past the end.
  CEntreeTransition* pclGetEntree(int32_t nIndice) const;
  const CEntreeTransition* Entree(int32_t nIndice) const { return m_tabEntrees[size_t(nIndice)]; }
  // Takes over the caller's reference.
  void Ajoute(CEntreeTransition* pclEntree) { m_tabEntrees.push_back(pclEntree); }
  void Vide();
  void Ecrit(CFluxMemoire& flux) const;
  // Reads entries after those it holds; an entry read before an error stays.
  void Lit(CFluxMemoire& flux);
  // The list's record into a caller's buffer, and its entries read back from one (nothing for an empty buffer).
  void Sauve(CTampon& tampon) const;
  void Charge(const CTampon& tampon);

  int32_t nCategorie;

 private:
  std::vector<CEntreeTransition*> m_tabEntrees;
  int32_t m_nReferences = 1;
};

class CParametresTransition {
 public:
  // The host type decides some defaults (`ox::kTransitionNoHost` when there is none).
  explicit CParametresTransition(int32_t nTypeHote);
  CParametresTransition(const CParametresTransition&) = delete;
  CParametresTransition& operator=(const CParametresTransition&) = delete;
  void AjouteReference() { ++m_nReferences; }
  void Release() {
    if (--m_nReferences == 0) delete this;
  }

  // Adds a situation; nothing when it has an entry already.
  void Ajoute(int32_t nSituation, int32_t nGenre, int32_t nDuree);
  // The situation's value, or null; no reference is added.
  const CValeurTransition* pclCherche(int32_t nSituation) const;
  void RemetDefauts(int32_t nTypeHote);
  // A new list of the entries of one category (0 to 16), or null.
  CListeSituations* pclListeCategorie(int32_t nCategorie) const;
  const CListeSituations& Liste() const { return m_liste; }

  // The whole settings into a caller's buffer, and back. Loading releases every entry first.
  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux);
  void Sauve(CTampon& tampon) const;
  void Charge(const CTampon& tampon);

  int32_t nOption = 0;

 private:
  ~CParametresTransition() = default;
  int32_t m_nReferences = 1;
  CListeSituations m_liste;
};

namespace ox {
// The application's settings, made with the defaults on first use and kept for the life of the process.
CParametresTransition& ParametresTransitionApplication();
}  // namespace ox

#endif  // DRAW_TRANSITIONS_TRANSITION_SETTINGS_H_
