// A class's message map over its base's: its own entries win, a null entry takes a base's message out, and every
// message of the class and its bases is found in one search.
#include <gtest/gtest.h>

#include "core/containers/message_map.h"

namespace {

int Creation() { return 1; }
int Peinture() { return 2; }
int PeintureDerivee() { return 3; }
int Commande() { return 4; }
int Prive() { return 5; }

using Handler = int (*)();
using Carte = ox::MessageMap<Handler>;

TEST(MessageMap, AClassEntriesReplaceAddToAndRemoveFromItsBases) {
  const Carte base({{WM_CREATE, &Creation}, {WM_PAINT, &Peinture}, {WM_COMMAND, &Commande}});
  const Carte derivee(base, {{WM_PAINT, &PeintureDerivee}, {WM_APP + 7, &Prive}, {WM_COMMAND, nullptr}});
  const Carte petiteFille(derivee, {});

  struct Case {
    UINT message;
    Handler inBase;
    Handler inDerived;
  };
  for (const Case& c :
       {Case{WM_CREATE, &Creation, &Creation}, Case{WM_PAINT, &Peinture, &PeintureDerivee},
        Case{WM_COMMAND, &Commande, nullptr}, Case{WM_APP + 7, nullptr, &Prive}, Case{WM_SIZE, nullptr, nullptr}}) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(base.pfnCherche(c.message), c.inBase);
    EXPECT_EQ(derivee.pfnCherche(c.message), c.inDerived);
    EXPECT_EQ(petiteFille.pfnCherche(c.message), c.inDerived);
  }
  EXPECT_EQ(Carte().pfnCherche(WM_CREATE), nullptr);
}

}  // namespace
