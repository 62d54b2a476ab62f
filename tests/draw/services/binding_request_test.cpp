// The binding request's count: its last release has its owner remove it.
#include "draw/services/binding_request.h"

#include <gtest/gtest.h>

namespace {

class Owner : public ox::ProprietaireRequetes {
 public:
  // Copies the index during the call, so the test need not touch the request after its last
  // release; -99 still there means no call came.
  void RetireRequete(CRequeteLiaison& request) override { removedIndex = request.nIndice; }
  int32_t removedIndex = -99;
};

TEST(BindingRequest, TheLastReleaseHasTheOwnerRemoveIt) {
  Owner owner;
  CRequeteLiaison* request = CRequeteLiaison::pclCree(&owner);
  EXPECT_EQ(request->nIndice, -1);
  EXPECT_EQ(request->nIndice2, -1);
  request->nIndice = 4;
  request->AjouteReference();
  // Creation already counts as one reference, so the count goes from 2 to 1 here and the owner is
  // not called yet.
  EXPECT_EQ(request->nLibere(), 1);
  EXPECT_EQ(owner.removedIndex, -99);
  EXPECT_EQ(request->nLibere(), 0);
  EXPECT_EQ(owner.removedIndex, 4);
}

}  // namespace
