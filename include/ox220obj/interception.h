// IInterception: the host's interception object (context interface slot 43). When its slot 33 answers true, the
// application's automatic features are restricted. The host implements it; the application context calls it.
// Calling convention: stdcall with the object first.
#ifndef OX220OBJ_INTERCEPTION_H
#define OX220OBJ_INTERCEPTION_H

#include <ox220obj/abi.h>

class IInterception {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_32(OXSTDCALL, 0);
  OX_RESERVED_1(OXSTDCALL, 32);
  OX_SLOT(33) virtual OXBOOL OXSTDCALL bRestreintFonctionsAuto() = 0;

  OX_INTERFACE_BODY(IInterception)
};

#endif  // OX220OBJ_INTERCEPTION_H
