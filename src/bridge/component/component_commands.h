// The component entries besides the description: the objects that pQueryProxy hands out by number, the
// proxies that DeclareProxy declares (none), and the commands of CommandeComposante (the host's text callback
// and the library's message texts).
#ifndef BRIDGE_COMPONENT_COMPONENT_COMMANDS_H
#define BRIDGE_COMPONENT_COMPONENT_COMMANDS_H

#include <ox220obj/abi.h>

void* pObjetProxy(int32_t nObjet);
void DeclareAucunProxy(void** ppProxy1, uint16_t* pnMot2, void** ppProxy3, uint16_t* pnMot4);
int32_t nExecuteCommandeComposante(int32_t nCommande, OXMOT nParametre);

#endif  // BRIDGE_COMPONENT_COMPONENT_COMMANDS_H
