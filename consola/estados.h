// The exit statuses of the three programs, named once: `seeker` and `evolver`
// end with the first two, `oito` with any of them.
#pragma once

inline constexpr int STATUS_FEITO = 0;
// Standard input or output, a file being written, or memory failed.
inline constexpr int STATUS_FALHA_ES = 1;
// The command line is wrong, or a file it names is missing, a folder,
// unreadable or malformed.
inline constexpr int STATUS_USO = 2;
// The board cannot be solved.
inline constexpr int STATUS_IMPOSSIVEL = 3;
