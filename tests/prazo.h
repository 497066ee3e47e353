// How long a test waits for what must happen: far longer than it ever takes,
// even on a machine kept busy by other builds, so that only a test that is
// failing anyway waits it out. What must not happen is watched for a short,
// fixed while instead, at each call.
#pragma once

inline constexpr int PRAZO_MS = 60000;
