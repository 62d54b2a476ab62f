/*
 * Serves outside calls on a status bar pane through an object that refers to the pane and adds no
 * state of its own. Methods fetch the pane through Case() and work on its fields, or call the pane
 * or its bar where text or position is involved. The style travels as a byte record, whose two
 * parts nSauveStyle and ChargeStyle must handle in the same order.
 */
#include "windows/message_bar/status_bar_pane_interface.h"

#include <string.h>

#include <ox220obj/byte_buffer.h>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"

CInterfaceCaseBarreEtat::CInterfaceCaseBarreEtat(CCaseBarreEtat& cellule) : CReferenceObjet(cellule) {}

// The cast holds because the constructor accepts nothing but a pane.
CCaseBarreEtat& CInterfaceCaseBarreEtat::Case() const { return static_cast<CCaseBarreEtat&>(Objet()); }

CObjet* OXSTDCALL CInterfaceCaseBarreEtat::pclGetFenetre() { return Case().pclGetParent(); }

void* OXSTDCALL CInterfaceCaseBarreEtat::pclGetStyle() { return Case().styleTexte.pclGetInterface(); }

void OXSTDCALL CInterfaceCaseBarreEtat::SetModeLargeur(int32_t nMode) { Case().nModeLargeur = nMode; }
int32_t OXSTDCALL CInterfaceCaseBarreEtat::nGetModeLargeur() { return Case().nModeLargeur; }
void OXSTDCALL CInterfaceCaseBarreEtat::SetEditable(OXBOOL bEditable) { Case().bEditable = bEditable ? 1 : 0; }
OXBOOL OXSTDCALL CInterfaceCaseBarreEtat::bGetEditable() { return Case().bEditable ? 1 : 0; }

void OXSTDCALL CInterfaceCaseBarreEtat::SetGenreContenu(int32_t nGenre) {
  CCaseBarreEtat& cellule = Case();
  // The kind is stored first, because MetAJourContenu chooses what to show by it.
  cellule.nGenreContenu = nGenre;
  // The former content does not show under the new kind until its first refresh.
  cellule.SetTexte(L"");
  cellule.MetAJourContenu();
}
int32_t OXSTDCALL CInterfaceCaseBarreEtat::nGetGenreContenu() { return Case().nGenreContenu; }

void OXSTDCALL CInterfaceCaseBarreEtat::GetRectangle(RECT* pRect) {
  CCaseBarreEtat& cellule = Case();
  if (!pRect || !cellule.pclBarre) return;
  const int32_t nIndice = cellule.pclBarre->nIndiceCase(&cellule);
  // The caller's rectangle is left untouched when the bar does not list the pane.
  if (nIndice >= 0) cellule.pclBarre->RectCase(nIndice, *pRect);
}

uint32_t OXSTDCALL CInterfaceCaseBarreEtat::nSauveStyle(ITampon* pTampon) {
  if (!pTampon) return 0;
  CFluxMemoire flux;
  Case().styleTexte.Ecrit(flux);
  ox::EcritSigne(flux, Case().nBordure);
  // The rewind gives the record's size and puts the stream back at its start, where the read below
  // begins.
  const uint32_t nTaille = flux.nRembobine();
  pTampon->Alloue(nTaille);
  if (nTaille && pTampon->pDonnees) flux.nLit(pTampon->pDonnees, nTaille);
  return nTaille;
}

void OXSTDCALL CInterfaceCaseBarreEtat::ChargeStyle(const void* pOctets, uint32_t nLongueur) {
  if (!pOctets || nLongueur == 0) return;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, nLongueur);
  flux.Positionne(0, ox::kSeekFromStart);
  // Read aside first: a record cut short leaves the pane's style as it was.
  CStyleTexte style;
  int32_t nBordure = 0;
  try {
    style.Lit(flux, 0, nullptr);
    // The border follows the style, as nSauveStyle wrote it.
    nBordure = ox::nLitMotSigne(flux);
  } catch (const CXError&) {
    return;
  }
  CCaseBarreEtat& cellule = Case();
  cellule.styleTexte.Copie(style);
  cellule.nBordure = nBordure;
}

IParamImage* OXSTDCALL CInterfaceCaseBarreEtat::pclGetParamImage() {
  CParamImagePartage& parametres = Case().ParamImage();
  // This reference is for the caller, who has to release it.
  parametres.nAjouteReference();
  return &parametres;
}

void OXSTDCALL CInterfaceCaseBarreEtat::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the deletion; without it the call does nothing.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

void* OXTHISCALL CCaseBarreEtat::pclCreeInterface() {
  // The cast comes before the conversion to void*, so that the address is that of the
  // IReferenceChamp part.
  return static_cast<IReferenceChamp*>(new CInterfaceCaseBarreEtat(*this));
}
