// The rigs this test program runs the contract against: the JACK build runs the real ports.
#include "tests/platform/mmsystem/midi_contract.h"

std::vector<RigKind> ContractRigs() {
#ifdef PW_CONTRACT_ON_JACK
  return {RigKind::Jack};
#else
  return {RigKind::Deterministic, RigKind::Threaded};
#endif
}
