#include "controls/base/controller.h"

CControleur::~CControleur() = default;

CControleur::Gestionnaire CControleur::pfnGetGestionnaire(UINT) {
  // TODO(base): the base message table (mouse, capture, cursor, keyboard, hover, context menu).
  return nullptr;
}

bool CControleur::bTraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  const Gestionnaire pfnGestionnaire = pfnGetGestionnaire(nMessage);
  if (!pfnGestionnaire) return false;
  lResultat = (this->*pfnGestionnaire)(wParam, lParam);
  return true;
}
