// CZoneProcedure: a rectangle of a control bound to a procedure of the application. The control's zone list keeps
// it with the words of its key and its identifier, marks it hovered and pressed as the mouse goes, and runs it when
// a press is released over it: the procedure is given the zone's text and the control's interface object.
#ifndef CONTROLS_BASE_PROCEDURE_ZONE_H_
#define CONTROLS_BASE_PROCEDURE_ZONE_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/calls/procedure_call.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CChamp;
class ISourceProcedureVM;

class CZoneProcedure : public CObjetReference {
 public:
  // The key's words are the first, third, fourth and fifth of the caller's zone record. The zone takes the
  // procedure source's one reference.
  CZoneProcedure(const int32_t (&anEnregistrement)[5], int32_t nIdentifiant, ISourceProcedureVM* pclProcedure,
                 CChamp* pclChamp, const wchar_t* pszTexte);

  // Runs the procedure with the zone's text, then the control's interface object; its answer, 0 without a
  // procedure.
  int32_t nExecute();
  bool bSurvolee() const { return m_bSurvolee != 0; }
  void SetRectangle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas);

  int32_t anCle[4] = {};
  int32_t nIdentifiant = 0;
  RECT rect{};
  CChamp* pclChamp = nullptr;  // the control that owns the zone (not owned)
  CChaine sTexte;
  int32_t m_bSurvolee = 0;  // 1 while the mouse is over the zone
  int32_t m_bEnfoncee = 0;  // 1 from a press on the zone to the release

 protected:
  ~CZoneProcedure() override = default;

 private:
  CAppelProcedureVM m_appel;
  bool m_bProcedure = false;
};

#endif  // CONTROLS_BASE_PROCEDURE_ZONE_H_
