// How many CPUs this process may run on.
#pragma once

// The CPUs of the process's affinity (`taskset -c 0` gives 1, a Slurm task
// the CPUs it was given); at least 1.
int nucleos_disponiveis();
