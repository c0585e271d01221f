#pragma once

#include <string>

#include "balance/playthrough.h"

namespace vestiq {

// An SVG picture of the income over a first sitting and over the weeks, with the prestiges and the stores marked.
std::string Plot(const Playthrough& sitting, const Playthrough& daily);

}  // namespace vestiq
