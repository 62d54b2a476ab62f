#include "core/containers/owned_text_table.h"

#include <cwchar>

CTableHachageTextesPossedes::~CTableHachageTextesPossedes() { Vide(); }

bool CTableHachageTextesPossedes::bEgal(Cle stockee, Cle cle) const {
  return wcscmp(reinterpret_cast<const wchar_t*>(stockee), reinterpret_cast<const wchar_t*>(cle)) == 0;
}

void CTableHachageTextesPossedes::AjouteTexte(const wchar_t* cle, const wchar_t* valeur) {
  auto* chaine = new CChaine();
  chaine->Affecte(valeur);
  AjouteAvecCroissance(reinterpret_cast<Cle>(cle), reinterpret_cast<Valeur>(chaine));
}

const CChaine* CTableHachageTextesPossedes::pclCherche(const wchar_t* cle) {
  Valeur valeur = 0;
  return bCherche(reinterpret_cast<Cle>(cle), &valeur, nullptr) ? reinterpret_cast<const CChaine*>(valeur) : nullptr;
}

void CTableHachageTextesPossedes::Vide() {
  for (uint32_t seau = 0; seau < nNombreSeaux(); ++seau) {
    while (this->seau(seau).nNombre() > 0) {
      Valeur valeur = 0;
      Cle cle = 0;
      uint32_t indice = seau;
      RetirePremier(&indice, &valeur, &cle);
      delete reinterpret_cast<CChaine*>(valeur);
    }
  }
}
