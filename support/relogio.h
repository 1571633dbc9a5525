// The clock that times a run.
#pragma once

/// The local time of day, in hundredths of a second since midnight.
int Relogio();

/// The seconds between two readings of Relogio, which may lie on either side of midnight.
double SegundosDecorridos(int inicio, int fim);
