// The pseudo-terminal line and the escape handling are the scale
// simulator's; both simulators build them from the same source.
#include "../scale-sim/FrameFormat.cpp"
#include "../scale-sim/PseudoTerminal.cpp"
