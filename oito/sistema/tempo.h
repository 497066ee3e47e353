// CPU time of the calling thread: what one method cost, whatever else runs.
#pragma once

// Seconds of CPU time this thread has used since it started.
double tempo_cpu_da_thread();
