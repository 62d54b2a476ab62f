// The date-time's string and stream forms, apart so that the calendar stands on nothing.
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "core/time/date_time.h"

void CDateHeure::VersChaine(CChaine& chaine) const {
  wchar_t texte[ox::kChiffresDateHeure + 1];
  VersTexte(texte, ox::kChiffresDateHeure);
  chaine.Affecte(texte);
}

CChaine CDateHeure::sVersChaine() const {
  CChaine chaine;
  VersChaine(chaine);
  return chaine;
}

CFluxMemoire& LitDateHeure(CFluxMemoire& flux, CDateHeure& date) {
  flux.VerifieLecture(4);
  const uint32_t mot = flux.LitEntier();
  flux.VerifieLecture(4);
  date.nMillisecondes = flux.LitEntier();
  date.nJour = uint8_t(mot);
  date.nMois = uint8_t(mot >> 8);
  date.nAnnee = uint16_t(mot >> 16);
  return flux;
}
