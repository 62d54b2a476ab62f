/*
 * Keeps a C runtime block and its byte count in step: a zero size or a failed allocation leaves a
 * null pointer and size 0.
 */
#include "draw/services/module_buffer.h"

#include <stdlib.h>

ox::TamponModule::TamponModule() {
  pDonnees = nullptr;
  nTaille = 0;
}

ox::TamponModule::~TamponModule() { free(pDonnees); }

void ox::TamponModule::Detruit(uint32_t /*flags*/) {
  free(pDonnees);
  pDonnees = nullptr;
  nTaille = 0;
}

// Another size discards the old bytes; the same size keeps the block and its contents.
void ox::TamponModule::Alloue(uint32_t taille) {
  if (taille == nTaille) return;
  free(pDonnees);
  nTaille = taille;
  pDonnees = taille ? malloc(taille) : nullptr;
  if (taille && !pDonnees) nTaille = 0;
}
