// The application-wide registry of message events, on the window threads: a record matches only on the thread
// that registered it, so that events registered by one thread never run on another.
#include "windows/window/message_events.h"

#include <stdlib.h>
#include <wchar.h>

#include <new>

#include <ox220obj/vm_procedure.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "windows/window/window.h"

namespace {

// The factory type of a window.
constexpr int32_t kTypeFenetre = ox::nIdType(ox::ControlType::Window);

// Whether a record concerns the object. A control counts by its window, and kind 1 by the thread alone.
bool bConcerne(const CEnregistrementEvenement& enregistrement, CObjet& objet) {
  CChamp* pclChamp = objet.pclGetChamp();
  CChamp* pclFenetreRecord = enregistrement.pclFenetre;
  switch (static_cast<ox::MessageEventKind>(enregistrement.nGenre)) {
    case ox::MessageEventKind::kEveryObject:
      return true;
    case ox::MessageEventKind::kWindowControls:
      return pclChamp && objet.nGetType() != kTypeFenetre && pclFenetreRecord &&
             pclChamp->pclGetChampFenetreMere() == pclFenetreRecord;
    case ox::MessageEventKind::kEveryWindow:
      return objet.nGetType() == kTypeFenetre;
    case ox::MessageEventKind::kGroupControls:
      return pclChamp && objet.nGetType() != kTypeFenetre && pclFenetreRecord &&
             pclChamp->pclGetChampFenetreMere() == pclFenetreRecord && enregistrement.pszGroupe &&
             pclChamp->bEstDansGroupe(enregistrement.pszGroupe);
  }
  return false;
}

}  // namespace

void AjouteEvenement(int32_t nGenre, CFenetre* pclFenetre, UINT nMessage, const BlocProcedure& bloc,
                     const wchar_t* pszGroupe) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  auto* pclEnregistrement = new (std::nothrow) CEnregistrementEvenement;
  if (!pclEnregistrement) return;
  pclEnregistrement->bloc = bloc;
  if (IProcedureVM* pclProcedure = bloc.pclProcedure) pclProcedure->nAjouteReference();
  pclEnregistrement->nGenre = nGenre;
  pclEnregistrement->pclFenetre =
      nGenre == static_cast<int32_t>(ox::MessageEventKind::kEveryObject) ? nullptr : pclFenetre;
  pclEnregistrement->nMessage = nMessage;
  pclEnregistrement->nThread = GetCurrentThreadId();
  if (nGenre == static_cast<int32_t>(ox::MessageEventKind::kGroupControls) && pszGroupe)
    pclEnregistrement->pszGroupe = _wcsdup(pszGroupe);
  pclContexte->tabGetEvenements().Ajoute(pclEnregistrement);
}

bool pclChercheEvenement(CObjet* pclObjet, UINT nMessage, int32_t n, BlocProcedure& bloc) {
  bloc = BlocProcedure{};
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (nMessage == 0 || !pclObjet || !pclContexte || n < 1) return false;
  const DWORD nThread = GetCurrentThreadId();
  int32_t nTrouves = 0;
  for (const CEnregistrementEvenement* pclEnregistrement : pclContexte->tabGetEvenements()) {
    if (pclEnregistrement->nMessage != nMessage && pclEnregistrement->nMessage != 0) continue;
    if (pclEnregistrement->nThread != nThread || !bConcerne(*pclEnregistrement, *pclObjet)) continue;
    if (++nTrouves == n) {
      bloc = pclEnregistrement->bloc;
      return true;
    }
  }
  return false;
}

bool bSupprimeEvenementFenetre(CFenetre* pclFenetre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclFenetre) return false;
  CTableau<CEnregistrementEvenement*>& tableau = pclContexte->tabGetEvenements();
  for (int32_t i = 0; i < tableau.nNombre(); ++i) {
    CEnregistrementEvenement* pclEnregistrement = tableau[i];
    bool bConcerneFenetre = false;
    switch (static_cast<ox::MessageEventKind>(pclEnregistrement->nGenre)) {
      case ox::MessageEventKind::kWindowControls:
      case ox::MessageEventKind::kGroupControls:
        bConcerneFenetre =
            pclEnregistrement->pclFenetre && (pclEnregistrement->pclFenetre == pclFenetre ||
                                              pclEnregistrement->pclFenetre->pclGetChampFenetreMere() == pclFenetre);
        break;
      case ox::MessageEventKind::kEveryWindow:
        bConcerneFenetre = pclEnregistrement->pclFenetre == pclFenetre;
        break;
      case ox::MessageEventKind::kEveryObject:
        // TODO(bridge): a record of every object goes with the window whose code owns its procedure; the
        // procedure object does not tell that yet, and the record stays until the application ends.
        break;
    }
    if (!bConcerneFenetre) continue;
    tableau.Supprime(i);
    LibereEnregistrementEvenement(pclEnregistrement);
    return true;
  }
  return false;
}
