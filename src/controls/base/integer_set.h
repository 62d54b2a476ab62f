// CEnsembleEntiers: the value of a control property that names the numbered contexts a control takes part in: a
// single positive integer, or a list of them; the single value 0 accepts every integer. The virtual machine reads
// and writes it as an integer or as a text of integers separated by commas.
#ifndef CONTROLS_BASE_INTEGER_SET_H_
#define CONTROLS_BASE_INTEGER_SET_H_

#include <stdint.h>

#include <memory>

#include "core/containers/growable_array.h"

class CFluxMemoire;
class CValeur;

class CEnsembleEntiers {
 public:
  CEnsembleEntiers() = default;
  CEnsembleEntiers(const CEnsembleEntiers& autre) { Affecte(autre); }
  CEnsembleEntiers& operator=(const CEnsembleEntiers& autre) {
    if (this != &autre) Affecte(autre);
    return *this;
  }

  // True when the first value is 0 (every integer), is the value, or when the further values hold it.
  bool bContient(int32_t nValeur) const;
  // Adds a further value unless it is the excluded one; the further values stay sorted.
  void Ajoute(int32_t nValeur, int32_t nExclue);
  void Affecte(const CEnsembleEntiers& autre);
  // The further values are equal, pairwise (the first values are not compared).
  bool bEgal(const CEnsembleEntiers& autre) const;
  // No further value of this set is among the other's.
  bool bDisjoint(const CEnsembleEntiers& autre) const;
  // The first value comes from the caller's record; when it is not 0, a count and the further values follow.
  void Lit(int32_t nPremiere, CFluxMemoire& flux);
  // Writes the count of further values and each of them; the caller writes the first value before.
  void Ecrit(CFluxMemoire& flux) const;
  // A number sets the single value; a text sets one value, or with commas the first and the further ones.
  void SetValeur(CValeur& valeur);
  // The integer when there are no further values, else the text "first,second,...".
  void GetValeur(CValeur& valeur) const;

  int32_t nGetPremiere() const { return m_nPremiere; }
  int32_t nGetNbAutres() const { return m_pAutres ? m_pAutres->nNombre() : 0; }
  int32_t nGetAutre(int32_t nIndice) const { return (*m_pAutres)[nIndice]; }

 private:
  void VideAutres();

  int32_t m_nPremiere = 0;
  std::unique_ptr<CTableau<int32_t>> m_pAutres;  // made on first need; sorted; never holds the first value
};

#endif  // CONTROLS_BASE_INTEGER_SET_H_
