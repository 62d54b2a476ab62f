// An ordered list of typed values that it owns: the parameters handed to an internal window when it is
// loaded, the arguments that language functions collect, and their saved form.
#ifndef DRAW_EFFECTS_VALUE_LIST_H_
#define DRAW_EFFECTS_VALUE_LIST_H_

#include "core/containers/growable_array.h"

class CFluxMemoire;
class CValeur;

// Each entry points to a `CValeur` of the list. The stream form keeps each value as the low byte of its type
// and its text.
class CListeValeurs : public CTableau<CValeur*> {
 public:
  static constexpr int32_t kGrowStep = 20;

  CListeValeurs() : CTableau(kGrowStep) {}
  CListeValeurs(const CListeValeurs&) = delete;
  CListeValeurs& operator=(const CListeValeurs&) = delete;
  ~CListeValeurs() override;

  void Vide();
  void Ajoute(const CValeur& value);
  void Copie(const CListeValeurs& other);
  void Ecrit(CFluxMemoire& stream) const;
  // Replaces the list with the values of the stream; values read before an error stay in the list.
  void Lit(CFluxMemoire& stream);
};

#endif  // DRAW_EFFECTS_VALUE_LIST_H_
