// CInfoErreur: the details of an error for the code that reports it to the user (texts and words, an ordered
// list of messages with a detail and a number, an optional block of bytes), stored as a versioned block.
#ifndef CORE_RECORDS_ERROR_DETAIL_H_
#define CORE_RECORDS_ERROR_DETAIL_H_

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"

class CFluxMemoire;
class CXError;
class CTableHachageIndexee;

namespace ox {
enum ErrorDetailError : uint32_t {
  kErreurEnteteBloc = 10201,   // a header cut short or malformed
  kErreurVersionBloc = 10202,  // the block needs a newer reader
};
}  // namespace ox

class CInfoErreur {
 public:
  struct Entree {
    CChaine sMessage;
    CChaine sDetail;
    int32_t nNumero = 0;
  };

  CInfoErreur() : tabEntrees(20) {}
  ~CInfoErreur();
  CInfoErreur(const CInfoErreur&) = delete;
  CInfoErreur& operator=(const CInfoErreur&) = delete;

  // Appends copies of the other's entries after this object's; the 64-bit value is not copied.
  void Copie(const CInfoErreur& autre);
  // A new entry numbered by its position from 1.
  void AjouteEntree(const wchar_t* message);
  // The host's text of the identifier, or an empty one.
  void AjouteMessage(uint32_t identifiant);
  bool bLit(CFluxMemoire& flux, CXError* erreur);
  static bool bLitEntree(Entree& entree, CFluxMemoire& flux, CXError* erreur);

  int64_t nValeur = 0;
  CChaine sTexte1;
  int32_t nMot1 = 3;
  CChaine sTexte2;
  int32_t nMot2a = 0, nMot2b = 0;
  CChaine sTexte3;
  CTableau<Entree*> tabEntrees;
  int32_t bTamponStocke = 0;
  CTampon tampon;
  int32_t nMotFinal = 0;
};

// Reads a list block of error details into the map (key and value the object); an object equal to one the
// map already finds is destroyed.
bool bLitListeInfoErreur(CTableHachageIndexee& proprietaire, CFluxMemoire& flux, CXError* erreur);

#endif  // CORE_RECORDS_ERROR_DETAIL_H_
