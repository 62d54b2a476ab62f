// The registry of message events registered for kinds of objects: adding a record, finding the n-th procedure that
// a message reaching an object runs, and removing the records of a window that closes.
#ifndef WINDOWS_WINDOW_MESSAGE_EVENTS_H_
#define WINDOWS_WINDOW_MESSAGE_EVENTS_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/context/message_event_registry.h"

class CFenetre;
class CObjet;

// (kind `ox::MessageEventKind`, window or null for kind 1, message or 0 for every message, procedure block, group
// name for kind 5) appends a record that holds a reference of the procedure; nothing without an application context
// or when the record cannot be made.
void AjouteEvenement(int32_t nGenre, CFenetre* pclFenetre, UINT nMessage, const BlocProcedure& bloc,
                     const wchar_t* pszGroupe);
// (object, message, n from 1, out block) whether the n-th record that the message reaching the object matches exists
// on this thread; its block is copied out (the block is cleared first). Message 0 finds nothing.
bool pclChercheEvenement(CObjet* pclObjet, UINT nMessage, int32_t n, BlocProcedure& bloc);
// Removes the first record that concerns the closing window; false when none does.
bool bSupprimeEvenementFenetre(CFenetre* pclFenetre);

#endif  // WINDOWS_WINDOW_MESSAGE_EVENTS_H_
