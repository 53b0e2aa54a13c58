// The tests' own print server of the printer port tests, for the "GENERIC"
// and "PRN" routes of the layout labels.
#include "labels_cups/CupsPrivado.cpp"
