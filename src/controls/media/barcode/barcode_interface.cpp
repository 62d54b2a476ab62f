/*
 * Passes every call on a bar-code control's interface object to another object. The shared picture
 * slots go to m_image, built on the same control, and the bar-code settings go to the control or
 * its parameter record. Each call looks the control up again through CodeBarre, so no setting is
 * held here.
 */
#include "controls/media/barcode/barcode_interface.h"

#include "controls/media/barcode/barcode.h"

CInterfaceChampCodeBarre::CInterfaceChampCodeBarre(CChampCodeBarre& codeBarre)
    : CInterfaceChamp(codeBarre), m_image(codeBarre) {}

CChampCodeBarre& CInterfaceChampCodeBarre::CodeBarre() const { return static_cast<CChampCodeBarre&>(Champ()); }

// One forwarding method is made for each slot in the shared list, with the signature given there.
#define OX_BARCODE_IMAGE_SLOT_(slot, result, name, parameters, arguments) \
  result CInterfaceChampCodeBarre::name parameters { return m_image.name arguments; }
OX220OBJ_IMAGE_SHARED_SLOTS(OX_BARCODE_IMAGE_SLOT_)
#undef OX_BARCODE_IMAGE_SLOT_

int32_t CInterfaceChampCodeBarre::nGetTypeCodeBarre() { return CodeBarre().ParamCodeBarre().nGenre(); }

void CInterfaceChampCodeBarre::SetTypeCodeBarre(int32_t nType) { CodeBarre().SetGenre(nType); }

uint32_t CInterfaceChampCodeBarre::nGetOptionsCodeBarre() { return CodeBarre().GetOptions(); }

void CInterfaceChampCodeBarre::SetOptionsCodeBarre(uint32_t nOptions) {
  // The record must hold the new word before the regeneration starts.
  CodeBarre().ParamCodeBarre().SetMot4(int32_t(nOptions));
  CodeBarre().Regenere();
}

const wchar_t* CInterfaceChampCodeBarre::pszGetErreurCodeBarre() { return CodeBarre().pszGetErreur(); }

void CInterfaceChampCodeBarre::SetOptionCodeBarre1(int32_t n) { CodeBarre().SetOption(1, n); }
void CInterfaceChampCodeBarre::SetOptionCodeBarre2(int32_t n) { CodeBarre().SetOption(2, n); }
int32_t CInterfaceChampCodeBarre::nGetOptionCodeBarre1() { return CodeBarre().ParamCodeBarre().nOption1(); }
int32_t CInterfaceChampCodeBarre::nGetOptionCodeBarre2() { return CodeBarre().ParamCodeBarre().nOption2(); }
int32_t CInterfaceChampCodeBarre::nGetOptionCodeBarre3() { return CodeBarre().ParamCodeBarre().nOption3(); }

// Options 1 and 2 stop at SetOption; this one continues with two more steps, regeneration last.
void CInterfaceChampCodeBarre::SetOptionCodeBarre3(int32_t n) {
  CChampCodeBarre& codeBarre = CodeBarre();
  codeBarre.SetOption(3, n);
  codeBarre.AppliqueExempleEnModeInerte();
  codeBarre.Regenere();
}

void CInterfaceChampCodeBarre::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 asks for deletion. Detruit passes 1, so the object must not be used afterwards.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
